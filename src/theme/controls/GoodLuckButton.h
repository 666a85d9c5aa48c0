#pragma once

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"

namespace qx::theme {

// The play button of the mini-games: styles only from its own registry; padding 3, a
// light picture and a tiled grid over its skin, half transparent while disabled.
class GoodLuckButton : public ui::Button {
public:
    static constexpr const char* LIGHT_TEXTURE = "good_luck_light";
    static constexpr const char* GRID_TEXTURE = "button_grid";
    static constexpr double DISABLED_ALPHA = 0.5;
    static constexpr double PADDING = 3;

    // The pictures come from the main set (the manager's error when one is missing).
    explicit GoodLuckButton(const ui::IAssetManager& mainAssets);
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const scene::Node* light() const { return light_; }
    const scene::Node* grid() const { return grid_; }

protected:
    void draw() override;

private:
    scene::Image* grid_ = nullptr;
    scene::Image* light_ = nullptr;
};

}  // namespace qx::theme
