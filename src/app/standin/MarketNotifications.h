#pragma once

#include "app/standin/SessionListenerStandIns.h"
#include "market/service/MarketNeighbours.h"

namespace qx::app {

// Until the notifications land, the market's notices are only logged.
class MarketNotifications final : public StandInNeighbour<market::INotificationService> {
public:
    explicit MarketNotifications(inject::Injector& injector)
        : StandInNeighbour(injector, "NotificationService") {}
    void addObtainCurrency() override { said(); }
    void addBuyVIP(const UserVIPContract&) override { said(); }
    void addVIPBonus() override { said(); }
};

}  // namespace qx::app
