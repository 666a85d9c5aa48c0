#pragma once

namespace qx::scene {
class Node;
}

namespace qx::table::scene {

// The turn timer around the active player's avatar.
class IActiveIndexView {
public:
    virtual ~IActiveIndexView() = default;

    // Behind the target, framing it (not started).
    virtual IActiveIndexView& setTarget(qx::scene::Node& target) = 0;
    // Whole seconds: a fraction is cut.
    virtual IActiveIndexView& setTime(double seconds) = 0;
    virtual void on() = 0;
    virtual void off() = 0;
    // The next setTarget makes its pictures afresh at the target's size.
    virtual void clearBg(qx::scene::Node* target) = 0;
};

}  // namespace qx::table::scene
