/*
 * Puts a badge over a button and turns the button's tap into an event for listeners of this view.
 * Both badge updates change the content first and then place the badge again. The view keeps no
 * count or page of its own.
 */
#include "notifications/view/messageButton/NotificationEnterView.h"

#include "platform/ui/controls/Button.h"

namespace qx::notifications {

NotificationEnterView::NotificationEnterView(const ui::IAssetManager* assets, double stageHeight,
                                             std::function<void()> clickFeedback)
    : clickFeedback_(std::move(clickFeedback)) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(BUTTON_STYLE);
    // Added before the badge, so the badge is drawn on top of it.
    button_ = &addChild(std::move(button));
    button_->triggered().connect([this] { onTriggered(); });
    badge_ = &addChild(std::make_unique<CountIndicator>(assets, stageHeight));
    // Placed again on reaching the stage, as the size measured in the constructor may change
    // there.
    addedToStage().connect([this] { placeBadge(); });
    placeBadge();
}

void NotificationEnterView::placeBadge() {
    // The button's size comes from its style, known once it validated.
    button_->validate();
    // The badge's far edges meet the button's: a 100 by 80 button with a badge of 32 puts it at
    // (68, 48).
    badge_->setPosition(button_->width() - badge_->circleSize(), button_->height() - badge_->circleSize());
}

void NotificationEnterView::onTriggered() {
    // The feedback is optional; the event goes out with or without it.
    if (clickFeedback_) {
        clickFeedback_();
    }
    events::Event triggered(ON_NOTIFICATION_BUTTON_TRIGGERED);
    dispatchEvent(triggered);
}

void NotificationEnterView::updateNotificationIcon(int count) {
    badge_->setNotifications(count);
    placeBadge();
}

void NotificationEnterView::updateChatMessage() {
    badge_->setLetter();
    placeBadge();
}

}  // namespace qx::notifications
