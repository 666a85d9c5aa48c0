#pragma once

#include "app/base/ApplicationEvent.h"
#include "app/standin/StandInStep.h"
#include "core/events/IQXEventDispatcher.h"

namespace qx::app {

// Stand-in of the table's restore after a reconnect: no table to restore yet, so the
// network overlay goes at once.
class RestoreGameAfterReconnectCommand final : public StandInCommand {
public:
    explicit RestoreGameAfterReconnectCommand(inject::Injector& injector)
        : StandInCommand(injector, "RestoreGameAfterReconnectCommand"),
          dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

    void execute() override {
        StandInCommand::execute();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);
    }

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

}  // namespace qx::app
