#pragma once

#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

// The chips-or-coins toggle of the mini-games: styles only from its own registry; a
// light picture over its skin, a check mark while selected, its icon fitted into its
// size, and half transparent while disabled.
class MiniGamesToggleButton : public ui::ToggleButton {
public:
    static constexpr const char* LIGHT_TEXTURE = "good_luck_light";
    static constexpr const char* CHECK_MARK_TEXTURE = "mini_game_check_mark";
    static constexpr double DISABLED_ALPHA = 0.5;

    // The pictures come from the main set (the manager's error when one is missing).
    explicit MiniGamesToggleButton(const ui::IAssetManager& mainAssets);
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const scene::Node* light() const { return light_; }
    const scene::Node* checkMark() const { return checkMark_; }

protected:
    void draw() override;

private:
    scene::Image* light_ = nullptr;
    scene::Image* checkMark_ = nullptr;
};

}  // namespace qx::theme
