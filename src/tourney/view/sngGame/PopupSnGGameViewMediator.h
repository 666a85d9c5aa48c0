#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "tourney/service/TourneySeat.h"
#include "tourney/view/sngGame/PopupSnGGameView.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class SnGTourneyGameService;

// Shows the registration the service holds and follows it; its buttons ask the service
// whether a registration still stands before they use it.
class PopupSnGGameViewMediator final : public inject::ViewMediator<PopupSnGGameView> {
public:
    explicit PopupSnGGameViewMediator(inject::Injector& injector);
    ~PopupSnGGameViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    void load();
    void refreshParticipants();
    void applyStatus();
    void followCountdown(bool follow);
    void noTourney();
    void details();
    void deregister();
    void takePlace();

    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    TourneySeatServices seat_;
    events::ScopedListener usersListener_;
    events::ScopedListener statusListener_;
    events::ScopedListener tickListener_;
    events::ScopedListener startListener_;
    bool viewButtonsListened_ = false;
};

}  // namespace qx::tourney
