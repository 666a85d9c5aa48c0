#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::social {

// The data of "init_application".
struct InitApplicationData {
    bool afterLogoutInitialize = false;
};

// Step names under which the context maps the commands of the folders above.
struct DestroyCurrentPokerGameStep {
    static constexpr const char* name = "DestroyCurrentPokerGameCommand";
};
struct DeregisterTourneyAfterLogoutStep {
    static constexpr const char* name = "DeregisterTourneyAfterLogoutCommand";
};
struct ServerDisconnectStep {
    static constexpr const char* name = "ServerDisconnectCommand";
};
struct DisposeUserApplicationStep {
    static constexpr const char* name = "DisposeUserApplicationCommand";
};
struct ClearNotificationsStep {
    static constexpr const char* name = "ClearNotificationsCommand";
};

// On "on_user_logout": releases the player's services, runs every step whatever
// the one before did, then starts the application again in its after-logout form.
class LogoutCommand final : public inject::SequenceCommand {
public:
    explicit LogoutCommand(inject::Injector& injector);
    void execute() override;

private:
    void resetServices();

    logging::LoggerPtr logger_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

}  // namespace qx::social
