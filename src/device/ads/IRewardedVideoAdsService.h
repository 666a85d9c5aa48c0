/*
 * Declares the contract between the set-up and view code and whatever runs the rewarded videos. A
 * set-up calls dispose(), hands over a logger and a factory, and then calls init() with the
 * product; a view chooses a provider by key, loads and then shows. The view count, last view time
 * and delay are state the callers write, and they decide when the next video may be offered.
 */
#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/ads/AdsMarketProduct.h"
#include "device/ads/IRewardedVideoSdk.h"

namespace qx::device {

// The providers of one set-up by key, in the order they are initialised.
using RewardedVideoSdks = std::vector<std::pair<std::string, std::unique_ptr<IRewardedVideoSdk>>>;
using RewardedVideoSdksFactory = std::function<RewardedVideoSdks()>;

// Rewarded videos for chips: the providers, the view count and the cool-down.
class IRewardedVideoAdsService {
public:
    virtual ~IRewardedVideoAdsService() = default;

    virtual void init(std::unique_ptr<AdsMarketProduct> product) = 0;
    virtual void dispose() = 0;
    virtual async::Promise<void> loadVideo() = 0;
    virtual async::Promise<RewardItem> showVideo() = 0;
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    virtual void setLogger(logging::LoggerPtr logger) = 0;
    virtual void setSdksFactory(RewardedVideoSdksFactory factory) = 0;

    virtual double showAdDelaySeconds() const = 0;
    // In seconds, unlike the last view time, which is in milliseconds.
    virtual void setShowAdDelaySeconds(double seconds) = 0;
    virtual bool isSupported() const = 0;
    virtual bool isShowed() const = 0;
    virtual bool isAvailable() const = 0;
    virtual void setIsAvailable(bool value) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
    virtual std::int32_t rewardAmount() const = 0;
    virtual double rewardTimeLeft() const = 0;
    virtual double lastAdsViewDateTime() const = 0;
    // setUpRewardedVideo() passes 0 when the profile has no readable date.
    virtual void setLastAdsViewDateTime(double ms) = 0;
    virtual double adsViews() const = 0;
    virtual void setAdsViews(double views) = 0;
    virtual AdsMarketProduct* adsMarketProduct() const = 0;
    virtual bool loadVideoAfterAdsView() const = 0;
    virtual void setLoadVideoAfterAdsView(bool value) = 0;
    // Callers start the timer when this is false, after setting the delay.
    virtual bool isLastAdsTimeLeft() const = 0;
    virtual sigc::signal<void()>& initSignal() = 0;
    // May hold no value, so compare it as an optional with a provider's TYPE key.
    virtual const std::optional<std::string>& currentSdkID() const = 0;
    virtual void setCurrentSdkID(std::optional<std::string> id) = 0;
};

}  // namespace qx::device
