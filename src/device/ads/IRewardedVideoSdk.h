/*
 * Defines the contract each video provider fulfils: init() reports readiness or failure through a
 * promise, loadVideo() precedes showVideo(), and the show's promise delivers the reward or an
 * error.
 */
#pragma once

#include "core/logging/ILogger.h"
#include "device/ads/RewardItem.h"
#include "platform/async/Promise.h"

namespace qx::device {

// One provider of rewarded videos.
class IRewardedVideoSdk {
public:
    virtual ~IRewardedVideoSdk() = default;

    virtual async::Promise<void> init() = 0;
    virtual void dispose() = 0;
    virtual async::Promise<void> loadVideo() = 0;
    virtual async::Promise<RewardItem> showVideo() = 0;
    virtual bool isSupported() const = 0;
    virtual bool isShowed() const = 0;
    virtual void setLogger(logging::LoggerPtr logger) = 0;
};

}  // namespace qx::device
