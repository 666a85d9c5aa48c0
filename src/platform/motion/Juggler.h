#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/runtime/IRuntime.h"

namespace qx::motion {

// Advances tweens and delayed calls; one per stage, driven by the runtime's frames.
// Adding, removing, killing and even destroying the juggler from inside a callback
// is safe: what is added during an advance first moves on the next one, and
// removals are swept after the advance.
class Juggler {
public:
    Juggler();
    explicit Juggler(runtime::IRuntime& runtime);
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // A new tween, already added.
    std::shared_ptr<Tween> tween(const void* target, double durationSeconds);
    std::shared_ptr<DelayedCall> delayedCall(double delaySeconds, std::function<void()> callback,
                                             const void* target = nullptr);
    // Adds something made elsewhere (nothing when it is already here; moved from another juggler).
    void add(const std::shared_ptr<Animatable>& object);
    void remove(Animatable& object);
    // Starts a tween again at once, without its delay, from the start values of its
    // first run; its start and completion callbacks run again.
    void replay(const std::shared_ptr<Tween>& tween);

    void killTweensOf(const void* target);
    void killGroup(std::string_view group);
    void killAll();
    // Every running tween jumps to its end (callbacks run); delayed calls are dropped.
    void finishAll();
    bool hasTweensOf(const void* target) const;
    std::size_t size() const;

    void advance(double seconds);
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

private:
    friend class Tween;
    void detach(Animatable& object);
    void takeOver(Tween& starter);
    void sweep();

    std::vector<std::shared_ptr<Animatable>> objects_;
    int depth_ = 0;
    bool paused_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    sigc::connection frame_;
};

}  // namespace qx::motion
