#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// After a successful start-up: brings the player to the first screen. Every step
// runs whatever the one before did; nothing waits for the outcome. A sign-out while
// it runs cancels it before the next step.
class LoadApplicationAfterInitCommand final : public inject::SequenceCommand {
public:
    explicit LoadApplicationAfterInitCommand(inject::Injector& injector);
    ~LoadApplicationAfterInitCommand() override;
    void execute() override;

private:
    void stopListening();

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr logger_;
    events::ListenerId logoutListener_ = 0;
};

// The group check is for the two networks that have a game group.
class GroupNetworkGuard final : public inject::IGuard {
public:
    explicit GroupNetworkGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::string realm_;
};

// The group check is for a player whom the server does not list as a member yet.
class NotGroupMemberGuard final : public inject::IGuard {
public:
    explicit NotGroupMemberGuard(inject::Injector& injector);
    bool approve() override;

private:
    bool member_ = false;
};

}  // namespace qx::app
