#pragma once

#include <string>

namespace qx::scene {

// A key the stage passes on (the desktop window's keyboard); text typed comes apart
// as text events.
enum class Key { Other, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

struct KeyEvent {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
};

}  // namespace qx::scene
