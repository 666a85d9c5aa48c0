#pragma once

#include "platform/scene/Gesture.h"

namespace qx::scene {

// A quick press and release that stays within a slop.
class TapGesture : public Gesture {
public:
    TapGesture(Node& target, runtime::IRuntime& runtime) : Gesture(target, runtime) {}
    int numTouchesRequired = 1;
    double slop = 8;  // stage units
    std::int64_t maxDurationMs = 1000;

protected:
    void touchesBegan(const Touch&) override;
    void touchesMoved(const Touch&) override;
    void touchesEnded(const Touch&) override;
    void onReset() override { reachedCount_ = false; }

private:
    bool reachedCount_ = false;
};

// Fingers held still for a duration; then Began, Changed while they move, Ended when they lift.
class LongPressGesture : public Gesture {
public:
    LongPressGesture(Node& target, runtime::IRuntime& runtime) : Gesture(target, runtime) {}
    int numTouchesRequired = 1;
    std::int64_t minPressDurationMs = 500;
    double slop = 8;  // movement allowed before it begins

protected:
    void touchesBegan(const Touch&) override;
    void touchesMoved(const Touch&) override;
    void touchesEnded(const Touch&) override;
    void onReset() override { timer_.clear(); }

private:
    runtime::ScopedTimer timer_;
};

// Fingers that move past a slop (along an axis, if one is set); Changed with every move.
class PanGesture : public Gesture {
public:
    enum class Direction { Any, Vertical, Horizontal };
    PanGesture(Node& target, runtime::IRuntime& runtime) : Gesture(target, runtime) {}
    int minTouches = 1;
    int maxTouches = 10;
    double slop = 5;  // stage units
    Direction direction = Direction::Any;
    // Movement since the last notice, in stage units.
    Point delta() const { return delta_; }
    // location() - startLocation().
    Point offset() const { return location() - startLocation(); }

protected:
    void touchesBegan(const Touch&) override;
    void touchesMoved(const Touch&) override;
    void touchesEnded(const Touch&) override;

private:
    Point last_;
    Point delta_;
};

// A quick flick in a direction: far and fast enough within a time.
class SwipeGesture : public Gesture {
public:
    enum Direction : unsigned {
        Right = 1,
        Left = 2,
        Up = 4,
        Down = 8,
        Horizontal = 3,
        Vertical = 12,
        Any = 15
    };
    SwipeGesture(Node& target, runtime::IRuntime& runtime) : Gesture(target, runtime) {}
    unsigned directions = Any;
    double minOffset = 25;     // stage units
    double minVelocity = 0.3;  // stage units per millisecond
    std::int64_t maxDurationMs = 500;
    int numTouchesRequired = 1;
    // The direction recognised last.
    Direction recognizedDirection() const { return recognized_; }

protected:
    void touchesBegan(const Touch&) override;
    void touchesMoved(const Touch&) override;
    void touchesEnded(const Touch&) override;

private:
    Direction recognized_ = Right;
};

}  // namespace qx::scene
