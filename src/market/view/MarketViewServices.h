#pragma once

#include <functional>
#include <memory>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "market/view/MarketViewContext.h"
#include "platform/async/Promise.h"

namespace qx {
class PriorityKeyDownEventDispatcher;
class UserApplicationModel;
}  // namespace qx
namespace qx::runtime {
class IRuntime;
}
namespace qx::device {
class IAnalyticsTracker;
class IOfferWallAdsService;
class IRewardedVideoAdsService;
}  // namespace qx::device
namespace qx::theme {
class IPromptManager;
class PopupManager;
}  // namespace qx::theme

namespace qx::market {

class CurrencyService;
class MarketService;
class VIPService;

// What the market's mediators use; the shell fills it once. The market and VIP
// services are none in a run without a server (the pages then show the error text).
struct MarketViewServices {
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<UserApplicationModel> me;
    PriorityKeyDownEventDispatcher* keys = nullptr;
    runtime::IRuntime* runtime = nullptr;
    std::shared_ptr<MarketService> market;
    std::shared_ptr<VIPService> vip;
    std::shared_ptr<CurrencyService> currencies;
    std::shared_ptr<device::IRewardedVideoAdsService> video;
    std::shared_ptr<device::IOfferWallAdsService> offerWall;
    // One whole rewarded-video view of the shell's ads (provider, sound, partner flags,
    // prompts, next pause); settles when it has ended either way. None: no video.
    std::function<async::Promise<void>()> watchRewardedVideo;
    std::shared_ptr<device::IAnalyticsTracker> analytics;
    std::shared_ptr<theme::IPromptManager> prompts;
    // Opens and closes the offer popups. Weak: the manager keeps the popups, whose
    // mediators keep these services.
    std::weak_ptr<theme::PopupManager> popups;
    // The device's check of the Google services (0: available).
    std::function<int()> playServicesCheck;
    // Random colours of the VIP tabs.
    std::function<std::uint32_t()> randomColor;
    MarketViewContext context;
    logging::LoggerPtr log;
};

}  // namespace qx::market
