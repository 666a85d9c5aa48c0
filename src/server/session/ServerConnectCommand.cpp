/*
 * Turns the remote service's connection events into one success or failure of the command.
 * execute() subscribes, then calls connect(); finish() unsubscribes before it reports, so a later
 * event cannot report a second outcome.
 */
#include "server/session/ServerConnectCommand.h"

#include "base/StartupErrors.h"
#include "platform/inject/Injector.h"
#include "server/connection/ConnectionEvent.h"
#include "server/session/RemoteService.h"

namespace qx::server {

ServerConnectCommand::ServerConnectCommand(inject::Injector& injector)
    : remote_(injector.getInstance<RemoteService>()), log_(injector.getInstance<logging::ILogger>()) {}

// The handlers capture this, so they must leave the shared service before the command dies.
ServerConnectCommand::~ServerConnectCommand() {
    listeners_.clear();
}

void ServerConnectCommand::execute() {
    if (isCancelled()) {
        return;
    }
    log_->debug("execute");
    // Subscribed before connect(), so an event raised during that call is not missed.
    listeners_.add(*remote_, ConnectionEvent::CONNECTED, [this](events::Event&) {
        log_->debug("complete");
        finish(true);
    });
    for (const char* type : {ConnectionEvent::CONNECTION_ERROR, ConnectionEvent::CONNECTION_TIME_OUT}) {
        listeners_.add(*remote_, type, [this](events::Event& event) {
            log_->error("error: {0}", event.type());
            finish(false);
        });
    }
    try {
        remote_->connect();
    } catch (const std::exception& e) {
        // connect() throws when the lookup left no reply queue name; the command then fails
        // without waiting for an event.
        log_->error("error: {0}", e.what());
        finish(false);
    }
}

void ServerConnectCommand::cancel() {
    listeners_.clear();
    AsyncCommand::cancel();
}

void ServerConnectCommand::finish(bool success) {
    listeners_.clear();
    if (success) {
        dispatchComplete(true);
    } else {
        dispatchFailure(std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
    }
}

}  // namespace qx::server
