/*
 * Measures scene nodes and places them in a single line, by anchors, in equal tiles or in wrapping
 * lines. A layout() call measures the items through itemSize, takes the view size from the
 * explicit bounds or else from the content, then sets positions offset by bounds.x and bounds.y.
 * Setters emit changed_, which makes a listening group lay out again. The scrolling queries
 * visibleIndices and scrollPositionForIndex look at no nodes: they compute from the typical item
 * size, so they agree with layout() only while the items have that size.
 */
#include "platform/ui/layout/Layout.h"

#include <algorithm>

#include "platform/ui/Control.h"

namespace qx::ui {

namespace {

// An item's size before the layout sizes it (a control measures itself).
scene::Point itemSize(scene::Node& n) {
    // A control's actual size is current only after validate(). The scale counts by its absolute
    // value, so a mirrored control with scaleX -1 still takes up a positive width.
    if (auto* c = dynamic_cast<Control*>(&n)) {
        c->validate();
        return {c->actualWidth() * std::abs(c->scaleX()), c->actualHeight() * std::abs(c->scaleY())};
    }
    return {n.width(), n.height()};
}

// Gives nullptr for a plain node, a control without layout data, or data of another type. Data
// made for a vertical layout is therefore ignored by a horizontal one.
template <class Data>
const Data* dataOf(const scene::Node& n) {
    if (const auto* c = dynamic_cast<const Control*>(&n)) {
        return dynamic_cast<const Data*>(c->layoutData().get());
    }
    return nullptr;
}

double orIfNan(double v, double fallback) {
    return std::isnan(v) ? fallback : v;
}

}  // namespace

// For layouts that are not virtual: the whole range, whatever the scroll position.
std::pair<std::size_t, std::size_t> ILayout::visibleIndices(std::size_t count, double, double, double,
                                                            double) const {
    return {0, count};
}

scene::Point ILayout::scrollPositionForIndex(std::size_t, std::size_t, double, double) const {
    return {0, 0};
}

// Emits only on a real change, so setting the same value again costs no new layout pass.
void LinearLayout::set(double& field, double v) {
    if (field != v) {
        field = v;
        changed_.emit();
    }
}

void LinearLayout::setGap(double gap) {
    set(gap_, gap);
}
// Goes through the four side setters, so changed_ is emitted once for each side that differs, up
// to four times.
void LinearLayout::setPadding(double p) {
    setPaddingTop(p), setPaddingRight(p), setPaddingBottom(p), setPaddingLeft(p);
}
void LinearLayout::setPaddingTop(double p) {
    set(padding_[0], p);
}
void LinearLayout::setPaddingRight(double p) {
    set(padding_[1], p);
}
void LinearLayout::setPaddingBottom(double p) {
    set(padding_[2], p);
}
void LinearLayout::setPaddingLeft(double p) {
    set(padding_[3], p);
}

void LinearLayout::setHorizontalAlign(HorizontalAlign a) {
    if (a != hAlign_) {
        hAlign_ = a;
        changed_.emit();
    }
}

void LinearLayout::setVerticalAlign(VerticalAlign a) {
    if (a != vAlign_) {
        vAlign_ = a;
        changed_.emit();
    }
}

void LinearLayout::setUseVirtualLayout(bool v) {
    if (v != virtual_) {
        virtual_ = v;
        changed_.emit();
    }
}

// Both sizes are stored before the one signal, so a listener does not see a new width with an old
// height.
void LinearLayout::setTypicalItemSize(double w, double h) {
    if (w != typicalWidth_ || h != typicalHeight_) {
        typicalWidth_ = w;
        typicalHeight_ = h;
        changed_.emit();
    }
}

// Works in axis terms (length along the direction, cross over it) so that one body serves rows and
// columns. The order matters: cross sizes, fixed lengths, percent lengths, then positions, as each
// step needs the results of those before it. lengths and crosses run parallel to items, null
// entries included.
LayoutResult LinearLayout::layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) {
    const bool horizontal = direction_ == Direction::Horizontal;
    // padding_ is stored top, right, bottom, left, so a row starts at index 3 and ends at index 1,
    // while a column starts at 0 and ends at 2.
    const double padStart = horizontal ? padding_[3] : padding_[0];
    const double padEnd = horizontal ? padding_[1] : padding_[2];
    const double padCrossStart = horizontal ? padding_[0] : padding_[3];
    const double padCrossEnd = horizontal ? padding_[2] : padding_[1];
    const double explicitLength = horizontal ? bounds.explicitWidth : bounds.explicitHeight;
    const double explicitCross = horizontal ? bounds.explicitHeight : bounds.explicitWidth;
    const double typicalLength = horizontal ? typicalWidth_ : typicalHeight_;
    const double typicalCross = horizontal ? typicalHeight_ : typicalWidth_;

    // The item's percent along the axis or across it. NaN, when there is no matching data or no
    // value set, means the item keeps its own size.
    auto percentOf = [&](const scene::Node& n, bool along) {
        if (horizontal) {
            const auto* d = dataOf<HorizontalLayoutData>(n);
            return d ? (along ? d->percentWidth : d->percentHeight) : NAN;
        }
        const auto* d = dataOf<VerticalLayoutData>(n);
        return d ? (along ? d->percentHeight : d->percentWidth) : NAN;
    };
    auto setLength = [&](scene::Node& n, double v) { horizontal ? n.setWidth(v) : n.setHeight(v); };
    auto setCross = [&](scene::Node& n, double v) { horizontal ? n.setHeight(v) : n.setWidth(v); };

    // Cross sizes given by the layout first: items then measure along the axis.
    const bool justify = horizontal ? vAlign_ == VerticalAlign::Justify : hAlign_ == HorizontalAlign::Justify;
    // NaN when the cross size is still to be found from the items. Then neither justify nor a
    // cross percent is applied, as there is nothing to take a share of.
    const double crossRoom = isSet(explicitCross) ? explicitCross - padCrossStart - padCrossEnd : NAN;
    for (scene::Node* n : items) {
        if (!n) {
            continue;
        }
        const double pc = percentOf(*n, false);
        // Justify wins over an item's own percent, which is capped at 100. With a cross size of
        // 200 and padding of 10 on both sides the room is 180, so an item at 50 percent gets 90.
        if (justify && isSet(crossRoom)) {
            setCross(*n, crossRoom);
        } else if (isSet(pc) && isSet(crossRoom)) {
            setCross(*n, crossRoom * std::min(pc, 100.0) / 100);
        }
    }

    // Lengths: fixed items first, then percent items share what is left.
    std::vector<double> lengths(items.size(), 0), crosses(items.size(), 0);
    double fixedTotal = 0, percentTotal = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        scene::Node* n = items[i];
        // An item that is not made holds its place at the typical size, so the total and the
        // positions after it stay put.
        if (!n) {
            lengths[i] = typicalLength;
            crosses[i] = typicalCross;
            fixedTotal += typicalLength;
            continue;
        }
        const double pl = percentOf(*n, true);
        // A percent needs a known length to share. Without one the item falls through and is
        // measured like a fixed one. Otherwise its length stays 0 until the next pass.
        if (isSet(pl) && isSet(explicitLength)) {
            percentTotal += pl;
            continue;
        }
        const scene::Point s = itemSize(*n);
        lengths[i] = horizontal ? s.x : s.y;
        crosses[i] = horizontal ? s.y : s.x;
        fixedTotal += lengths[i];
    }
    // The empty case is apart because size() - 1 is unsigned and would wrap around to a huge
    // count.
    const double gaps = items.empty() ? 0 : gap_ * double(items.size() - 1);
    if (percentTotal > 0) {
        // Percents are shares of what fixed items, gaps and padding leave, and are scaled down
        // when they add up to more than 100. With 300 left, items at 50 and 100 percent get a
        // scale of 100 / 150 and so lengths 100 and 200. At 25 and 25 they get 75 each, and the
        // rest stays empty. Fixed items that overflow leave a room of 0, not a negative one.
        const double room = std::max(0.0, explicitLength - padStart - padEnd - gaps - fixedTotal);
        const double scale = percentTotal > 100 ? 100 / percentTotal : 1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            scene::Node* n = items[i];
            if (!n) {
                continue;
            }
            const double pl = percentOf(*n, true);
            if (isSet(pl)) {
                lengths[i] = room * pl * scale / 100;
                setLength(*n, lengths[i]);
                // Measured again after the length is set, because a control's cross size may
                // depend on its length.
                const scene::Point s = itemSize(*n);
                crosses[i] = horizontal ? s.y : s.x;
            }
        }
    }
    double total = padStart + padEnd + gaps;
    double maxCross = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        total += lengths[i];
        maxCross = std::max(maxCross, crosses[i]);
    }
    LayoutResult r;
    // Only the length is held to the minimum and maximum here; a cross size taken from the items
    // is returned as it is. std::clamp needs a minimum that is not above the maximum.
    const double length = isSet(explicitLength)
                              ? explicitLength
                              : std::clamp(total, horizontal ? bounds.minWidth : bounds.minHeight,
                                           horizontal ? bounds.maxWidth : bounds.maxHeight);
    const double cross = isSet(explicitCross) ? explicitCross : maxCross + padCrossStart + padCrossEnd;

    // Alignment along the axis when the content is shorter than the view.
    double pos = padStart;
    // total already holds the padding, so length - total is the free space: with 300 and 200,
    // centring shifts by 50 and end alignment by 100. Content that fills or overflows the view
    // begins at the start padding whatever the alignment. Justify has no effect along the axis.
    if (total < length) {
        const bool center =
            horizontal ? hAlign_ == HorizontalAlign::Center : vAlign_ == VerticalAlign::Middle;
        const bool end = horizontal ? hAlign_ == HorizontalAlign::Right : vAlign_ == VerticalAlign::Bottom;
        pos += center ? (length - total) / 2 : end ? length - total : 0;
    }
    const double innerCross = cross - padCrossStart - padCrossEnd;
    for (std::size_t i = 0; i < items.size(); ++i) {
        scene::Node* n = items[i];
        if (n) {
            double c = padCrossStart;
            const double itemCross = crosses[i];
            const bool center =
                horizontal ? vAlign_ == VerticalAlign::Middle : hAlign_ == HorizontalAlign::Center;
            const bool end =
                horizontal ? vAlign_ == VerticalAlign::Bottom : hAlign_ == HorizontalAlign::Right;
            // With 100 inside the padding and an item of 40, centring adds 30 and end alignment
            // 60. An item larger than the inner space gets a negative offset and sticks out.
            // Justify adds nothing, since such items were stretched earlier where the room was
            // known.
            c += center ? (innerCross - itemCross) / 2 : end ? innerCross - itemCross : 0;
            if (horizontal) {
                n->setPosition(bounds.x + pos, bounds.y + c);
            } else {
                n->setPosition(bounds.x + c, bounds.y + pos);
            }
        }
        // Outside the null check on purpose: an item that is not made still moves the following
        // ones along.
        pos += lengths[i] + gap_;
    }
    // Content is reported at least as long as the view, so the scrollable distance, content minus
    // view, does not go below 0.
    r.contentWidth = horizontal ? std::max(total, length) : cross;
    r.contentHeight = horizontal ? cross : std::max(total, length);
    r.viewPortWidth = horizontal ? length : cross;
    r.viewPortHeight = horizontal ? cross : length;
    return r;
}

std::pair<std::size_t, std::size_t> LinearLayout::visibleIndices(std::size_t count, double scrollX,
                                                                 double scrollY, double width,
                                                                 double height) const {
    const bool horizontal = direction_ == Direction::Horizontal;
    const double step = (horizontal ? typicalWidth_ : typicalHeight_) + gap_;
    // A step of 0 or less cannot tell items apart and would break the divisions below, so the
    // whole range counts as visible.
    if (!virtual_ || step <= 0) {
        return {0, count};
    }
    const double start = (horizontal ? scrollX : scrollY) - (horizontal ? padding_[3] : padding_[0]);
    const double view = horizontal ? width : height;
    // The first index rounds down and the last rounds up, so partly visible items are included.
    // With a step of 50, no padding, a scroll of 120 and a view of 200, 2.4 becomes 2 and 6.4
    // becomes 7: items 2 to 6.
    const double firstF = std::floor(std::max(0.0, start) / step);
    const double lastF = std::ceil(std::max(0.0, start + view) / step);
    // The cap at count is applied while still a double, because converting a value too large for
    // size_t is undefined.
    const auto first = static_cast<std::size_t>(std::min<double>(firstF, double(count)));
    // Taking the larger of the two keeps first <= last, even for a negative view size.
    const auto last = static_cast<std::size_t>(std::min<double>(std::max(lastF, firstF), double(count)));
    return {first, last};
}

scene::Point LinearLayout::scrollPositionForIndex(std::size_t index, std::size_t, double, double) const {
    const bool horizontal = direction_ == Direction::Horizontal;
    const double step = (horizontal ? typicalWidth_ : typicalHeight_) + gap_;
    // Start padding is left out, so it stays visible before the item: with padding 10 and a step
    // of 50, item 3 stands at 160 and the scroll position is 150. The result is not limited to the
    // end of the content.
    const double pos = double(index) * step;
    return horizontal ? scene::Point{pos, 0} : scene::Point{0, pos};
}

// Two passes: the first finds the group's size, the second resizes and places the items against
// it. Null items are skipped in both.
LayoutResult AnchorLayout::layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) {
    // Measure the group from the items that do not depend on its size.
    double w = 0, h = 0;
    for (scene::Node* n : items) {
        if (!n) {
            continue;
        }
        const auto* d = dataOf<AnchorLayoutData>(*n);
        const scene::Point s = itemSize(*n);
        // An item with data counts with its own size plus its set edge distances: left 10, width
        // 50 and right 20 ask for 80. An item without data counts from where it stands, though the
        // second pass will not move it.
        const double left = d ? orIfNan(d->left, 0) : n->x();
        const double top = d ? orIfNan(d->top, 0) : n->y();
        w = std::max(w, left + s.x + (d ? orIfNan(d->right, 0) : 0));
        h = std::max(h, top + s.y + (d ? orIfNan(d->bottom, 0) : 0));
    }
    const double width =
        isSet(bounds.explicitWidth) ? bounds.explicitWidth : std::clamp(w, bounds.minWidth, bounds.maxWidth);
    const double height = isSet(bounds.explicitHeight) ? bounds.explicitHeight
                                                       : std::clamp(h, bounds.minHeight, bounds.maxHeight);
    for (scene::Node* n : items) {
        if (!n) {
            continue;
        }
        const auto* d = dataOf<AnchorLayoutData>(*n);
        if (!d) {
            continue;
        }
        // A percent size wins over stretching between two opposite edges, and is not capped at
        // 100. With a width of 300, left 10 and right 20 stretch the item to 270; edges that leave
        // no room give 0.
        if (isSet(d->percentWidth)) {
            n->setWidth(width * d->percentWidth / 100);
        } else if (isSet(d->left) && isSet(d->right)) {
            n->setWidth(std::max(0.0, width - d->left - d->right));
        }
        if (isSet(d->percentHeight)) {
            n->setHeight(height * d->percentHeight / 100);
        } else if (isSet(d->top) && isSet(d->bottom)) {
            n->setHeight(std::max(0.0, height - d->top - d->bottom));
        }
        // Measured after the resizing, since right, bottom and centre anchors need the final size.
        const scene::Point s = itemSize(*n);
        // Starts from the present position relative to the bounds, so an axis without an anchor
        // gets the same value back when bounds.x or bounds.y is added again.
        double x = n->x() - bounds.x, y = n->y() - bounds.y;
        // The left edge wins over the right, and both win over the centre. In a width of 300, an
        // item of 60 with right 20 goes to 220; with a horizontalCenter of 5 alone it goes to 125.
        // The vertical axis follows the same order.
        if (isSet(d->left)) {
            x = d->left;
        } else if (isSet(d->right)) {
            x = width - d->right - s.x;
        } else if (isSet(d->horizontalCenter)) {
            x = (width - s.x) / 2 + d->horizontalCenter;
        }
        if (isSet(d->top)) {
            y = d->top;
        } else if (isSet(d->bottom)) {
            y = height - d->bottom - s.y;
        } else if (isSet(d->verticalCenter)) {
            y = (height - s.y) / 2 + d->verticalCenter;
        }
        n->setPosition(bounds.x + x, bounds.y + y);
    }
    LayoutResult r;
    r.contentWidth = r.viewPortWidth = width;
    r.contentHeight = r.viewPortHeight = height;
    return r;
}

// The setters of this class emit even when the value is unchanged.
void TiledRowsLayout::setGap(double horizontal, double vertical) {
    hGap_ = horizontal;
    vGap_ = vertical;
    changed_.emit();
}

void TiledRowsLayout::setPadding(double p) {
    padding_ = p;
    changed_.emit();
}

// Above 0 fixes the column count; 0 or less lets columnsIn fit as many as the width holds.
void TiledRowsLayout::setRequestedColumnCount(int columns) {
    columns_ = columns;
    changed_.emit();
}

void TiledRowsLayout::setUseVirtualLayout(bool v) {
    virtual_ = v;
    changed_.emit();
}

void TiledRowsLayout::setTypicalItemSize(double w, double h) {
    typicalW_ = w;
    typicalH_ = h;
    changed_.emit();
}

// Gives at least 1, which the callers rely on when they divide by it. Layout and the scrolling
// queries all use it, so they agree on the rows as long as they pass the same width and tile
// width.
int TiledRowsLayout::columnsIn(double room, double tileW, std::size_t count) const {
    if (columns_ > 0) {
        return columns_;
    }
    // Without a limit on the width, everything goes in one row. Otherwise one gap is added to the
    // room because n tiles have only n - 1 gaps: a room of 320 with padding 10, gap 10 and tiles
    // of 90 gives 310 / 100, so 3 columns.
    return std::isinf(room) || std::isnan(room) || tileW <= 0
               ? static_cast<int>(std::max<std::size_t>(1, count))
               : std::max(1, static_cast<int>((room - 2 * padding_ + hGap_) / (tileW + hGap_)));
}

LayoutResult TiledRowsLayout::layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) {
    // A virtual layout starts from the typical size, so tiles do not shrink when the items made so
    // far are smaller or there are none.
    double tileW = isVirtual() ? typicalW_ : 0, tileH = isVirtual() ? typicalH_ : 0;
    for (scene::Node* n : items) {
        if (n) {
            const scene::Point s = itemSize(*n);
            tileW = std::max(tileW, s.x);
            tileH = std::max(tileH, s.y);
        }
    }
    const double room = isSet(bounds.explicitWidth)   ? bounds.explicitWidth
                        : std::isinf(bounds.maxWidth) ? INFINITY
                                                      : bounds.maxWidth;
    const int columns = columnsIn(room, tileW, items.size());
    // Rounds up so that a partly filled row counts: 7 items in 3 columns make 3 rows.
    const int rows = items.empty() ? 0 : static_cast<int>((items.size() + columns - 1) / columns);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (scene::Node* n = items[i]) {
            // The index fixes the cell, so a null item leaves its cell empty: in 3 columns, item 4
            // is in column 1 of row 1. Items keep their own size and are centred in the tile.
            const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            const scene::Point s = itemSize(*n);
            n->setPosition(bounds.x + padding_ + col * (tileW + hGap_) + (tileW - s.x) / 2,
                           bounds.y + padding_ + row * (tileH + vGap_) + (tileH - s.y) / 2);
        }
    }
    // Fewer items than columns take only the width they use. The max with 0 below keeps an empty
    // group from subtracting a gap.
    const int usedColumns = std::min<int>(columns, static_cast<int>(items.size()));
    LayoutResult r;
    r.contentWidth = 2 * padding_ + usedColumns * tileW + std::max(0, usedColumns - 1) * hGap_;
    r.contentHeight = 2 * padding_ + rows * tileH + std::max(0, rows - 1) * vGap_;
    r.viewPortWidth = isSet(bounds.explicitWidth) ? bounds.explicitWidth : r.contentWidth;
    r.viewPortHeight = isSet(bounds.explicitHeight) ? bounds.explicitHeight : r.contentHeight;
    return r;
}

// Works in whole rows, then turns them into item indices. With 3 columns, a row step of 100, no
// padding, a scroll of 250 and a height of 300, rows 2 up to 6 show, which gives the range 6 to
// 18.
std::pair<std::size_t, std::size_t> TiledRowsLayout::visibleIndices(std::size_t count, double, double scrollY,
                                                                    double width, double height) const {
    if (!isVirtual()) {
        return {0, count};
    }
    const auto columns = static_cast<std::size_t>(columnsIn(width, typicalW_, count));
    const double step = typicalH_ + vGap_;
    const double start = scrollY - padding_;
    const double firstRow = std::floor(std::max(0.0, start) / step);
    const double lastRow = std::max(firstRow, std::ceil(std::max(0.0, start + height) / step));
    // Capped at count because the last row may be only partly filled.
    const auto first = std::min<double>(firstRow * double(columns), double(count));
    const auto last = std::min<double>(lastRow * double(columns), double(count));
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

// Items of one row share a scroll position. The top padding is left out, so it stays visible above
// the row.
scene::Point TiledRowsLayout::scrollPositionForIndex(std::size_t index, std::size_t count, double width,
                                                     double) const {
    const auto columns = static_cast<std::size_t>(columnsIn(width, typicalW_, count));
    return {0, double(index / columns) * (typicalH_ + vGap_)};
}

void FlowLayout::setGap(double horizontal, double vertical) {
    hGap_ = horizontal;
    vGap_ = vertical;
    changed_.emit();
}

void FlowLayout::setPadding(double p) {
    padding_ = p;
    changed_.emit();
}

void FlowLayout::setHorizontalAlign(HorizontalAlign a) {
    hAlign_ = a;
    changed_.emit();
}

// Fills lines greedily first and places them afterwards, since aligning a line needs its finished
// width and centring an item needs the line's height. Null items are skipped and take no space.
LayoutResult FlowLayout::layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) {
    const double room = isSet(bounds.explicitWidth) ? bounds.explicitWidth : bounds.maxWidth;
    struct Line {
        std::vector<std::pair<scene::Node*, scene::Point>> items;
        double width = 0, height = 0;
    };
    // Begins with one empty line so that back() is valid. With no items it has height 0, and the
    // content height comes out as twice the padding.
    std::vector<Line> lines(1);
    for (scene::Node* n : items) {
        if (!n) {
            continue;
        }
        const scene::Point s = itemSize(*n);
        Line* line = &lines.back();
        const double needed = line->items.empty() ? s.x : line->width + hGap_ + s.x;
        // Only a line that already holds something can wrap, so an item wider than the room gets a
        // line of its own. With room 200, padding 10 and gap 5, two items of 80 need 185 and fit;
        // a third would need 270 and wraps.
        if (!line->items.empty() && needed + 2 * padding_ > room) {
            lines.emplace_back();
            line = &lines.back();
        }
        line->width = line->items.empty() ? s.x : line->width + hGap_ + s.x;
        line->height = std::max(line->height, s.y);
        line->items.emplace_back(n, s);
    }
    double maxLine = 0, y = padding_;
    for (const auto& line : lines) {
        maxLine = std::max(maxLine, line.width);
    }
    // Without an explicit width the view shrinks to the longest line, even when the lines wrapped
    // at a larger maximum.
    const double width = isSet(bounds.explicitWidth) ? bounds.explicitWidth : maxLine + 2 * padding_;
    for (const auto& line : lines) {
        double x = padding_;
        const double inner = width - 2 * padding_;
        x += hAlign_ == HorizontalAlign::Center  ? (inner - line.width) / 2
             : hAlign_ == HorizontalAlign::Right ? inner - line.width
                                                 : 0;
        for (const auto& [n, s] : line.items) {
            n->setPosition(bounds.x + x, bounds.y + y + (line.height - s.y) / 2);
            x += s.x + hGap_;
        }
        y += line.height + vGap_;
    }
    LayoutResult r;
    r.contentWidth = r.viewPortWidth = width;
    // The loop leaves y one gap below the last line, so that gap is taken off again.
    r.contentHeight = y - vGap_ + padding_;
    r.viewPortHeight = isSet(bounds.explicitHeight) ? bounds.explicitHeight : r.contentHeight;
    return r;
}

}  // namespace qx::ui
