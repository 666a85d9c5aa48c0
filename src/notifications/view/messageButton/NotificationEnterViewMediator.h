#pragma once

#include <memory>
#include <optional>
#include <string>

#include "notifications/view/NotificationViewServices.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "platform/inject/Mediator.h"

namespace qx::notifications {

// One per message button: releases the held notifications when it starts, keeps the
// badge current and remembers which informer page a tap opens.
class NotificationEnterViewMediator final : public inject::ViewMediator<NotificationEnterView> {
public:
    explicit NotificationEnterViewMediator(inject::Injector& injector);
    void initialize() override;

    const std::optional<std::string>& rememberedPage() const { return page_; }

private:
    void showCount();
    void onNewMessage(events::Event& event);

    std::shared_ptr<const NotificationViewServices> services_;
    std::optional<std::string> page_;
};

}  // namespace qx::notifications
