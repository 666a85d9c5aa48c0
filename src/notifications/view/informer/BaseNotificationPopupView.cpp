#include "notifications/view/informer/BaseNotificationPopupView.h"

#include "chat/model/ChatEvent.h"
#include "chat/view/privateChat/PrivateChatView.h"
#include "chat/view/tableChat/ChatView.h"
#include "core/events/IQXEventDispatcher.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/service/NotificationService.h"
#include "notifications/view/page/NotificationsView.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "table/scene/panel/ReportsView.h"
#include "theme/popups/BaseSidePanel.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"

namespace qx::notifications {

namespace {

const theme::PageClass& pageOf(const std::string& type) {
    if (type == InformerPage::NOTIFICATIONS) {
        return theme::PageClass::of<NotificationsView>();
    }
    if (type == InformerPage::CHAT) {
        return theme::PageClass::of<chat::ChatView>();
    }
    if (type == InformerPage::REPORTS) {
        return theme::PageClass::of<table::scene::ReportsView>();
    }
    return theme::PageClass::of<chat::PrivateChatView>();
}

}  // namespace

BaseNotificationPopupView::BaseNotificationPopupView(const theme::PopupEnvironment& environment,
                                                     const std::vector<Tab>& tabs)
    : PopupMultiView(environment), tabs_(tabs) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    addSidePanel(true);
    std::vector<theme::TabItem> items;
    for (const Tab& tab : tabs_) {
        items.push_back({.type = tab.type,
                         .styleName = tab.style,
                         .titleLocaleTag = tab.title,
                         .clazz = &pageOf(tab.type)});
    }
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection(std::move(items)));
    const double side = environment.shp(MARKER_SHP);
    std::shared_ptr<scene::Texture> letter;
    if (environment.assets) {
        try {
            letter = environment.assets->getTexture(MARKER);
        } catch (const std::exception&) {
        }
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        auto marker = std::make_unique<scene::Image>(letter);
        marker->setWidth(side);
        marker->setHeight(side);
        marker->setTouchable(false);
        marker->setVisible(false);
        markers_[tabs_[i].type] = &addChild(std::move(marker));
    }
}

void BaseNotificationPopupView::layoutMarkers() {
    auto* panel = sidePanel();
    auto* bar = panel ? panel->tabBar() : nullptr;
    if (!bar) {
        return;
    }
    bar->validate();
    // Each marker in the lower right corner of its own tab: the bar may be wider than
    // its tabs, so its edge is no measure.
    const double side = environment().shp(MARKER_SHP);
    const double inset = environment().shp(MARKER_INSET_SHP);
    for (std::size_t i = 0; i < tabs_.size() && i < bar->numTabs(); ++i) {
        const auto* tab = bar->tabAt(i);
        const auto corner = globalToLocal(tab->localToGlobal({tab->width(), tab->height()}));
        markers_[tabs_[i].type]->setPosition(corner.x - side - inset, corner.y - side - inset);
    }
}

void BaseNotificationPopupView::draw() {
    PopupMultiView::draw();
    // The side panel places its bar in its own pass, after ours: lay it out first.
    if (auto* panel = sidePanel()) {
        panel->validate();
    }
    layoutMarkers();
}

void BaseNotificationPopupView::showMarker(const std::string& type) {
    if (auto it = markers_.find(type); it != markers_.end()) {
        layoutMarkers();
        it->second->setVisible(true);
    }
}

void BaseNotificationPopupView::hideMarker(const std::string& type) {
    if (auto it = markers_.find(type); it != markers_.end()) {
        it->second->setVisible(false);
    }
}

bool BaseNotificationPopupView::isMarkerShown(const std::string& type) const {
    const auto it = markers_.find(type);
    return it != markers_.end() && it->second->visible();
}

const scene::Node* BaseNotificationPopupView::marker(const std::string& type) const {
    const auto it = markers_.find(type);
    return it != markers_.end() ? it->second : nullptr;
}

}  // namespace qx::notifications
