/*
 * Turns a button state into its text name through one switch, plain states first and then their
 * selected forms.
 */
#include "platform/ui/controls/ButtonState.h"

namespace qx::ui {

std::string_view stateName(ButtonState s) {
    switch (s) {
        case ButtonState::Up:
            return "up";
        case ButtonState::Down:
            return "down";
        case ButtonState::Hover:
            return "hover";
        case ButtonState::Disabled:
            return "disabled";
        case ButtonState::UpAndSelected:
            return "upAndSelected";
        case ButtonState::DownAndSelected:
            return "downAndSelected";
        case ButtonState::HoverAndSelected:
            return "hoverAndSelected";
        case ButtonState::DisabledAndSelected:
            return "disabledAndSelected";
    }
    // Reached just by a value that is no enumerator, such as one cast from an int; it then reads
    // as "up".
    return "up";
}

}  // namespace qx::ui
