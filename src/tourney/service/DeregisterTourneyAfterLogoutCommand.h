/*
 * Declares a command that bridges the event bus and a command sequence: execute leaves two
 * listeners on the bus, and the first event to arrive ends the command.
 */
#pragma once

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::tourney {

class SnGTourneyGameService;

// The logout's step: deregisters and waits for either answer.
class DeregisterTourneyAfterLogoutCommand final : public inject::AsyncCommand {
public:
    explicit DeregisterTourneyAfterLogoutCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<SnGTourneyGameService> tourneys_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    // 0 means no listener is held; stopListening skips such an id.
    events::ListenerId complete_ = 0;
    events::ListenerId error_ = 0;
    void stopListening();
};

}  // namespace qx::tourney
