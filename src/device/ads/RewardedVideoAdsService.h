/*
 * Declares the rewarded-video service, which holds one product, the providers and the key of the
 * current one, and offers loading and showing as promises. A factory has to be set before init,
 * which throws without it. Availability, reward time and last view come from the product, while
 * the pause, the view count and the current key are plain members that callers read and write
 * directly.
 */
#pragma once

#include <memory>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/DateTimer.h"
#include "device/ads/IRewardedVideoAdsService.h"

namespace qx::device {

class RewardedVideoAdsService final : public IRewardedVideoAdsService {
public:
    static constexpr const char* NOT_SUPPORTED = "RewardedVideoAd is not supported";
    static constexpr const char* FACTORY_NULL = "Sdks factory is null";
    static constexpr const char* SDK_NOT_FOUND = "Sdk not found, id: ";
    static constexpr const char* CLOSED = "Rewarded video closed";

    RewardedVideoAdsService(runtime::IRuntime& runtime, const CurrentDateTimeUtil& clock);
    ~RewardedVideoAdsService() override;

    // Throws Error "Sdks factory is null" without a factory.
    void init(std::unique_ptr<AdsMarketProduct> product) override;
    void dispose() override;
    async::Promise<void> loadVideo() override;
    async::Promise<RewardItem> showVideo() override;
    void startTimer() override;
    void stopTimer() override;

    void setLogger(logging::LoggerPtr logger) override;
    void setSdksFactory(RewardedVideoSdksFactory factory) override { factory_ = std::move(factory); }

    double showAdDelaySeconds() const override { return pause_; }
    void setShowAdDelaySeconds(double seconds) override { pause_ = seconds; }
    // False, with the "Sdk not found" line, when the current key names no provider.
    bool isSupported() const override;
    bool isShowed() const override;
    // The product's values; false or 0 without a product.
    bool isAvailable() const override { return product_ && product_->isAvailable(); }
    void setIsAvailable(bool value) override;
    bool isEnabled() const override { return product_ && product_->isEnabled(); }
    void setIsEnabled(bool value) override;
    std::int32_t rewardAmount() const override;
    // Milliseconds, while the pause of showAdDelaySeconds is in seconds. A result of 0 also covers
    // a missing product.
    double rewardTimeLeft() const override { return product_ ? product_->timeLeftMilliseconds() : 0; }
    double lastAdsViewDateTime() const override { return product_ ? product_->lastViewDateTime() : 0; }
    void setLastAdsViewDateTime(double ms) override;
    double adsViews() const override { return views_; }
    void setAdsViews(double views) override { views_ = views; }
    // The service keeps ownership, so the pointer is valid only while this product is held. It is
    // null without one.
    AdsMarketProduct* adsMarketProduct() const override { return product_.get(); }
    bool loadVideoAfterAdsView() const override { return reload_; }
    void setLoadVideoAfterAdsView(bool value) override { reload_ = value; }
    bool isLastAdsTimeLeft() const override;
    sigc::signal<void()>& initSignal() override;
    // A reference to the member itself: a later setCurrentSdkID changes what the caller sees, so
    // copy the value to keep it.
    const std::optional<std::string>& currentSdkID() const override { return currentId_; }
    // Only stores the key. Whether it names a provider shows in isSupported.
    void setCurrentSdkID(std::optional<std::string> id) override { currentId_ = std::move(id); }

private:
    IRewardedVideoSdk* current() const;
    std::string notFoundText() const;
    void onTick(DateTimer& timer);

    // Held by reference, as is the clock below, so both have to outlive the service.
    runtime::IRuntime& runtime_;
    const CurrentDateTimeUtil& clock_;
    std::unique_ptr<DateTimer> timer_;
    RewardedVideoSdks sdks_;
    RewardedVideoSdksFactory factory_;
    double pause_ = 0;
    double views_ = 0;
    std::unique_ptr<AdsMarketProduct> product_;
    bool reload_ = true;
    std::unique_ptr<sigc::signal<void()>> initSignal_;
    std::optional<std::string> currentId_;
    std::optional<async::Promise<RewardItem>> watched_;  // the last show handled
    logging::LoggerPtr log_;
    // Answers of providers that outlive a set-up check it before they touch this.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace qx::device
