#pragma once

#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

// A day tab of the VIP page: a toggle button with a registry of its own (the toggle
// buttons' one when the theme made none).
class VipToggleButton : public ui::ToggleButton {
public:
    VipToggleButton() = default;
    static const ui::StyleSlot& classStyleSlot();
    const ui::StyleSlot& styleSlot() const override { return classStyleSlot(); }
};

}  // namespace qx::theme
