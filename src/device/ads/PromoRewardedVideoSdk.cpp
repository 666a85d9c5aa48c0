/*
 * Plays one random partner video over a covering layer and settles a promise when it ends, fails
 * or is closed. init connects the player and installs its listener; showVideo then raises the
 * layer, starts the stream and follows the keys, the application's activation and a metadata
 * timeout. Player events drive the counter and settle the pending deferred. Settling and taking
 * down are separate steps: a finished video leaves the layer up for its close button, and takeDown
 * is the common way out that releases what a show has set up.
 */
#include "device/ads/PromoRewardedVideoSdk.h"

#include <cmath>

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"

namespace qx::device {

using Status = media::IProgressiveVideoPlayer::Status;

PromoRewardedVideoSdk::PromoRewardedVideoSdk(Services services, PromoRewardedVideoData data,
                                             std::function<void()> onHide)
    : s_(services), data_(std::move(data)), onHide_(std::move(onHide)), log_(logging::NullLogger::shared()) {}

// The player's listener, the timers and the key and activation handlers capture this, so they are
// cut here. It is dispose(), not the destructor, that settles a pending show and hides the layer.
PromoRewardedVideoSdk::~PromoRewardedVideoSdk() {
    stopFollowing();
    stopInterval();
    s_.runtime.clearTimer(metadataTimer_);
    s_.player.setListener({});
}

void PromoRewardedVideoSdk::setLogger(logging::LoggerPtr logger) {
    log_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void PromoRewardedVideoSdk::setSoundVolume(double volume) {
    volume_ = volume;
    // Without a stream the value is just remembered; showVideo applies it once play has been
    // called.
    if (streamMade_) {
        s_.player.setVolume(volume_);
    }
}

async::Promise<void> PromoRewardedVideoSdk::init() {
    init_ = std::make_unique<CompleteDeferred<void>>(s_.runtime);
    media::IProgressiveVideoPlayer::Listener listener;
    listener.connection = [this](bool success, const std::string& code) { onConnection(success, code); };
    listener.metadata = [this](const media::IProgressiveVideoPlayer::Metadata& m) { onMetadata(m); };
    listener.status = [this](Status status) { onStatus(status); };
    listener.failed = [this](const std::string& code) { onFailed(code); };
    listener.complete = [this] { onComplete(); };
    // The listener goes in before connect(), so a result reported during that call is not lost.
    s_.player.setListener(std::move(listener));
    try {
        s_.player.connect();
    } catch (const std::exception&) {
        // A throw from connect() becomes a rejection, so callers have a single way to learn of
        // failure.
        init_->reject(std::current_exception());
    }
    return init_->promise();
}

void PromoRewardedVideoSdk::onConnection(bool success, const std::string& code) {
    // dispose() drops the deferred, so a connection result that comes later has nothing to settle.
    if (!init_) {
        return;
    }
    if (success) {
        init_->resolve();
    } else {
        init_->reject(Error("Invalid connect: " + code));
    }
}

// Only opens the stream and resolves at once; nothing is fetched, because the video is chosen in
// showVideo.
async::Promise<void> PromoRewardedVideoSdk::loadVideo() {
    s_.player.newStream();
    streamMade_ = true;
    return async::Promise<void>::resolved(s_.runtime);
}

// Calling this during a show returns the promise of that show and starts nothing new.
async::Promise<RewardItem> PromoRewardedVideoSdk::showVideo() {
    if (showing()) {
        return pending_->promise();
    }
    pending_ = std::make_unique<CompleteDeferred<RewardItem>>(s_.runtime);
    std::string url;
    try {
        url = data_.getRandomVideoURLs(s_.random);
    } catch (const std::exception&) {
        // Nothing to play: fail before anything covers the screen.
        pending_->reject(std::current_exception());
        return pending_->promise();
    }
    pausedByTap_ = false;
    duration_ = 0;
    layerUp_ = true;
    s_.layer.show([this] { onTap(); }, [this] { takeDown(); });
    // takeDown closes the stream after each show, so a show without a fresh loadVideo opens its
    // own.
    if (!streamMade_) {
        loadVideo();
    }
    s_.player.play(url);
    s_.player.setVolume(volume_);
    s_.keys.addEventListener(this, [this](KeyboardEvent& e) { onBackKey(e); });
    activated_ = s_.runtime.activated().connect([this] {
        if (showing()) {
            // Clearing the flag here makes the next tap pause and open the link again. Left set,
            // that tap would merely resume a video that is already playing.
            pausedByTap_ = false;
            s_.player.resume();
        }
    });
    deactivated_ = s_.runtime.deactivated().connect([this] {
        if (showing()) {
            s_.player.pause();
        }
    });
    // Guards against a stream that never starts: without metadata in 15 seconds the show fails.
    // onMetadata, onComplete and takeDown each cancel the timer.
    metadataTimer_ = s_.runtime.setTimeout(METADATA_TIMEOUT_MS, [this] {
        metadataTimer_ = runtime::kNoTimer;
        onFailed("NetStream.Play.NoMetadata");
    });
    return pending_->promise();
}

void PromoRewardedVideoSdk::onMetadata(const media::IProgressiveVideoPlayer::Metadata& metadata) {
    // Tests the layer rather than showing(), since the layer is what gets resized and it can
    // outlast the promise.
    if (!layerUp_) {
        return;
    }
    s_.runtime.clearTimer(metadataTimer_);
    metadataTimer_ = runtime::kNoTimer;
    s_.layer.setVideoSize(metadata.width, metadata.height);
    // Converting a NaN or an oversized double to int is undefined, hence the finite test and the
    // cap. A duration of 30.7 becomes 30; an unusable one becomes 0, which means no countdown.
    duration_ = std::isfinite(metadata.duration) && metadata.duration > 0
                    ? static_cast<int>(std::min(metadata.duration, 1e9))
                    : 0;
    s_.layer.setCounter(duration_);
}

void PromoRewardedVideoSdk::onStatus(Status status) {
    if (!showing()) {
        return;
    }
    switch (status) {
        case Status::Started:
            updateCounter();
            startInterval();
            break;
        case Status::Paused:
            stopInterval();
            break;
        case Status::Resumed:
            updateCounter();
            startInterval();
            break;
    }
}

// Rounds the position to the nearest second. With a duration of 30, position 12.5 gives 13 played
// and 17 left; at 29.6 the result is 0 and the counter is hidden.
void PromoRewardedVideoSdk::updateCounter() {
    const double position = s_.player.position();
    const int played = std::isfinite(position) ? static_cast<int>(std::floor(position + 0.5)) : 0;
    const int left = duration_ - played;
    if (left > 0) {
        s_.layer.setCounter(left);
    } else {
        s_.layer.hideCounter();
    }
}

void PromoRewardedVideoSdk::startInterval() {
    // Started and Resumed can follow each other without a pause between them; stopping first keeps
    // a single interval running.
    stopInterval();
    interval_ = s_.runtime.setInterval(1000, [this] { updateCounter(); });
}

void PromoRewardedVideoSdk::stopInterval() {
    s_.runtime.clearTimer(interval_);
    interval_ = runtime::kNoTimer;
}

// Reached from the player and from the metadata timeout. The promise is rejected before takeDown,
// so it is settled by the time onHide_ runs, and a failure reported after the end changes nothing.
void PromoRewardedVideoSdk::onFailed(const std::string& code) {
    if (!showing()) {
        return;
    }
    log_->error("{0}{1}", PLAY_FAILED, code);
    pending_->reject(Error(PLAY_FAILED + code));
    takeDown();
}

// The layer and the back-key handler stay, so the viewer closes the finished video by button, key
// or tap. The activation handlers go, as there is nothing left to pause or resume.
void PromoRewardedVideoSdk::onComplete() {
    if (!showing()) {
        return;
    }
    s_.runtime.clearTimer(metadataTimer_);
    metadataTimer_ = runtime::kNoTimer;
    s_.layer.showCloseButton();
    s_.layer.hideCounter();
    stopInterval();
    activated_.disconnect();
    deactivated_.disconnect();
    // An amount of 0 states no amount: RewardedVideoAdsService then keeps the one its product
    // already has.
    pending_->resolve(RewardItem("video", 0));
}

// During the video the first tap pauses and opens the partner's link, and the second resumes
// without opening it again. After the end a tap removes the layer and then opens the link.
void PromoRewardedVideoSdk::onTap() {
    if (showing()) {
        if (pausedByTap_) {
            // The link is open already: a second tap brings the video back.
            pausedByTap_ = false;
            s_.player.resume();
            return;
        }
        pausedByTap_ = true;
        s_.player.pause();
    } else {
        takeDown();
    }
    s_.browser.open(data_.clickURL());
}

void PromoRewardedVideoSdk::onBackKey(KeyboardEvent& event) {
    if (event.isDefaultPrevented()) {
        return;
    }
    // The key is consumed even when closing by it is switched off, so it does not act on whatever
    // lies under the video.
    event.preventDefault();
    if (!closedOnBack_) {
        return;
    }
    if (pending_) {
        pending_->reject(CloseError(CLOSED));
    }
    takeDown();
}

void PromoRewardedVideoSdk::stopFollowing() {
    activated_.disconnect();
    deactivated_.disconnect();
    s_.keys.removeEventListener(this);
}

// The flag is cleared before anything else, so a nested call returns at once and onHide_ runs once
// per show. The callback comes last, when the layer is down and the stream closed.
void PromoRewardedVideoSdk::takeDown() {
    if (!layerUp_) {
        return;
    }
    layerUp_ = false;
    stopFollowing();
    stopInterval();
    s_.runtime.clearTimer(metadataTimer_);
    metadataTimer_ = runtime::kNoTimer;
    s_.layer.hide();
    s_.player.closeStream();
    streamMade_ = false;
    if (onHide_) {
        onHide_();
    }
}

// The show is rejected while its deferred still exists, and onHide_ is dropped at the end so that
// takeDown can still report the hiding.
void PromoRewardedVideoSdk::dispose() {
    if (showing()) {
        pending_->reject(CloseError(CLOSED));
    }
    takeDown();
    stopFollowing();
    pending_.reset();
    init_.reset();
    s_.player.setListener({});
    s_.player.close();
    streamMade_ = false;
    onHide_ = nullptr;
}

}  // namespace qx::device
