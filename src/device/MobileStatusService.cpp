/*
 * Relays the manager's network changes to the application's dispatcher. Subscribing puts a
 * listener on the manager and has the manager watch the platform; each NetworkEvent that arrives
 * becomes one of two ApplicationEvents, picked by its flag. isNetworkConnected() stands apart: it
 * asks the manager directly and needs no subscription.
 */
#include "device/MobileStatusService.h"

#include "base/ApplicationEvent.h"
#include "device/IMobileStatusManager.h"
#include "device/NetworkEvent.h"
#include "platform/inject/Injector.h"

namespace qx::device {

// The dispatcher is kept by reference and must outlive the service; ownership of the manager is
// shared.
MobileStatusService::MobileStatusService(IQXEventDispatcher& dispatcher,
                                         std::shared_ptr<IMobileStatusManager> manager,
                                         logging::LoggerPtr logger)
    : dispatcher_(dispatcher), manager_(std::move(manager)), log_(std::move(logger)) {}

MobileStatusService::MobileStatusService(inject::Injector& injector)
    : MobileStatusService(*injector.getInstance<IQXEventDispatcher>(),
                          injector.getInstance<IMobileStatusManager>(),
                          injector.getInstance<logging::ILogger>()) {}

bool MobileStatusService::isNetworkConnected() {
    return manager_->isNetworkConnected();
}

void MobileStatusService::subscribeOnNetworkState() {
    log_->debug("subscribe onNetworkState");
    if (!listener_.active()) {
        // The listener goes on before the manager is told to watch, so a change sent during that
        // call is heard.
        listener_ = events::ScopedListener(*manager_, NetworkEvent::NETWORK_STATE_CHANGE,
                                           [this](events::Event& event) { onNetworkStateChange(event); });
    }
    manager_->subscribeOnNetworkState();
}

void MobileStatusService::unSubscribeOnNetworkState() {
    log_->debug("unSubscribe onNetworkState");
    listener_.reset();
    manager_->unsubscribeOnNetworkState();
}

void MobileStatusService::onNetworkStateChange(events::Event& event) {
    // An event of another class under the same name is ignored, since it has no flag to read.
    const auto* change = dynamic_cast<const NetworkEvent*>(&event);
    if (change == nullptr) {
        return;
    }
    const bool connected = change->isConnected();
    log_->warn("onNetworkStateChange, isConnected: {0}", connected);
    dispatcher_.dispatchEventClassWith<ApplicationEvent>(connected ? ApplicationEvent::NETWORK_CONNECTED
                                                                   : ApplicationEvent::NETWORK_NOT_CONNECTED);
}

}  // namespace qx::device
