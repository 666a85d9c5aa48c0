#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/runtime/IRuntime.h"

namespace qx::motion {

// Advances tweens and delayed calls; one per stage, driven by the runtime's frames.
// It keeps its own clock in whole microseconds: the time it has run (the runtime's
// frame times, none while paused). Each tween and call is placed by its own time on
// that clock, so a 20 s run is at 0.5 after 10 s and ends on the frame of 20 s
// whatever the frame lengths were.
// Adding, removing, killing and even destroying the juggler from inside a callback
// is safe: what is added during an advance first moves on the next one, and
// removals are swept after the advance.
//
// Tweens and delayed calls made on a scene node follow the node: when it leaves the
// stage, those it has pause where they are, and go on when it comes back; when it is
// destroyed they are dropped without another call. (One made while its node is off
// the stage runs, so a view can be prepared before it is shown.)
class Juggler {
public:
    Juggler();
    explicit Juggler(runtime::IRuntime& runtime);
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // A new tween, already added.
    std::shared_ptr<Tween> tween(const void* target, double durationSeconds);
    std::shared_ptr<Tween> tween(scene::Node* target, double durationSeconds);
    std::shared_ptr<DelayedCall> delayedCall(double delaySeconds, std::function<void()> callback,
                                             const void* target = nullptr);
    std::shared_ptr<DelayedCall> delayedCall(double delaySeconds, std::function<void()> callback,
                                             scene::Node* target);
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
    // The stage notices of one node that has tweens here.
    struct NodeWatch {
        NodeWatch() = default;
        NodeWatch(const NodeWatch&) = delete;
        NodeWatch& operator=(const NodeWatch&) = delete;
        ~NodeWatch() {
            added.disconnect();
            removed.disconnect();
            destroying.disconnect();
        }
        std::size_t users = 0;
        sigc::connection added, removed, destroying;
    };

    void bindToNode(Animatable& object, scene::Node* node);
    void unbind(Animatable& object);
    void setOffStage(const scene::Node* node, bool offStage);
    void dropTweensOfNode(const scene::Node* node);
    // Kills and takes out everything which picks; the one loop behind every kill.
    void kill(const std::function<bool(const Animatable&)>& which);
    static void markKilled(Animatable& object);
    void detach(Animatable& object);
    void takeOver(Tween& starter);
    void sweep();
    void advanceMicros(std::int64_t micros);

    std::vector<std::shared_ptr<Animatable>> objects_;
    std::unordered_map<const scene::Node*, NodeWatch> watches_;
    int depth_ = 0;
    std::int64_t now_ = 0;
    bool paused_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    sigc::connection frame_;
};

}  // namespace qx::motion
