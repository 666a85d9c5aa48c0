#pragma once

#include <memory>

#include "platform/scene/Image.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

// A tab of the market's header: a toggle button with a registry of its own (the
// toggle buttons' one when the theme made none), a border line at its right edge and
// an icon picture fitted into half its size.
class MarketTopToggleButton : public ui::ToggleButton {
public:
    MarketTopToggleButton() = default;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    // Fitted into the tab's size, at its right edge.
    void setBorderLine(std::unique_ptr<scene::Node> line);
    scene::Node* borderLine() const { return borderLine_; }
    // Shown as the tab's icon, fitted into half its width and height.
    void setIconTexture(std::shared_ptr<scene::Texture> texture);

protected:
    void draw() override;

private:
    // True when the icon took another size.
    bool fitIcon();
    scene::Node* borderLine_ = nullptr;
    scene::Image* iconPicture_ = nullptr;
};

}  // namespace qx::theme
