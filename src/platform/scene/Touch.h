#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Geometry.h"

namespace qx::scene {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger (or the mouse) in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
    Point startPosition;
    std::int64_t startTimeMs = 0;
    std::int64_t timeMs = 0;
};

// A change of one touch, delivered to its target and then to each ancestor
// (bubbling) until a handler stops it.
class TouchEvent {
public:
    TouchEvent(const Touch& touch, const std::vector<Touch>& active, Node* target)
        : touch_(touch), active_(active), target_(target) {}

    const Touch& touch() const { return touch_; }
    // Every touch that is down on the stage, this one included while it lasts.
    const std::vector<Touch>& activeTouches() const { return active_; }
    Node* target() const { return target_; }
    Node* currentTarget() const { return current_; }
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    // Where the touch is, in a node's own space.
    Point location(const Node& space) const;

private:
    friend class Stage;
    const Touch& touch_;
    const std::vector<Touch>& active_;
    Node* target_;
    Node* current_ = nullptr;
    bool stopped_ = false;
};

}  // namespace qx::scene
