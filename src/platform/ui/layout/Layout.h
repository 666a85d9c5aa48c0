#pragma once

#include <sigc++/signal.h>

#include <cmath>
#include <span>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/ui/layout/Align.h"

namespace qx::ui {

// What a control tells its parent's layout about itself.
struct LayoutData {
    virtual ~LayoutData() = default;
};
// A share of the space along (and across) a horizontal or vertical layout, in percent.
struct HorizontalLayoutData : LayoutData {
    double percentWidth = NAN, percentHeight = NAN;
};
struct VerticalLayoutData : LayoutData {
    double percentWidth = NAN, percentHeight = NAN;
};
// Edges and centres relative to the group's (NaN: not anchored); a set percent size
// wins over the item's own.
struct AnchorLayoutData : LayoutData {
    double top = NAN, right = NAN, bottom = NAN, left = NAN;
    double horizontalCenter = NAN, verticalCenter = NAN;
    double percentWidth = NAN, percentHeight = NAN;
};

// The space a layout places items in.
struct ViewPortBounds {
    double x = 0, y = 0;
    double scrollX = 0, scrollY = 0;
    double explicitWidth = NAN, explicitHeight = NAN;
    double minWidth = 0, minHeight = 0;
    double maxWidth = INFINITY, maxHeight = INFINITY;
};
struct LayoutResult {
    double contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
    double viewPortWidth = 0, viewPortHeight = 0;
};

// Positions and sizes items. Items are the group's children, in order; a virtual
// layout may be given nullptr for an item that is not made (it counts at the typical
// item size).
class ILayout {
public:
    virtual ~ILayout() = default;
    virtual LayoutResult layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) = 0;

    virtual bool isVirtual() const { return false; }
    // The items [first, last) that show in a view of that size at that scroll position.
    virtual std::pair<std::size_t, std::size_t> visibleIndices(std::size_t count, double scrollX,
                                                               double scrollY, double width,
                                                               double height) const;
    // The scroll position that shows the item at the view's start.
    virtual scene::Point scrollPositionForIndex(std::size_t index, std::size_t count, double width,
                                                double height) const;
    // Sent when a setting changed (the group lays out again).
    sigc::signal<void()>& changed() { return changed_; }

protected:
    sigc::signal<void()> changed_;
};

// Items in a row or a column, with a gap, padding and alignment. Virtual when
// useVirtualLayout: items that are not made take the typical item size.
class LinearLayout : public ILayout {
public:
    explicit LinearLayout(Direction direction) : direction_(direction) {}
    Direction direction() const { return direction_; }
    void setGap(double gap);
    double gap() const { return gap_; }
    void setPadding(double p);
    void setPaddingTop(double p);
    void setPaddingRight(double p);
    void setPaddingBottom(double p);
    void setPaddingLeft(double p);
    void setHorizontalAlign(HorizontalAlign a);
    void setVerticalAlign(VerticalAlign a);
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    VerticalAlign verticalAlign() const { return vAlign_; }
    void setUseVirtualLayout(bool v);
    bool useVirtualLayout() const { return virtual_; }
    void setTypicalItemSize(double w, double h);
    // Items of a size set in percent share what the others leave.
    LayoutResult layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) override;

    bool isVirtual() const override { return virtual_; }
    std::pair<std::size_t, std::size_t> visibleIndices(std::size_t count, double scrollX, double scrollY,
                                                       double width, double height) const override;
    scene::Point scrollPositionForIndex(std::size_t index, std::size_t count, double width,
                                        double height) const override;

private:
    void set(double& field, double v);
    Direction direction_;
    double gap_ = 0;
    double padding_[4] = {0, 0, 0, 0};  // top right bottom left
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
    VerticalAlign vAlign_ = VerticalAlign::Top;
    bool virtual_ = false;
    double typicalWidth_ = 0, typicalHeight_ = 0;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Direction::Horizontal) {}
};
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Direction::Vertical) {}
};

// Items anchored to the group's edges or centre (AnchorLayoutData); items without
// data keep their position.
class AnchorLayout : public ILayout {
public:
    LayoutResult layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) override;
};

// Items in rows of equal tiles (the largest item's size), left to right, wrapping.
class TiledRowsLayout : public ILayout {
public:
    void setGap(double horizontal, double vertical);
    void setPadding(double p);
    void setRequestedColumnCount(int columns);
    // Virtual: only the rows in view are made; the others count at the typical tile size.
    void setUseVirtualLayout(bool v);
    void setTypicalItemSize(double w, double h);
    LayoutResult layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) override;

    bool isVirtual() const override { return virtual_ && typicalW_ > 0 && typicalH_ > 0; }
    std::pair<std::size_t, std::size_t> visibleIndices(std::size_t count, double scrollX, double scrollY,
                                                       double width, double height) const override;
    scene::Point scrollPositionForIndex(std::size_t index, std::size_t count, double width,
                                        double height) const override;

private:
    int columnsIn(double room, double tileW, std::size_t count) const;
    double hGap_ = 0, vGap_ = 0, padding_ = 0;
    int columns_ = 0;
    bool virtual_ = false;
    double typicalW_ = 0, typicalH_ = 0;
};

// Items in lines left to right, each item at its own size, wrapping at the width.
class FlowLayout : public ILayout {
public:
    void setGap(double horizontal, double vertical);
    void setPadding(double p);
    void setHorizontalAlign(HorizontalAlign a);
    LayoutResult layout(std::span<scene::Node* const> items, const ViewPortBounds& bounds) override;

private:
    double hGap_ = 0, vGap_ = 0, padding_ = 0;
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
};

}  // namespace qx::ui
