#pragma once

namespace qx::ui {

enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
enum class Direction { Horizontal, Vertical };
// Where a button's icon stands relative to its label.
enum class IconPosition { Top, Right, Bottom, Left, Manual };
// Where a pop-up opens relative to its origin.
enum class RelativePosition { Top, Right, Bottom, Left };

}  // namespace qx::ui
