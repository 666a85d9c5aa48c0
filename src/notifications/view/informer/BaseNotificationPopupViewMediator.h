#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "notifications/view/NotificationViewServices.h"
#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "platform/inject/Mediator.h"

namespace qx::notifications {

// Both informers: the opening page, the tabs, the close button and the markers.
class BaseNotificationPopupViewMediator final : public inject::ViewMediator<BaseNotificationPopupView> {
public:
    explicit BaseNotificationPopupViewMediator(inject::Injector& injector);
    void initialize() override;
    const std::string& currentPage() const { return current_; }

private:
    void show(const std::string& type, EventData data);
    void refreshNotificationsMarker();
    bool isTable() const;

    std::shared_ptr<const NotificationViewServices> services_;
    std::string current_;
};

}  // namespace qx::notifications
