#pragma once

#include "notifications/view/messageButton/CountIndicator.h"
#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"

namespace qx::notifications {

// The message button with its badge in the lower right corner; a tap raises
// "on_notification_button_triggered" after the click feedback.
class NotificationEnterView final : public scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* ON_NOTIFICATION_BUTTON_TRIGGERED = "on_notification_button_triggered";
    static constexpr const char* BUTTON_STYLE = "theme_style_name_button_lobby_messages";

    NotificationEnterView(const ui::IAssetManager* assets, double stageHeight,
                          std::function<void()> clickFeedback);
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<NotificationEnterView>();
    }

    void updateNotificationIcon(int count);
    void updateChatMessage();

    ui::Button& button() const { return *button_; }
    CountIndicator& badge() const { return *badge_; }
    // The tap as the button reports it.
    void onTriggered();

private:
    void placeBadge();

    std::function<void()> clickFeedback_;
    ui::Button* button_ = nullptr;
    CountIndicator* badge_ = nullptr;
};

}  // namespace qx::notifications
