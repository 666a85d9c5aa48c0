#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "notifications/model/Notification.h"
#include "notifications/view/NotificationViewServices.h"
#include "theme/controls/CustomListItemRenderer.h"

namespace qx::scene {
class PanGesture;
}

namespace qx::notifications {

// One row of the notifications page: it borrows the content of the notification it is
// handed, and a sideways swipe beyond a quarter of its width slides it out and
// dismisses the notification; a shorter one springs back. The row never owns the
// notification: the queue does.
class NotificationViewListItemRenderer final : public theme::CustomListItemRenderer, public INotificationRow {
public:
    static constexpr double TWEEN_SECONDS = 0.2;
    static constexpr double SLOP_PIXELS = 40;

    NotificationViewListItemRenderer(std::shared_ptr<const NotificationViewServices> services, double width,
                                     double height);
    ~NotificationViewListItemRenderer() override;

    bool isSwipeEnabled() const override;
    void releaseNotification(Notification& notification) override;
    Notification* notification() const { return notification_; }
    double maxXRequired() const { return maxX_; }
    double minXRequired() const { return -maxX_; }

    // The swipe's steps, as the gesture reports them (offsets in stage units).
    void beginSwipe();
    void moveSwipe(double dx);
    void endSwipe();
    // The device turned during a swipe: spring back (heard while a swipe runs).
    void orientationChanged();

protected:
    void commitData() override;

private:
    void takeOff();
    void hidenComplete();
    void reverseComplete();

    std::shared_ptr<const NotificationViewServices> services_;
    double rowWidth_, rowHeight_;
    Notification* notification_ = nullptr;
    scene::Node* target_ = nullptr;
    std::unique_ptr<scene::PanGesture> pan_;
    sigc::connection orientation_;
    bool swiping_ = false;
    bool enabled_ = true;
    double maxX_ = 100;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::notifications
