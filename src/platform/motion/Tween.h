#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/motion/Easing.h"

namespace qx::scene {
class Node;
}

namespace qx::motion {

class Juggler;

// A number on some object that tweens may drive. Two properties are the same
// when target and id match; a later tween that starts on it takes it over.
using PropertyId = std::uint32_t;
struct Property {
    const void* target = nullptr;
    PropertyId id = 0;
    std::function<double()> get;
    std::function<void(double)> set;
};

// Something the juggler advances: a tween or a delayed call. Keyed by target
// and group so that owners can kill what they started.
class Animatable {
public:
    virtual ~Animatable();
    const void* target() const { return target_; }
    const std::string& group() const { return group_; }
    bool isComplete() const { return state_ == State::Complete; }
    bool isKilled() const { return state_ == State::Killed; }
    Juggler* juggler() const { return juggler_; }
    // Made on a node: it waits while that node is away from the stage (see Juggler).
    bool isPausedOffStage() const { return offStage_; }
    // Stops where it is, without the completion callback.
    void kill();

protected:
    enum class State { Running, Complete, Killed };
    explicit Animatable(const void* target) : target_(target) {}
    // Moves to where it is after elapsedMicros of its own time (the juggler's run time
    // since it was added, without the time it waited off the stage). Positions come
    // from that total, never from frame times added up, so a run ends on its frame.
    virtual void advance(std::int64_t elapsedMicros) = 0;
    const void* target_;
    std::string group_;
    State state_ = State::Running;

private:
    friend class Juggler;
    Juggler* juggler_ = nullptr;
    std::int64_t origin_ = 0;      // the juggler's time at which its own time was 0
    std::int64_t kept_ = 0;        // its own time when it last left a juggler
    scene::Node* node_ = nullptr;  // the node whose stage presence drives it
    std::weak_ptr<void> nodeAlive_;
    bool offStage_ = false;
};

// Drives properties from start values to end values over a duration, after an
// optional delay, with easing, repeats (yoyo when reversing) and callbacks. A
// to() value starts from what the property holds when the tween starts moving;
// a fromTo() value is applied at once, during the delay too.
class Tween : public Animatable {
public:
    Tween(const void* target, double durationSeconds);

    Tween& to(Property property, double value);
    Tween& fromTo(Property property, double from, double to);
    Tween& delay(double seconds);
    // Extra runs after the first; -1 repeats for ever.
    Tween& repeat(int count);
    Tween& repeatDelay(double seconds);
    // Every other run goes backwards.
    Tween& reverse(bool yoyo = true);
    Tween& ease(Ease e);
    Tween& ease(EasingFunction fn);
    Tween& group(std::string name);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onRepeat(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    double duration() const { return duration_; }
    bool started() const { return started_; }
    // Eased progress of the current run, 0..1 (reversed runs count down).
    double progress() const { return lastRatio_; }
    // Jumps to the end values and completes (with the callback).
    void finish();
    bool drives(const void* target, PropertyId id) const;

protected:
    void advance(std::int64_t elapsedMicros) override;

private:
    friend class Juggler;
    struct Channel {
        Property property;
        double from = 0, to = 0;
        bool fromGiven = false;
        bool active = true;
    };
    void start();
    void apply(double ratio);
    void restart();
    // Gives up a property to a later tween; true when nothing is left to drive.
    bool release(const void* target, PropertyId id);
    static void call(const std::function<void()>& fn) {
        if (fn) {
            fn();
        }
    }

    std::vector<Channel> channels_;
    double duration_;
    double lastRatio_ = 0;
    // In whole microseconds; runStart_ is where the current run began, after the delay.
    std::int64_t durationMicros_, delayMicros_ = 0, repeatDelayMicros_ = 0, runStart_ = 0;
    int repeat_ = 0, repeated_ = 0;
    bool yoyo_ = false, reversed_ = false, started_ = false, recorded_ = false;
    EasingFunction ease_;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

// A callback after a delay, optionally repeated.
class DelayedCall : public Animatable {
public:
    DelayedCall(double delaySeconds, std::function<void()> callback, const void* target = nullptr);
    DelayedCall& repeat(int count);  // -1: for ever
    DelayedCall& group(std::string name);

protected:
    void advance(std::int64_t elapsedMicros) override;

private:
    std::int64_t delayMicros_;
    std::int64_t fired_ = 0;
    int repeat_ = 0;
    std::function<void()> callback_;
};

}  // namespace qx::motion
