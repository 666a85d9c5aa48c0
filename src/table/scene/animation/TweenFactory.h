/*
 * Implements ITweenFactory over one juggler, held by reference, which must outlive the factory.
 * Tweens are handed to the caller and not recorded here; delayed calls are, so that they can be
 * cancelled by key.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/motion/Juggler.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/common/SingleInstance.h"

namespace qx::table::scene {

// The tween maker of the table over the stage's juggler.
class TweenFactory final : public ITweenFactory, public SingleInstance<TweenFactory> {
public:
    explicit TweenFactory(motion::Juggler& juggler) : juggler_(juggler) {}

    TweenHandle tweenTo(qx::scene::Node& target, double duration, const TweenVars& vars) override;
    TweenHandle fromTo(qx::scene::Node& target, double duration, const TweenVars& from,
                       const TweenVars& to) override;
    void delayedCall(double delay, std::function<void()> callback, const void* key) override;
    void killDelayedCall(const void* key) override;
    void replay(const TweenHandle& tween) override;
    void killTweensOf(const qx::scene::Node& target) override;

private:
    TweenHandle make(qx::scene::Node& target, double duration, const TweenVars& vars);

    motion::Juggler& juggler_;
    // A key may stand in several entries, and killDelayedCall takes them all. It is only compared,
    // never dereferenced.
    std::vector<std::pair<const void*, std::weak_ptr<motion::DelayedCall>>> calls_;
};

}  // namespace qx::table::scene
