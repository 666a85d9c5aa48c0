#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <memory>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Touch.h"

namespace qx::scene {

class Node;

enum class GestureState { Possible, Began, Changed, Ended, Recognized, Failed, Cancelled };

// Recognises a gesture from the touches that reach a node (its own and those
// bubbling up from below it). Continuous gestures go Began, Changed..., Ended;
// discrete ones go straight to Recognized. After a gesture ends or fails it waits
// until every finger has lifted, then is Possible again.
class Gesture : public sigc::trackable {
public:
    Gesture(Node& target, runtime::IRuntime& runtime);
    virtual ~Gesture();
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    GestureState state() const { return state_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Abandons the gesture under way without a notice; its touches are ignored until they lift.
    void reset();

    // Centre of the tracked touches, in stage units.
    Point location() const;
    // Where the tracked touches began (their centre), in stage units.
    Point startLocation() const { return start_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    sigc::signal<void(Gesture&)>& began() { return began_; }
    sigc::signal<void(Gesture&)>& changed() { return changed_; }
    sigc::signal<void(Gesture&)>& ended() { return ended_; }
    sigc::signal<void(Gesture&)>& recognized() { return recognized_; }
    // After every touch that begins on the target has been handled.
    sigc::signal<void(Gesture&)>& touchBegan() { return touchBegan_; }

protected:
    virtual void touchesBegan(const Touch& touch) = 0;
    virtual void touchesMoved(const Touch& touch) = 0;
    virtual void touchesEnded(const Touch& touch) = 0;
    virtual void onReset() {}

    // Moves to a state and sends its notice; false when the gesture was reset meanwhile.
    bool setState(GestureState state);
    bool isActive() const { return state_ == GestureState::Began || state_ == GestureState::Changed; }
    const std::vector<Touch>& touches() const { return touches_; }
    runtime::IRuntime& runtime() { return runtime_; }

private:
    void handle(TouchEvent& event);

    runtime::IRuntime& runtime_;
    sigc::connection connection_;
    std::weak_ptr<void> targetAlive_;
    GestureState state_ = GestureState::Possible;
    bool enabled_ = true;
    bool ignoring_ = false;
    std::uint64_t generation_ = 0;
    std::vector<Touch> touches_;
    Point start_;
    sigc::signal<void(Gesture&)> began_, changed_, ended_, recognized_, touchBegan_;
};

}  // namespace qx::scene
