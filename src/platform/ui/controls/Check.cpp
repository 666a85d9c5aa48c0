/*
 * Style slots for the two toggles, and the tap rule of the radio.
 */
#include "platform/ui/controls/Check.h"

namespace qx::ui {

Check::Check() = default;

const StyleSlot& Check::classStyleSlot() {
    static const StyleSlot slot{"Check"};
    return slot;
}

Radio::Radio() = default;

const StyleSlot& Radio::classStyleSlot() {
    static const StyleSlot slot{"Radio"};
    return slot;
}

void Radio::trigger() {
    // Taken first, as selecting may run listeners that destroy this radio; the base call is then
    // skipped.
    const auto alive = lifetime();
    if (!isSelected()) {
        setSelected(true);
    }
    if (!alive.expired()) {
        Button::trigger();
    }
}

}  // namespace qx::ui
