#pragma once

#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "table/scene/common/HeldNode.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/seat/IActiveIndexView.h"

namespace qx::resources {
class AssetUtil;
}

namespace qx::table::scene {

// What the ring is drawn with: the frame picture for a target size (the target plus
// the margin on each axis), the mask texture whose alpha ramp sets the order in which
// the frame drains, and the margin.
struct AvatarProgressArt {
    double margin = 0;
    std::function<std::unique_ptr<qx::scene::Image>(double width, double height)> ringPicture;
    std::function<std::shared_ptr<qx::scene::Texture>()> maskTexture;
};

// The art of the run's asset service: "avatarProgressBg" framing by its padding and the
// mask "avatarProgressMask".
AvatarProgressArt avatarProgressArt(const resources::AssetUtil& assets);

// A frame behind the active avatar that drains and turns from olive-yellow to
// orange-red over the turn time; announces "on_progress_time_alert" once at 70 %.
class AvatarProgressView final : public IActiveIndexView, public events::EventDispatcher {
public:
    static constexpr const char* ON_PROGRESS_TIME_ALERT = "on_progress_time_alert";
    static constexpr double TIME_ALERT_PROGRESS = 0.7;
    static constexpr unsigned FIRST_PROGRESS_COLOR = 0xABA537;
    static constexpr unsigned LAST_PROGRESS_COLOR = 0xF93D1E;
    static constexpr const char* TICK_SOUND = "Sound_TikTak";
    // The mask square's side in stage units (38 % of the 320-unit stage) and its turn.
    static constexpr double MASK_SIDE = 320 * 0.38;
    static constexpr double MASK_ROTATION = -0.6108652381980153;

    AvatarProgressView(AvatarProgressArt art, motion::Juggler& juggler, ISoundEffects& sounds);
    ~AvatarProgressView() override;

    AvatarProgressView& setTarget(qx::scene::Node& target) override;
    AvatarProgressView& setTime(double seconds) override;
    void on() override;
    void off() override;
    void clearBg(qx::scene::Node* target) override;
    void dispose();

    double progress() const { return progress_; }
    void setProgress(double p);
    double time() const { return time_; }
    // The ring node (its parent is the target's while it shows).
    const qx::scene::Container* ring() const { return ring_.peek(); }
    const qx::scene::Image* ringPicture() const { return picture_; }

private:
    void stopTweens();
    qx::scene::Node* maskPicture() const;

    AvatarProgressArt art_;
    motion::Juggler& juggler_;
    ISoundEffects& sounds_;
    HeldNode<qx::scene::Container> ring_;
    qx::scene::Image* picture_ = nullptr;
    bool hasMask_ = false;
    double time_ = 15;
    double progress_ = 0;
    bool alerted_ = false;
    std::shared_ptr<motion::Tween> thresholdTween_, progressTween_;
};

}  // namespace qx::table::scene
