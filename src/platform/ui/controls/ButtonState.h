#pragma once

#include <string_view>

namespace qx::ui {

// The touch states of a button; a toggle adds the selected forms.
enum class ButtonState {
    Up,
    Down,
    Hover,
    Disabled,
    UpAndSelected,
    DownAndSelected,
    HoverAndSelected,
    DisabledAndSelected,
};

constexpr bool isSelectedState(ButtonState s) {
    return s >= ButtonState::UpAndSelected;
}
// The state without its selected form.
constexpr ButtonState baseState(ButtonState s) {
    return isSelectedState(s) ? ButtonState(int(s) - 4) : s;
}
constexpr ButtonState withSelected(ButtonState s, bool selected) {
    return selected ? ButtonState(int(baseState(s)) + 4) : baseState(s);
}
// "up", "down", "hover", "disabled", "upAndSelected", ...
std::string_view stateName(ButtonState s);

}  // namespace qx::ui
