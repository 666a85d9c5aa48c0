#pragma once

#include "app/base/ApplicationEvent.h"
#include "app/standin/StandInStep.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::app {

// Stand-in of the lobby's creation: no lobby assets yet, only the event that shows it.
class CreateLobbyCommand final : public StandInStep {
public:
    explicit CreateLobbyCommand(inject::Injector& injector)
        : StandInStep(injector, "CreateLobbyCommand"),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

protected:
    void work() override {
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_LOBBY);
        dispatchComplete(true);
    }

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

}  // namespace qx::app
