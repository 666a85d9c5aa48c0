#pragma once

#include <functional>

namespace qx::ui {
class Label;
class LayoutGroup;
class ToggleSwitch;
}  // namespace qx::ui

namespace qx::lobby {

// A settings page's row, width × height, appended to its column: the label at the left
// and the switch at the right, both centred vertically. `flipped` runs on every change
// of the switch, the page's own ones too: the page tells them apart.
ui::ToggleSwitch& addSwitchRow(ui::LayoutGroup& column, double width, double height, ui::Label*& label,
                               std::function<void()> flipped);

}  // namespace qx::lobby
