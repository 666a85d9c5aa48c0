/*
 * Declares the mediator for the tourney information view. It keeps the services it works with as
 * shared pointers, next to the table model and two event listeners. The work is set up in
 * initialize and taken down in destroy, and the private methods split it into what the page shows
 * and what its button does.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyInfo/TourneyInfoView.h"

namespace qx {
class ICurrencyService;
class UserApplicationModel;
}  // namespace qx
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ICameraService;
class IMarketView;
}  // namespace qx::table
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme

namespace qx::tourney {

class SnGTourneyGameService;
class TourneyTableModel;

// Fills the info page and runs its button through the registration service.
class TourneyInfoViewMediator final : public inject::ViewMediator<TourneyInfoView> {
public:
    static constexpr int CHIPS = 0;

    explicit TourneyInfoViewMediator(inject::Injector& injector);
    ~TourneyInfoViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    bool registeredHere() const;
    void showParticipants();
    void showStatus();
    void onButton();
    void tryRegister();
    void prompt(const std::string& text, const char* icon);

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<ICurrencyService> currencies_;
    std::shared_ptr<table::IMarketView> market_;
    std::shared_ptr<table::ICameraService> camera_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<TourneyTableModel> model_;
    // Members are destroyed in reverse order of declaration, so both listeners go before this
    // mediator's reference to model_. Keep them below it.
    events::ScopedListener usersListener_;
    events::ScopedListener statusListener_;
    // Held by shared pointer, so a holder of a copy can still read the flag after the mediator is
    // gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::tourney
