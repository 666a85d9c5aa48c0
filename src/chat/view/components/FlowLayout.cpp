/*
 * Places items in wrapping rows in two passes. The first measures the items and gathers them into
 * rows, kept as index ranges with a width and a height; the second sets the positions. They are
 * apart because right alignment and the common bottom line need a row's final width and height.
 * The setters emit changed_ to report that an earlier result no longer holds.
 */
#include "chat/view/components/FlowLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Control.h"

namespace qx::chat {

namespace {

// A control is validated first so that its size is current. The scale counts by its absolute
// value, since a control mirrored with -1 still takes up room.
scene::Point itemSize(scene::Node& n) {
    if (auto* c = dynamic_cast<ui::Control*>(&n)) {
        c->validate();
        return {c->actualWidth() * std::abs(c->scaleX()), c->actualHeight() * std::abs(c->scaleY())};
    }
    return {n.width(), n.height()};
}

// Holds the items from first up to, but not including, end; both are equal while the row is still
// empty.
struct Row {
    std::size_t first = 0, end = 0;
    double width = 0, height = 0;
};

}  // namespace

void FlowLayout::setGap(double gap) {
    // Both gaps are tested: after setGap(2) and setVerticalGap(5), another setGap(2) still has to
    // bring the vertical one back.
    if (gap != gap_ || gap != verticalGap_) {
        gap_ = gap;
        verticalGap_ = gap;
        changed_.emit();
    }
}

void FlowLayout::setVerticalGap(double gap) {
    if (gap != verticalGap_) {
        verticalGap_ = gap;
        changed_.emit();
    }
}

// Emits at each call, even when no value differs.
void FlowLayout::setPadding(double left, double top, double right, double bottom) {
    padLeft_ = left;
    padTop_ = top;
    padRight_ = right;
    padBottom_ = bottom;
    changed_.emit();
}

void FlowLayout::setAlign(Align align) {
    if (align != align_) {
        align_ = align;
        changed_.emit();
    }
}

ui::LayoutResult FlowLayout::layout(std::span<scene::Node* const> items, const ui::ViewPortBounds& bounds) {
    const double room =
        (!std::isnan(bounds.explicitWidth) ? bounds.explicitWidth : bounds.maxWidth) - padLeft_ - padRight_;
    std::vector<scene::Point> sizes;
    sizes.reserve(items.size());
    std::vector<Row> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        sizes.push_back(items[i] ? itemSize(*items[i]) : scene::Point{0, 0});
        const scene::Point s = sizes.back();
        // With room 100 and gap 2, items of 60 and 30 make a row of 92; a third of 20 would make
        // it 114 and opens a new row. A row that fills the room exactly does not wrap.
        if (rows.empty() || (rows.back().end > rows.back().first && rows.back().width + gap_ + s.x > room)) {
            rows.push_back({i, i, 0, 0});
        }
        Row& row = rows.back();
        row.width += (row.end > row.first ? gap_ : 0) + s.x;
        row.height = std::max(row.height, s.y);
        row.end = i + 1;
    }
    double contentWidth = 0;
    for (const Row& row : rows) {
        contentWidth = std::max(contentWidth, row.width);
    }
    // Without an explicit width the widest row sets it, so under Right that row starts at the left
    // padding.
    const double width =
        !std::isnan(bounds.explicitWidth) ? bounds.explicitWidth : contentWidth + padLeft_ + padRight_;
    double y = bounds.y + padTop_;
    for (const Row& row : rows) {
        double x =
            bounds.x + padLeft_ + (align_ == Align::Right ? width - padLeft_ - padRight_ - row.width : 0);
        for (std::size_t i = row.first; i < row.end; ++i) {
            if (items[i]) {
                // In a row 30 high, an item 20 high starts 10 below the row's top.
                items[i]->setPosition(x, y + row.height - sizes[i].y);
            }
            // A null entry is not placed but still takes its gap, just as it was counted in the
            // row's width.
            x += sizes[i].x + gap_;
        }
        y += row.height + verticalGap_;
    }
    ui::LayoutResult r;
    r.contentWidth = contentWidth + padLeft_ + padRight_;
    // After the last row y stands one vertical gap too far, which is taken off; without rows the
    // height is the padding alone.
    r.contentHeight = (rows.empty() ? y : y - verticalGap_) - bounds.y + padBottom_;
    r.viewPortWidth = width;
    r.viewPortHeight = !std::isnan(bounds.explicitHeight) ? bounds.explicitHeight : r.contentHeight;
    return r;
}

}  // namespace qx::chat
