#pragma once

#include <memory>

#include "lobby/view/LobbyView.h"
#include "platform/inject/Mediator.h"

namespace qx::lobby {

// Builds the bands, opens the exit prompt for a Back key nobody newer took, and binds
// the player's award pushes (each start of a lobby again; the service keeps one handler).
class LobbyViewMediator final : public inject::ViewMediator<LobbyView> {
public:
    explicit LobbyViewMediator(inject::Injector& injector);
    ~LobbyViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    LobbyView::Environment environment();

    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<IUserApplicationService> user_;
};

}  // namespace qx::lobby
