#include "server/session/NetworkConnectedListenerCommand.h"

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/events/Event.h"
#include "platform/inject/Injector.h"
#include "server/session/Neighbours.h"

namespace qx::server {

NetworkConnectedListenerCommand::NetworkConnectedListenerCommand(inject::Injector& injector)
    : status_(injector.getInstance<IMobileStatusService>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      lookup_(injector.tryGetInstance<ICountryLookup>()),
      log_(injector.getInstance<logging::ILogger>()) {
    registerCompleteCallback([lookup = lookup_](const inject::CommandOutcome& outcome) {
        if (outcome.success && lookup) {
            lookup->start();
        }
    });
}

NetworkConnectedListenerCommand::~NetworkConnectedListenerCommand() {
    listeners_.clear();
}

void NetworkConnectedListenerCommand::execute() {
    const bool isConnected = status_->isNetworkConnected();
    log_->info("isConnected: {0}", isConnected);
    if (isConnected) {
        status_->subscribeOnNetworkState();
        dispatchComplete(true);
        return;
    }
    dispatcher_->dispatchEventWith(ApplicationEvent::CHECK_NETWORK_NOT_CONNECTED);
    listeners_.add(*dispatcher_, ApplicationEvent::NETWORK_CONNECTED,
                   [this](events::Event&) { connected(); });
    listeners_.add(*dispatcher_, ApplicationEvent::NETWORK_NOT_CONNECTED, [this](events::Event&) {
        log_->info("Fail. Waiting for connect");
        dispatcher_->dispatchEventWith(ApplicationEvent::CHECK_NETWORK_NOT_CONNECTED);
    });
    status_->subscribeOnNetworkState();
    // A network that came up before the watch started raises nothing: ask again.
    if (isRunning() && status_->isNetworkConnected()) {
        connected();
    }
}

void NetworkConnectedListenerCommand::connected() {
    if (!isRunning()) {
        return;
    }
    listeners_.clear();
    log_->info("Network connected");
    dispatcher_->dispatchEventWith(ApplicationEvent::CHECK_NETWORK_IS_CONNECTED);
    dispatchComplete(true);
}

void NetworkConnectedListenerCommand::cancel() {
    listeners_.clear();
    AsyncCommand::cancel();
}

}  // namespace qx::server
