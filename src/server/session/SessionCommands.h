#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::server {

class IConnectionService;
class IKeepAliveService;
class RemoteService;

class ILogoutService {
public:
    virtual ~ILogoutService() = default;
    virtual void logout() = 0;
};

// Sends "logout" when the auth provider is registered; the answer is only logged.
class LogoutService final : public ILogoutService {
public:
    explicit LogoutService(inject::Injector& injector);
    void logout() override;

private:
    std::shared_ptr<IConnectionService> connection_;
    logging::LoggerPtr log_;
};

// Starts the keep-alive loop; succeeds on the first reply, fails with ServerError 6
// on the first error or time-out (and stops the loop).
class StartSendKeepAliveCommand final : public inject::AsyncCommand {
public:
    explicit StartSendKeepAliveCommand(inject::Injector& injector);
    ~StartSendKeepAliveCommand() override;

    void execute() override;
    void cancel() override;

private:
    std::shared_ptr<IKeepAliveService> keepAlive_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    logging::LoggerPtr log_;
    events::ListenerGroup listeners_;
};

// Ends the connection: stops the keep-alive, sends "logout" unless the named bool
// "isLogout" says false (the reconnect's own step), and disconnects.
class ServerDisconnectCommand final : public inject::ICommand {
public:
    static constexpr const char* IS_LOGOUT = "isLogout";

    explicit ServerDisconnectCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IKeepAliveService> keepAlive_;
    std::shared_ptr<ILogoutService> logout_;
    std::shared_ptr<RemoteService> remote_;
    logging::LoggerPtr log_;
    bool isLogout_ = true;
};

// Approves while the broker connection is open.
class IsServerConnectedGuard final : public inject::IGuard {
public:
    explicit IsServerConnectedGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<IConnectionService> connection_;
};

}  // namespace qx::server
