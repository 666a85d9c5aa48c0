#include "theme/controls/VipToggleButton.h"

namespace qx::theme {

const ui::StyleSlot& VipToggleButton::classStyleSlot() {
    static const ui::StyleSlot slot{"VipToggleButton", &ui::ToggleButton::classStyleSlot()};
    return slot;
}

}  // namespace qx::theme
