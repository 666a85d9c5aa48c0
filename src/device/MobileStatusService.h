#pragma once

#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/InjectFwd.h"

namespace qx::device {

class IMobileStatusManager;

// Turns the status manager's network changes into the application events
// "network_state_connected" and "network_state_not_connected".
class MobileStatusService {
public:
    MobileStatusService(IQXEventDispatcher& dispatcher, std::shared_ptr<IMobileStatusManager> manager,
                        logging::LoggerPtr logger);
    // Takes the dispatcher, the IMobileStatusManager and its logger from the injector.
    explicit MobileStatusService(inject::Injector& injector);

    bool isNetworkConnected();
    // A second subscription while one stands adds no second listener.
    void subscribeOnNetworkState();
    void unSubscribeOnNetworkState();

private:
    void onNetworkStateChange(events::Event& event);

    IQXEventDispatcher& dispatcher_;
    std::shared_ptr<IMobileStatusManager> manager_;
    logging::LoggerPtr log_;
    events::ScopedListener listener_;
};

}  // namespace qx::device
