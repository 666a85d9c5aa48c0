/*
 * Sets up the scrolling behaviour and keeps the bar's strip in step between the outer size and the
 * rows: the size setters add the strip, and the viewport pass takes it off the width again. The
 * scroll calls force a layout pass before they read a limit.
 */
#include "theme/controls/CustomList.h"

#include <algorithm>
#include <cmath>

namespace qx::theme {

CustomList::CustomList() {
    setScrollBarDisplayMode(ui::ScrollBarDisplayMode::Float);
    setHideScrollBarAnimationDuration(HIDE_SCROLLBAR_DURATION);
    setCustomVerticalScrollBarStyleName(SCROLLBAR_STYLE_NAME);
    setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
}

CustomList::~CustomList() = default;

void CustomList::setListCollection(std::shared_ptr<ui::ListCollection> collection) {
    setDataProvider(std::move(collection));
}

void CustomList::scrollToEnd(double animationDuration) {
    // Without this forced pass the maximum position could still be that of the rows before the
    // latest change.
    markStale(ui::Aspect::Size);
    validate();
    scrollToPosition(horizontalScrollPosition(), maxVerticalScrollPosition(), animationDuration);
}

void CustomList::scrollToBegin(double animationDuration) {
    markStale(ui::Aspect::Size);
    validate();
    scrollToPosition(horizontalScrollPosition(), minVerticalScrollPosition(), animationDuration);
    if (ui::IScrollBar* bar = verticalScrollBar()) {
        bar->setAlpha(0);
    }
}

// NaN, a width not set yet, is passed on as it is, because std::max(0.0, NaN) would turn it into
// 0. A width narrower than the strip becomes 0, and the height goes through unreduced.
void CustomList::refreshViewPortSize(double visibleWidth, double visibleHeight) {
    // The rows see contentWidth, so the bar's strip stays free of content (the list
    // measures its first row at the width it shows, stretching it otherwise).
    List::refreshViewPortSize(
        std::isnan(visibleWidth) ? visibleWidth : std::max(0.0, visibleWidth - SCROLLER_THICKNESS),
        visibleHeight);
}

void CustomList::setWidth(double w) {
    List::setWidth(w + SCROLLER_THICKNESS);
}

void CustomList::setHeight(double h) {
    List::setHeight(h + SCROLLER_THICKNESS);
}

std::shared_ptr<ui::VerticalLayout> rowsLayout(double gap) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setUseVirtualLayout(true);
    layout->setGap(gap);
    return layout;
}

}  // namespace qx::theme
