#pragma once

#include <memory>

namespace qx::ui {
class LayoutGroup;
}  // namespace qx::ui

namespace qx::theme {

// A row of items centred vertically, or a column of items centred horizontally: what
// most popups' contents are built of.
std::unique_ptr<ui::LayoutGroup> makePopupRow(double gap);
std::unique_ptr<ui::LayoutGroup> makePopupColumn(double gap);

}  // namespace qx::theme
