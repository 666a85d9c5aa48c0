#pragma once

#include <string>

namespace qx::scene {
class Container;
}

namespace qx::app {

// What the shell asks of the popup manager: where popups open, one popup by its view
// class, and closing every popup (the sign-out).
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual void setRoot(scene::Container& root) = 0;
    virtual void showPopup(const std::string& viewClass) = 0;
    virtual void closeAllPopups() = 0;
};

}  // namespace qx::app
