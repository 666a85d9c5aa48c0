#pragma once

namespace qx::theme {

// The full-screen market, which puts itself on the popup layer without the popup
// manager; what the popup framework needs of it.
class IMarketScreen {
public:
    virtual ~IMarketScreen() = default;
    // Takes the screen off its layer (it is kept for its next showing).
    virtual void close() = 0;
    virtual bool isShowed() const = 0;
};

}  // namespace qx::theme
