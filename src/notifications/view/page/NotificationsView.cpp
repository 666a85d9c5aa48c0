/*
 * Lays out a vertical list of notification rows and binds it to a collection supplied from
 * outside. Rows are created by a factory that reads the services at that moment, so setServices()
 * belongs before addAll(). The view shares ownership of the collection to refresh it and to check
 * it for emptiness, until clear() unbinds it.
 */
#include "notifications/view/page/NotificationsView.h"

#include "notifications/view/page/NotificationViewListItemRenderer.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"

namespace qx::notifications {

NotificationsView::NotificationsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    // One unit is 3.2, so a row is 19.5 * 3.2 = 62.4 high and the gap between rows is 3.2.
    const double unit = 320.0 / 100;
    const double margin = VIEW_PADDING_SHP * unit;
    auto list = std::make_unique<theme::CustomList>();
    // One page margin left of the page and that much wider: with the inset each row
    // starts at the page's left edge.
    list->setPosition(-margin, 0);
    list->setSize(this->width() + margin, this->height());
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Left);
    // With the virtual layout, rows are made for the visible part and reused, so a row must cope
    // with changing notifications.
    layout->setUseVirtualLayout(true);
    layout->setGap(ROW_GAP_SHP * unit);
    layout->setPaddingLeft(margin);
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this, margin, unit] {
            // Rows created before the services are set get a default-constructed set instead.
            return std::make_unique<NotificationViewListItemRenderer>(
                services_ ? services_ : std::make_shared<NotificationViewServices>(),
                list_->contentWidth() - margin, ROW_HEIGHT_SHP * unit);
        },
        [] { return nullptr; }));
}

NotificationsView::~NotificationsView() = default;

void NotificationsView::addAll(const std::shared_ptr<ui::ListCollection>& collection) {
    list_->stopScrolling();
    collection_ = collection;
    list_->setListCollection(collection);
}

void NotificationsView::updateAll() {
    // Does nothing before the first addAll() and after clear().
    if (collection_) {
        collection_->updateAll();
    }
}

void NotificationsView::refreshEmpty(const std::string& text) {
    // The pointer is null while no collection is bound.
    checkEmptyContent(collection_.get(), text);
}

void NotificationsView::clear() {
    BaseView::clear();
    // The rows give their notifications back; the queue keeps them.
    list_->setListCollection(nullptr);
    // Dropped after the list is unbound; this gives up only the view's share of the collection.
    collection_.reset();
}

}  // namespace qx::notifications
