#pragma once

#include <memory>

#include "notifications/view/page/NotificationsView.h"
#include "platform/inject/Mediator.h"

namespace qx::notifications {

// Binds the page to the queue's list each time it shows and keeps its empty text.
class NotificationsViewMediator final : public inject::ViewMediator<NotificationsView> {
public:
    explicit NotificationsViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    void refreshEmpty();
    std::shared_ptr<const NotificationViewServices> services_;
};

}  // namespace qx::notifications
