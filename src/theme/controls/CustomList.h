#pragma once

#include <memory>

#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "theme/ThemeConstants.h"

namespace qx::theme {

// The program's list: a thin vertical bar floating over the content that fades out, no
// horizontal scrolling, and a size that keeps a strip for the bar: width and height are
// the owner's values plus SCROLLER_THICKNESS, contentWidth and contentHeight give the
// owner's values back. Rows are made contentWidth wide.
class CustomList : public ui::List {
public:
    static constexpr double HIDE_SCROLLBAR_DURATION = 2;
    static constexpr double SCROLLER_THICKNESS = shp(2.5);
    static constexpr const char* SCROLLBAR_STYLE_NAME =
        "theme_style_name_simple_vertical_scrollbar_custom_list";

    CustomList();
    ~CustomList() override;

    // Stops a scroll under way and shows the collection (nullptr empties the list).
    void setListCollection(std::shared_ptr<ui::ListCollection> collection);

    // Measures the rows added just before, then scrolls to the last vertical position.
    void scrollToEnd(double animationDuration = 0);
    // To the first vertical position; the bar stays hidden until the next scroll.
    void scrollToBegin(double animationDuration = 0);

    void setWidth(double w) override;
    void setHeight(double h) override;
    double contentWidth() const { return actualWidth() - SCROLLER_THICKNESS; }
    double contentHeight() const { return actualHeight() - SCROLLER_THICKNESS; }

protected:
    void refreshViewPortSize(double visibleWidth, double visibleHeight) override;
};

// The layout of a list of rows as wide as the list, one below the other gap apart; rows
// are made only for the ones in view and reused as the list scrolls.
std::shared_ptr<ui::VerticalLayout> rowsLayout(double gap);

}  // namespace qx::theme
