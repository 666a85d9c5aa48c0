#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"

namespace qx::device {

// What the rest of the system asks the device: the network (with a
// NetworkEvent "network_state_change" to the manager's listeners for every change
// while watched), other audio, the version and the store.
class IMobileStatusManager : public events::EventDispatcher {
public:
    virtual bool isNetworkConnected() = 0;
    virtual void subscribeOnNetworkState() = 0;
    virtual void unsubscribeOnNetworkState() = 0;
    virtual bool isMusicActive() = 0;
    virtual std::string getFullVersion() = 0;
    virtual void visitMarket() = 0;
    virtual std::string getMarketName() = 0;
};

}  // namespace qx::device
