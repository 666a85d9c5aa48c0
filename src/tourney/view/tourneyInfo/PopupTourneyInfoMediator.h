#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "tourney/view/tourneyInfo/PopupTourneyInfo.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::table {
class IGameService;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::tourney {

class TourneyTableModel;

// Gives the popup its model (ready or loaded by id), keeps its status and count current
// from the table pushes, reloads the players when the count changes, switches pages.
class PopupTourneyInfoMediator final : public inject::ViewMediator<PopupTourneyInfo> {
public:
    explicit PopupTourneyInfoMediator(inject::Injector& injector);
    ~PopupTourneyInfoMediator() override;
    void initialize() override;
    void destroy() override;

    const std::shared_ptr<TourneyTableModel>& model() const { return model_; }

private:
    void takeModel(std::shared_ptr<TourneyTableModel> model);
    void listenTabs();
    void loadPlayers();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<table::IGameService> games_;
    std::shared_ptr<inject::DirectCommandMap> direct_;
    std::shared_ptr<TourneyTableModel> model_;
    int requestedId_ = 0;
    events::ListenerId answerListener_ = 0;
    events::ScopedListener usersListener_;
};

}  // namespace qx::tourney
