#pragma once

#include <string>

#include "platform/ui/layout/Layout.h"

namespace qx::chat {

// Items left to right in rows that wrap at the group's width (else its maximum
// width), a gap between items and between rows, the items of a row on one bottom
// line, the rows against the left or the right edge. The first item of a row is
// placed even when it is wider than the row.
class FlowLayout final : public ui::ILayout {
public:
    enum class Align { Left, Right };

    // Both gaps, between the items of a row and between rows.
    void setGap(double gap);
    double gap() const { return gap_; }
    void setVerticalGap(double gap);
    double verticalGap() const { return verticalGap_; }
    void setPadding(double left, double top, double right, double bottom);
    void setAlign(Align align);
    Align align() const { return align_; }

    ui::LayoutResult layout(std::span<scene::Node* const> items, const ui::ViewPortBounds& bounds) override;

private:
    double gap_ = 2;
    double verticalGap_ = 2;
    double padLeft_ = 0, padTop_ = 0, padRight_ = 0, padBottom_ = 0;
    Align align_ = Align::Left;
};

}  // namespace qx::chat
