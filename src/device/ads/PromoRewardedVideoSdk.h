/*
 * Declares a rewarded-video provider that keeps its progress in two deferreds and a few flags.
 * init_ stands for the connection and pending_ for the latest show, while layerUp_ tells whether
 * the screen is still covered. The last two differ on purpose in the code's checks: after a video
 * ends its promise is settled, yet the layer remains until it is closed.
 */
#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>

#include "core/errors/CompleteDeferred.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/utils/Random.h"
#include "device/ads/IPromoVideoLayer.h"
#include "device/ads/IRewardedVideoSdk.h"
#include "device/ads/PromoPartners.h"
#include "platform/media/IProgressiveVideoPlayer.h"
#include "platform/sdk/IUrlOpener.h"

namespace qx::device {

// The in-house provider: a partner's promo video played over a black layer, with
// a seconds-left counter, a link to the partner on tap and a close button at the end.
class PromoRewardedVideoSdk final : public IRewardedVideoSdk {
public:
    static constexpr const char* TYPE = "PromoRewardedVideoSdk";
    static constexpr const char* CLOSED = "Rewarded video closed";
    static constexpr const char* PLAY_FAILED = "Video play failed: ";
    static constexpr std::int64_t METADATA_TIMEOUT_MS = 15'000;

    // All of these are borrowed references and must outlive the provider, whose destructor still
    // uses the runtime, the player and the keys.
    struct Services {
        runtime::IRuntime& runtime;
        media::IProgressiveVideoPlayer& player;
        IPromoVideoLayer& layer;
        PriorityKeyDownEventDispatcher& keys;
        sdk::IUrlOpener& browser;
        Random& random;
    };

    PromoRewardedVideoSdk(Services services, PromoRewardedVideoData data, std::function<void()> onHide);
    ~PromoRewardedVideoSdk() override;

    async::Promise<void> init() override;
    // A show under way is rejected as closed and its layer taken down.
    void dispose() override;
    async::Promise<void> loadVideo() override;
    async::Promise<RewardItem> showVideo() override;
    bool isSupported() const override { return true; }
    // Constant, even during a show; the private showing() holds the real state.
    bool isShowed() const override { return false; }
    void setLogger(logging::LoggerPtr logger) override;

    bool isClosedOnBackButton() const { return closedOnBack_; }
    // With false the back key is still swallowed during a show but closes nothing.
    void setIsClosedOnBackButton(bool value) { closedOnBack_ = value; }
    double soundVolume() const { return volume_; }
    void setSoundVolume(double volume);
    // Whole seconds from the latest metadata; 0 before it arrives or when the length is unusable.
    int videoDuration() const { return duration_; }

private:
    // False again as soon as the promise settles, even if the layer is still up.
    bool showing() const { return pending_ && !pending_->isCompleted(); }
    void onConnection(bool success, const std::string& code);
    void onMetadata(const media::IProgressiveVideoPlayer::Metadata& metadata);
    void onStatus(media::IProgressiveVideoPlayer::Status status);
    void onFailed(const std::string& code);
    void onComplete();
    void onTap();
    void onBackKey(KeyboardEvent& event);
    void updateCounter();
    void startInterval();
    void stopInterval();
    void stopFollowing();
    void takeDown();

    Services s_;
    PromoRewardedVideoData data_;
    // Called at the end of takeDown and dropped by dispose().
    std::function<void()> onHide_;
    std::unique_ptr<CompleteDeferred<void>> init_;
    std::unique_ptr<CompleteDeferred<RewardItem>> pending_;
    // True between newStream() and closeStream(); it decides whether a volume change goes to the
    // player at once.
    bool streamMade_ = false;
    bool layerUp_ = false;
    bool pausedByTap_ = false;
    bool closedOnBack_ = true;
    double volume_ = 1;
    int duration_ = 0;
    // Holds kNoTimer whenever no timer runs, so clearing it twice does not touch a stale id.
    runtime::TimerId interval_ = runtime::kNoTimer;
    runtime::TimerId metadataTimer_ = runtime::kNoTimer;
    sigc::connection activated_, deactivated_;
    logging::LoggerPtr log_;
};

}  // namespace qx::device
