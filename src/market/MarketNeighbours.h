#pragma once

#include <memory>
#include <string>

#include "platform/async/Promise.h"
#include "server/IResponder.h"

// The features above the market that it calls, each under the name its feature
// gives it; the shell's wiring backs them.
namespace qx {
struct UserVIPContract;
}
namespace qx::scene {
class Container;
}

namespace qx::market {

// The in-app notification queue, with the kinds the market adds.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // A purchase was credited (billing push 1).
    virtual void addObtainCurrency() = 0;
    // VIP days were added (push 18), with the new VIP state.
    virtual void addBuyVIP(const UserVIPContract& vipModel) = 0;
    // The daily VIP bonus (push 23).
    virtual void addVIPBonus() = 0;
};

// The respects purchase of the rewards feature.
class IRespectsService {
public:
    virtual ~IRespectsService() = default;
    // "buyRespects" {amount: coins, globalUserId: the signed-in player's}.
    virtual void buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> responder,
                             double timeOut) = 0;
};

// Where the market screen is shown: the view layer of the shell's scene root.
class IMarketScreenLayer {
public:
    virtual ~IMarketScreenLayer() = default;
    // None while the scene has no root.
    virtual scene::Container* marketLayer() const = 0;
};

// The shell's whole rewarded-video view (provider, sound, partner flags, prompts, next
// pause); settles when it has ended either way.
class IRewardedVideoView {
public:
    virtual ~IRewardedVideoView() = default;
    // False in a run whose shell has no ads.
    virtual bool hasRewardedVideo() const = 0;
    virtual async::Promise<void> watchRewardedVideo() = 0;
};

}  // namespace qx::market
