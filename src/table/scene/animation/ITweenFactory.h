#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/motion/Easing.h"
#include "platform/motion/Tween.h"

namespace qx::scene {
class Node;
}

namespace qx::table::scene {

// What a tween animates on a node, and how. Unset values are left alone.
struct TweenVars {
    std::optional<double> x, y, alpha, rotation, scaleX, scaleY;
    double delay = 0;
    // The quadratic ease-out when unset.
    std::optional<motion::Ease> ease;
    // When the tween starts moving, after its delay.
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

using TweenHandle = std::shared_ptr<motion::Tween>;

// The one way the table's animations start tweens and delayed calls.
class ITweenFactory {
public:
    virtual ~ITweenFactory() = default;

    // From the values the target has when the tween starts (after its delay).
    virtual TweenHandle tweenTo(qx::scene::Node& target, double duration, const TweenVars& vars) = 0;
    // The from values apply at once, during the delay too.
    virtual TweenHandle fromTo(qx::scene::Node& target, double duration, const TweenVars& from,
                               const TweenVars& to) = 0;
    // Calls are cancelled by the key they were made with.
    virtual void delayedCall(double delay, std::function<void()> callback, const void* key) = 0;
    virtual void killDelayedCall(const void* key) = 0;
    // Again at once, without the delay, from the first run's start values, callbacks again.
    virtual void replay(const TweenHandle& tween) = 0;
    virtual void killTweensOf(const qx::scene::Node& target) = 0;
};

}  // namespace qx::table::scene
