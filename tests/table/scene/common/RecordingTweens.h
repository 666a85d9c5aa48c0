#pragma once

// The table's tween maker with a listener: told when each tween is made, when it starts
// moving and when it ends, and when each delayed call is made and when it fires. A
// tween killed before its end is told no end. Without a listener it only passes the
// calls on.

#include <functional>
#include <utility>

#include "table/scene/animation/ITweenFactory.h"

namespace qx::table::scene::testing {

class RecordingTweens final : public ITweenFactory {
public:
    enum class Step { Made, Starts, Ends, CallMade, CallFires };
    struct Notice {
        Step step;
        int id;  // one per tween or delayed call, from 1
        const qx::scene::Node* target = nullptr;
        // Made and CallMade: the tween's duration and delay, or the call's delay.
        double duration = 0;
        double delay = 0;
        const TweenVars* to = nullptr;  // Made: the target values
    };
    using Listener = std::function<void(const Notice&)>;

    explicit RecordingTweens(ITweenFactory& maker) : maker_(maker) {}

    void listen(Listener listener) { listener_ = std::move(listener); }

    TweenHandle tweenTo(qx::scene::Node& target, double duration, const TweenVars& vars) override {
        return listener_ ? maker_.tweenTo(target, duration, heard(target, duration, vars))
                         : maker_.tweenTo(target, duration, vars);
    }
    TweenHandle fromTo(qx::scene::Node& target, double duration, const TweenVars& from,
                       const TweenVars& to) override {
        return listener_ ? maker_.fromTo(target, duration, from, heard(target, duration, to))
                         : maker_.fromTo(target, duration, from, to);
    }
    void delayedCall(double delay, std::function<void()> callback, const void* key) override {
        if (!listener_) {
            maker_.delayedCall(delay, std::move(callback), key);
            return;
        }
        const int id = ++made_;
        tell({Step::CallMade, id, nullptr, 0, delay});
        maker_.delayedCall(
            delay,
            [this, id, callback = std::move(callback)] {
                tell({Step::CallFires, id, nullptr, 0});
                if (callback) {
                    callback();
                }
            },
            key);
    }
    void killDelayedCall(const void* key) override { maker_.killDelayedCall(key); }
    void replay(const TweenHandle& tween) override { maker_.replay(tween); }
    void killTweensOf(const qx::scene::Node& target) override { maker_.killTweensOf(target); }

private:
    void tell(const Notice& notice) const {
        if (listener_) {
            listener_(notice);
        }
    }
    TweenVars heard(qx::scene::Node& target, double duration, const TweenVars& vars) {
        const int id = ++made_;
        tell({Step::Made, id, &target, duration, vars.delay, &vars});
        TweenVars told = vars;
        told.onStart = [this, id, &target, started = vars.onStart] {
            tell({Step::Starts, id, &target});
            if (started) {
                started();
            }
        };
        told.onComplete = [this, id, &target, done = vars.onComplete] {
            tell({Step::Ends, id, &target});
            if (done) {
                done();
            }
        };
        return told;
    }

    ITweenFactory& maker_;
    Listener listener_;
    int made_ = 0;
};

}  // namespace qx::table::scene::testing
