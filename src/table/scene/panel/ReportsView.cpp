/*
 * Shows reports in a scrolling list backed by one collection, which exists from the first
 * setReports or addReport until removeAllMessages. Rows come from a factory and look up their
 * drawing context through a callback, so context_ may be filled in after construction.
 */
#include "table/scene/panel/ReportsView.h"

#include <cmath>

#include "platform/ui/layout/Layout.h"
#include "table/scene/panel/ReportsViewListItemRenderer.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CustomList.h"

namespace qx::table::scene {

ReportsView::ReportsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    const double m = viewPadding();
    auto list = std::make_unique<theme::CustomList>();
    // The list's size takes in the strip of its scroll bar; its height does not follow the page's.
    list->setSize(std::trunc(width) - 2 * m - theme::CustomList::SCROLLER_THICKNESS,
                  theme::shp(LIST_HEIGHT_SHP) - m - theme::CustomList::SCROLLER_THICKNESS);
    list->setPosition(m / 2, m / 2);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Justify);
    layout->setGap(ROW_GAP);
    list->setLayout(std::move(layout));
    list->setIsSelectable(false);
    list_ = &addChild(std::move(list));
    // The factory and the row callback capture this, so the rows must not ask for their context
    // once the view is gone.
    list_->setItemRendererFactory([this]() -> std::unique_ptr<ui::IListItemRenderer> {
        auto row = std::make_unique<ReportsViewListItemRenderer>([this] { return context_.get(); });
        row->setWidth(list_->contentWidth());
        return row;
    });
}

ReportsView::~ReportsView() = default;

std::size_t ReportsView::reportCount() const {
    return collection_ ? collection_->length() : 0;
}

void ReportsView::setReports(const std::vector<ReportPtr>& reports) {
    collection_ = ui::ListCollection::of(reports);
    list_->setListCollection(collection_);
    // Validated before scrolling so that the end is worked out with the new rows in place. This
    // jumps there at once, while addReport glides over ADD_SCROLL_DURATION.
    list_->validate();
    list_->scrollToEnd();
}

void ReportsView::addReport(const ReportPtr& report) {
    // A first report may arrive without setReports, or after a removal, so an empty collection is
    // attached to the list first.
    if (!collection_) {
        collection_ = ui::ListCollection::of(std::vector<ReportPtr>{});
        list_->setListCollection(collection_);
    }
    collection_->addItem(report);
    list_->validate();
    list_->scrollToEnd(ADD_SCROLL_DURATION);
}

void ReportsView::removeAllMessages() {
    if (collection_) {
        collection_->removeAll();
    }
    // Dropping the collection makes reportCount return 0 and lets the next addReport start a fresh
    // one.
    collection_.reset();
    list_->setListCollection(nullptr);
}

}  // namespace qx::table::scene
