#include "notifications/view/informer/InformerPopups.h"

#include "chat/service/ChatEvent.h"
#include "chat/view/privatechat/PrivateChatView.h"
#include "chat/view/table/ChatView.h"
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

const BaseNotificationPopupView::Tab kNotifications{
    InformerPage::NOTIFICATIONS, "popups.onGameInformer.notifications.caption",
    "theme_style_name_tabbutton_on_game_partition_notifications"};
const BaseNotificationPopupView::Tab kChat{InformerPage::CHAT, "popups.onGameInformer.chat.caption",
                                           "theme_style_name_tabbutton_on_game_partition_chat"};
const BaseNotificationPopupView::Tab kReports{InformerPage::REPORTS, "popups.onGameInformer.reports.caption",
                                              "theme_style_name_tabbutton_on_game_partition_reports"};
const BaseNotificationPopupView::Tab kPrivateChat{
    InformerPage::PRIVATE_CHAT, "popups.onGameInformer.privatechat.caption",
    "theme_style_name_tabbutton_on_game_partition_private_chat"};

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

PopupNotificationView::PopupNotificationView(const theme::PopupEnvironment& environment)
    : BaseNotificationPopupView(environment, {kNotifications, kPrivateChat}) {}

std::optional<std::string>& PopupOnGameInformerView::lastOpenPage() {
    static std::optional<std::string> page;
    return page;
}

PopupOnGameInformerView::PopupOnGameInformerView(const theme::PopupEnvironment& environment)
    : BaseNotificationPopupView(environment, {kNotifications, kChat, kReports, kPrivateChat}) {}

BaseNotificationPopupViewMediator::BaseNotificationPopupViewMediator(inject::Injector& injector)
    : ViewMediator(injector), services_(injector.getInstance<NotificationViewServices>()) {}

bool BaseNotificationPopupViewMediator::isTable() const {
    return dynamic_cast<PopupOnGameInformerView*>(&view()) != nullptr;
}

void BaseNotificationPopupViewMediator::initialize() {
    for (const auto& tab : view().tabs()) {
        const std::string type = tab.type;
        addViewListener(view(), type, [this, type](events::Event&) { show(type, {}); });
    }
    addViewListener(view(), theme::HeaderPanel::CLOSE, [this](events::Event&) {
        if (auto popups = injector().tryGetInstance<theme::PopupManager>()) {
            popups->closePopup(&view());
        }
    });
    addContextListener(NotificationEvent::ADDED_NEW_NOTIFICATION,
                       [this](events::Event&) { refreshNotificationsMarker(); });
    addContextListener(NotificationEvent::REMOVE_NOTIFICATION,
                       [this](events::Event&) { refreshNotificationsMarker(); });
    addContextListener(chat::ChatEvent::ON_NEW_MESSAGE, [this](events::Event&) {
        if (current_ != InformerPage::CHAT) {
            view().showMarker(InformerPage::CHAT);
        }
    });
    addContextListener(chat::ChatEvent::ON_NEW_PRIVATE_MESSAGE, [this](events::Event&) {
        if (current_ != InformerPage::PRIVATE_CHAT) {
            view().showMarker(InformerPage::PRIVATE_CHAT);
        }
    });
    addContextListener(chat::ChatEvent::CHAT_MESSAGES_VIEWED,
                       [this](events::Event&) { view().hideMarker(InformerPage::CHAT); });
    addContextListener(chat::ChatEvent::PRIVATE_CHAT_MESSAGES_VIEWED,
                       [this](events::Event&) { view().hideMarker(InformerPage::PRIVATE_CHAT); });
    refreshNotificationsMarker();

    const auto* data = view().data().get<InformerPopupData>();
    const std::string page =
        data && data->openPage && !data->openPage->empty() ? *data->openPage : InformerPage::NOTIFICATIONS;
    show(page, view().data());
}

void BaseNotificationPopupViewMediator::show(const std::string& type, EventData data) {
    // The private chat page reads its topic from the chat's own record.
    if (const auto* opening = data.get<InformerPopupData>(); opening && type == InformerPage::PRIVATE_CHAT) {
        data = EventData(chat::PrivateChatPageData{opening->openPage.value_or(type), opening->topicId});
    }
    view().showViewByType(type, std::move(data));
    current_ = type;
    if (isTable()) {
        PopupOnGameInformerView::lastOpenPage() = type;
    }
}

void BaseNotificationPopupViewMediator::refreshNotificationsMarker() {
    if (services_->queue && services_->queue->count() > 0) {
        view().showMarker(InformerPage::NOTIFICATIONS);
    } else {
        view().hideMarker(InformerPage::NOTIFICATIONS);
    }
}

}  // namespace qx::notifications
