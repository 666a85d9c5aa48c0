#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/Quad.h"
#include "theme/popups/IPopup.h"

namespace qx::theme {

// The popup layer: the open popups, centred on the stage, and any full-screen view a
// feature puts here itself (the market screen). While it holds a popup, a half-dark
// overlay that takes touches lies directly below its topmost child; the overlay leaves
// when it would be alone. The overlay follows children that leave while the layer is
// on the stage, however they are taken out.
class ViewContainer : public scene::Container {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;

    ViewContainer();
    ~ViewContainer() override;

    // Centres the popup, moves the overlay to the top and adds the popup above it.
    // Throws std::invalid_argument for a popup that is not a scene object.
    void showPopup(std::unique_ptr<IPopup> popup);
    // Takes the popup off the layer: handed back, or disposed and destroyed (then
    // nullptr). Nothing when it is not a child of the layer.
    std::unique_ptr<IPopup> removePopup(IPopup& popup, bool dispose = false);

    scene::Quad& overlay() const { return *overlay_; }
    bool hasOverlay() const { return overlayOnLayer_; }

protected:
    void insertChild(std::unique_ptr<scene::Node> child, std::size_t index) override;

private:
    struct Watch;
    void arrived();
    void left();
    void layOut();
    void centre(scene::Node& child) const;
    void childLeft(scene::Node* child);
    void settleOverlay();

    scene::Quad* overlay_ = nullptr;
    std::unique_ptr<scene::Quad> spareOverlay_;  // while it is off the layer
    bool overlayOnLayer_ = false;
    int own_ = 0;  // inside a change of its own: child notices wait
    std::vector<std::unique_ptr<Watch>> watches_;
    sigc::connection added_, removed_, resized_;
};

}  // namespace qx::theme
