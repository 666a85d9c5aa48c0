/*
 * Turns TweenVars into tweens on the juggler: make sets delay, ease and callbacks, then
 * forEachValue adds one property track per given value. Delayed calls go to the same juggler, and
 * a weak pointer to each is kept beside its key, so killDelayedCall can find them without
 * extending their life.
 */
#include "table/scene/animation/TweenFactory.h"

#include <algorithm>

#include "platform/motion/NodeProperties.h"

namespace qx::table::scene {
namespace {

// Each value given in vars, paired with the node property it drives.
template <class Fn>
void forEachValue(qx::scene::Node& node, const TweenVars& vars, Fn&& fn) {
    namespace p = motion::props;
    const std::pair<const std::optional<double>*, motion::Property (*)(qx::scene::Node&)> fields[] = {
        {&vars.x, p::x},           {&vars.y, p::y},
        {&vars.alpha, p::alpha},   {&vars.rotation, p::rotation},
        {&vars.scaleX, p::scaleX}, {&vars.scaleY, p::scaleY},
    };
    for (const auto& [value, property] : fields) {
        // Tests whether the optional is filled, not its number: an alpha of 0 is passed on, an
        // unset alpha is skipped.
        if (*value) {
            fn(property(node), **value);
        }
    }
}

}  // namespace

TweenHandle TweenFactory::make(qx::scene::Node& target, double duration, const TweenVars& vars) {
    auto tween = juggler_.tween(&target, duration);
    tween->delay(vars.delay).ease(vars.ease.value_or(motion::Ease::QuadOut));
    if (vars.onStart) {
        tween->onStart(vars.onStart);
    }
    if (vars.onComplete) {
        tween->onComplete(vars.onComplete);
    }
    return tween;
}

TweenHandle TweenFactory::tweenTo(qx::scene::Node& target, double duration, const TweenVars& vars) {
    auto tween = make(target, duration, vars);
    forEachValue(target, vars, [&](motion::Property p, double v) { tween->to(std::move(p), v); });
    return tween;
}

TweenHandle TweenFactory::fromTo(qx::scene::Node& target, double duration, const TweenVars& from,
                                 const TweenVars& to) {
    // Delay, ease and callbacks are read from to alone; those set in from have no effect.
    auto tween = make(target, duration, to);
    // A from value without a to value is applied and left there.
    forEachValue(target, from, [](motion::Property p, double v) { p.set(v); });
    forEachValue(target, to, [&](motion::Property p, double v) {
        // The from values already stand on the node, so reading it gives the start: from x 10 and
        // to x 50 run 10 to 50. A to value without a from value starts where the node is now.
        const double start = p.get();
        tween->fromTo(std::move(p), start, v);
    });
    return tween;
}

void TweenFactory::delayedCall(double delay, std::function<void()> callback, const void* key) {
    // Entries whose call no longer exists are dropped whenever a new one is added, which keeps the
    // list short.
    std::erase_if(calls_, [](const auto& entry) { return entry.second.expired(); });
    calls_.emplace_back(key, juggler_.delayedCall(delay, std::move(callback)));
}

void TweenFactory::killDelayedCall(const void* key) {
    // Taken out first: a killed call's owner may make new ones from here on.
    std::vector<std::shared_ptr<motion::DelayedCall>> doomed;
    // Entries under this key leave the list in any case, and the live ones are held by doomed
    // until killed. Under other keys only expired entries go.
    std::erase_if(calls_, [&](const auto& entry) {
        if (entry.first != key) {
            return entry.second.expired();
        }
        if (auto call = entry.second.lock()) {
            doomed.push_back(std::move(call));
        }
        return true;
    });
    for (const auto& call : doomed) {
        call->kill();
    }
}

void TweenFactory::replay(const TweenHandle& tween) {
    juggler_.replay(tween);
}

void TweenFactory::killTweensOf(const qx::scene::Node& target) {
    juggler_.killTweensOf(&target);
}

}  // namespace qx::table::scene
