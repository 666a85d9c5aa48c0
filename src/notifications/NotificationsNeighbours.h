#pragma once

#include <sigc++/signal.h>

namespace qx::notifications {

// The device's screen, which the shell owns: the rows close their swipes when it turns.
class IScreenOrientation {
public:
    virtual ~IScreenOrientation() = default;
    // None: a screen that never turns.
    virtual sigc::signal<void()>* orientationChanged() = 0;
};

}  // namespace qx::notifications
