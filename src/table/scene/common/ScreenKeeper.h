#pragma once

namespace qx::table::scene {

// Something that must go with a view of the screen: its logic, the control of its drawer.
class ScreenKeeper {
public:
    virtual ~ScreenKeeper() = default;
};

}  // namespace qx::table::scene
