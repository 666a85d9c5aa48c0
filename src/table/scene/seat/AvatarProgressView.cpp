/*
 * Draws a frame behind a target node that drains and changes colour while a turn's time runs.
 * setTarget() places and, if needed, builds the ring, setTime() sets the length, and on() starts
 * two linear tweens of equal duration: one drives the mask's threshold, the other the progress
 * behind the tint and the alert. The end of the threshold tween calls off(), which takes the ring
 * down and silences the ticking. The picture belongs to the ring and is only pointed to here, so
 * the pointer and the mask flag are cleared together.
 */
#include "table/scene/seat/AvatarProgressView.h"

#include <cmath>
#include <utility>

#include "platform/events/Event.h"
#include "resources/AssetUtil.h"

namespace qx::table::scene {
namespace {

// Both tweens have this view as their target, so the ids tell the two animated properties apart.
enum : motion::PropertyId { THRESHOLD = 1, PROGRESS = 2 };

int channel(unsigned color, int shift) {
    return int((color >> shift) & 0xFF);
}

}  // namespace

AvatarProgressArt avatarProgressArt(const resources::AssetUtil& assets) {
    // Both lambdas keep a reference to the asset service, which must outlive the art and the view
    // that holds it.
    return {assets.avatarProgressPadding(),
            [&assets](double width, double height) { return assets.getAvatarProgressBg(width, height); },
            [&assets] { return assets.getTexture("avatarProgressMask"); }};
}

AvatarProgressView::AvatarProgressView(AvatarProgressArt art, motion::Juggler& juggler, ISoundEffects& sounds)
    : art_(std::move(art)), juggler_(juggler), sounds_(sounds), ring_([] {
          auto ring = std::make_unique<qx::scene::Container>();
          ring->setTouchable(false);
          return ring;
      }) {}

// The tweens' callbacks capture this view, so they are killed before its members go.
AvatarProgressView::~AvatarProgressView() {
    stopTweens();
}

AvatarProgressView& AvatarProgressView::setTarget(qx::scene::Node& target) {
    auto& ring = ring_.get();
    if (ring.numChildren() == 0) {
        // A ring that went down with its container comes back without its pictures.
        picture_ = nullptr;
        hasMask_ = false;
    }
    ring.setPosition(target.x(), target.y());
    if (auto* parent = target.parent()) {
        // Index 0 puts the ring behind its siblings. A target without a parent leaves the ring
        // where it was.
        ring_.addTo(*parent, 0);
    }
    if (!picture_) {
        auto picture = art_.ringPicture(target.width(), target.height());
        picture->setTouchable(false);
        // Half the margin goes to each side: with a margin of 8 the picture starts at -4, -4. Its
        // size comes from the target it was built for, and later targets reuse it until clearBg().
        picture->setPosition(-art_.margin / 2, -art_.margin / 2);
        picture_ = &ring.addChild(std::move(picture));
    }
    if (!hasMask_) {
        // The mask is drawn in the picture's own space: its container at the origin, the
        // square turned about the picture's centre.
        auto mask = std::make_unique<qx::scene::Container>();
        mask->setTouchable(false);
        auto square = std::make_unique<qx::scene::Image>(art_.maskTexture());
        square->setSize(MASK_SIDE, MASK_SIDE);
        square->setPivot(MASK_SIDE / 2, MASK_SIDE / 2);
        square->setRotation(MASK_ROTATION);
        square->setPosition(picture_->width() / 2, picture_->height() / 2);
        mask->addChild(std::move(square));
        picture_->setMaskNode(std::move(mask), 0);
        hasMask_ = true;
    }
    return *this;
}

AvatarProgressView& AvatarProgressView::setTime(double seconds) {
    // Whole seconds only, so 14.9 becomes 14. The value is read by the next on(); a running
    // countdown keeps its length.
    time_ = std::trunc(seconds);
    return *this;
}

void AvatarProgressView::on() {
    // A restart drops the old pair first, so an earlier turn's end cannot take down the new ring,
    // and rearms the alert.
    stopTweens();
    alerted_ = false;
    if (picture_) {
        picture_->setMaskThreshold(0);
    }
    // With no time to run, the ring is spent at once.
    const double duration = time_ > 0 ? time_ : 0;
    thresholdTween_ = juggler_.tween(static_cast<const void*>(this), duration);
    thresholdTween_
        ->fromTo({this, THRESHOLD, [this] { return picture_ ? picture_->maskThreshold() : 0.0; },
                  [this](double v) {
                      if (picture_) {
                          picture_->setMaskThreshold(v);
                      }
                  }},
                 0, 1)
        .ease(motion::Ease::Linear)
        .onComplete([this] { off(); });
    // Puts the first colour back at once, before the tween's first step.
    setProgress(0);
    progressTween_ = juggler_.tween(static_cast<const void*>(this), duration);
    progressTween_
        ->fromTo({this, PROGRESS, [this] { return progress_; }, [this](double v) { setProgress(v); }}, 0, 1)
        .ease(motion::Ease::Linear);
}

void AvatarProgressView::setProgress(double p) {
    progress_ = p;
    // The flag holds the alert to one per on(), though each later step is also past 0.7.
    if (p >= TIME_ALERT_PROGRESS && !alerted_) {
        alerted_ = true;
        events::Event alert(ON_PROGRESS_TIME_ALERT, true);
        dispatchEvent(alert);
    }
    if (picture_) {
        auto mix = [p](int shift) {
            const int first = channel(FIRST_PROGRESS_COLOR, shift),
                      last = channel(LAST_PROGRESS_COLOR, shift);
            // Mixes each channel by itself and cuts the fraction. At p = 0.5 red goes from 171 to
            // 249 and gives 210, green gives 113 and blue 42, so the tint is 0xD2712A.
            return unsigned(std::trunc(first + (last - first) * p));
        };
        picture_->setTint(qx::scene::Color::rgb((mix(16) << 16) | (mix(8) << 8) | mix(0)));
    }
}

void AvatarProgressView::off() {
    // Only detaches the ring; its picture and mask stay for the next setTarget(). Progress keeps
    // its last value.
    ring_.removeFromParent();
    stopTweens();
    sounds_.stopSound(TICK_SOUND);
    if (picture_) {
        picture_->setMaskThreshold(0);
    }
}

void AvatarProgressView::clearBg(qx::scene::Node*) {
    if (picture_) {
        auto& ring = ring_.get();
        // Removing the picture ends its use, so the pointer is cleared below and the next
        // setTarget() builds a new one.
        ring.removeChild(*picture_);
    }
    picture_ = nullptr;
    hasMask_ = false;
}

void AvatarProgressView::dispose() {
    // Runs first because it still resets the mask of the picture that clearBg() then removes.
    off();
    clearBg(nullptr);
}

void AvatarProgressView::stopTweens() {
    for (auto* tween : {&thresholdTween_, &progressTween_}) {
        if (*tween) {
            (*tween)->kill();
            // Emptied after the kill, so repeated calls find nothing to stop.
            tween->reset();
        }
    }
}

}  // namespace qx::table::scene
