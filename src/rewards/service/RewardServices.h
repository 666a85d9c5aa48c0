#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx {
class ICurrencyService;
class UserApplicationModel;
}  // namespace qx

namespace qx::rewards {

class IRewardsNotifications;

// What the services of the configured rewards (achievements, collections, levels) are
// made with.
struct RewardServices {
    std::shared_ptr<server::IPokerUserProvider> provider;  // none in a run without a server
    std::shared_ptr<ICurrencyService> currencies;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<IRewardsNotifications> notifications;
    logging::LoggerPtr logger;
};

}  // namespace qx::rewards
