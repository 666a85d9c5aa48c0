#pragma once

#include <memory>

#include "notifications/view/NotificationViewServices.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BaseView.h"

namespace qx::theme {
class CustomList;
}

namespace qx::notifications {

// The first page of both informers: the queue's shown notifications, newest on top,
// each in a row that a sideways swipe dismisses; a text when there are none.
class NotificationsView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "notifications.caption";
    static constexpr const char* EMPTY_KEY = "popups.notification.noMessages";
    static constexpr double ROW_HEIGHT_SHP = 19.5;
    static constexpr double ROW_GAP_SHP = 1;

    NotificationsView(double width, double height, EventData data);
    ~NotificationsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<NotificationsView, BaseView>();
    }

    void setServices(std::shared_ptr<const NotificationViewServices> services) {
        services_ = std::move(services);
    }
    // Binds the list to the collection itself (stops a scroll first).
    void addAll(const std::shared_ptr<ui::ListCollection>& collection);
    // Every bound row commits its notification again.
    void updateAll();
    void refreshEmpty(const std::string& text);
    theme::CustomList& list() const { return *list_; }
    void clear() override;

private:
    std::shared_ptr<const NotificationViewServices> services_;
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
};

}  // namespace qx::notifications
