/*
 * Holds the small steps around a session: logout, the start of the keep-alive, the disconnect and
 * a check for an open connection. ServerDisconnectCommand works through the keep-alive, logout and
 * remote services, while StartSendKeepAliveCommand hears of the keep-alive's results through
 * events on the application dispatcher.
 */
#include "server/session/SessionCommands.h"

#include "base/StartupErrors.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/events/Event.h"
#include "platform/inject/Injector.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/AuthProvider.h"
#include "server/session/KeepAliveService.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerEvent.h"

namespace qx::server {

LogoutService::LogoutService(inject::Injector& injector)
    : connection_(injector.getInstance<IConnectionService>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void LogoutService::logout() {
    auto provider = connection_->getProviderAs<IAuthProvider>(AuthProvider::NAME);
    if (!provider) {
        return;
    }
    // The handlers hold a copy of the logger, not this, so an answer may come after the service is
    // gone.
    provider->logout()
        .addResultHandler([log = log_](const Result&) { log->info("logout complete"); })
        .addErrorHandler([log = log_](const OperationError& error) {
            log->warn("logout error, errorID: {0}", error.errorID());
        })
        .execute();
}

StartSendKeepAliveCommand::StartSendKeepAliveCommand(inject::Injector& injector)
    : keepAlive_(injector.getInstance<IKeepAliveService>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      log_(injector.getInstance<logging::ILogger>()) {}

StartSendKeepAliveCommand::~StartSendKeepAliveCommand() {
    listeners_.clear();
}

void StartSendKeepAliveCommand::execute() {
    log_->debug("execute");
    // Subscribed before start(), so a result raised during that call is not missed. Each handler
    // clears all three listeners before it reports: the first result decides, and later ones are
    // ignored here.
    listeners_.add(*dispatcher_, ServerEvent::KEEP_ALIVE_RESPONSE, [this](events::Event&) {
        log_->debug("complete");
        listeners_.clear();
        dispatchComplete(true);
    });
    for (const char* type : {ServerEvent::KEEP_ALIVE_ERROR, ServerEvent::KEEP_ALIVE_TIME_OUT}) {
        listeners_.add(*dispatcher_, type, [this](events::Event& event) {
            log_->error("error: {0}", event.type());
            listeners_.clear();
            keepAlive_->stop();
            dispatchFailure(std::make_exception_ptr(ServerError(ServerError::KEEP_ALIVE)));
        });
    }
    keepAlive_->start();
}

// The listeners go first, so a late keep-alive result cannot complete a cancelled command.
void StartSendKeepAliveCommand::cancel() {
    listeners_.clear();
    AsyncCommand::cancel();
}

ServerDisconnectCommand::ServerDisconnectCommand(inject::Injector& injector)
    : keepAlive_(injector.getInstance<IKeepAliveService>()),
      logout_(injector.getInstance<ILogoutService>()),
      remote_(injector.getInstance<RemoteService>()),
      log_(injector.getInstance<logging::ILogger>()) {
    // Without a mapped bool the default stays true and the disconnect also logs out.
    if (auto value = injector.tryGetInstance<bool>(IS_LOGOUT)) {
        isLogout_ = *value;
    }
}

void ServerDisconnectCommand::execute() {
    log_->warn("execute, isLogout: {0}", isLogout_);
    // The order matters: the keep-alive stops before its connection goes, and the logout needs the
    // provider that the open connection offers. The answer to the logout is not awaited before
    // disconnect().
    keepAlive_->stop();
    if (isLogout_) {
        logout_->logout();
    }
    remote_->disconnect();
}

IsServerConnectedGuard::IsServerConnectedGuard(inject::Injector& injector)
    : connection_(injector.getInstance<IConnectionService>()) {}

bool IsServerConnectedGuard::approve() {
    return connection_->isConnected();
}

}  // namespace qx::server
