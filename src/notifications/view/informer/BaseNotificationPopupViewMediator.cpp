#include "notifications/view/informer/BaseNotificationPopupViewMediator.h"

#include "chat/model/ChatEvent.h"
#include "chat/view/privateChat/PrivateChatView.h"
#include "chat/view/tableChat/ChatView.h"
#include "core/events/IQXEventDispatcher.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/service/NotificationService.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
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
