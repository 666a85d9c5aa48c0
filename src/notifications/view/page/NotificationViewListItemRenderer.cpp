/*
 * Shows one notification in a list row and lets a horizontal pan dismiss it. Binding a row takes
 * the content out of the notification, and takeOff() gives it back on rebinding, release,
 * dismissal or destruction. A swipe runs through beginSwipe(), moveSwipe() and endSwipe(), which
 * either slides the content out or springs it back. The swipe is locked while either tween runs,
 * and a shared flag keeps late callbacks away from a destroyed row.
 */
#include "notifications/view/page/NotificationViewListItemRenderer.h"

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Gestures.h"
#include "platform/ui/lists/List.h"

namespace qx::notifications {

NotificationViewListItemRenderer::NotificationViewListItemRenderer(
    std::shared_ptr<const NotificationViewServices> services, double width, double height)
    : services_(std::move(services)), rowWidth_(width), rowHeight_(height) {
    setSize(width, height);
}

NotificationViewListItemRenderer::~NotificationViewListItemRenderer() {
    *alive_ = false;
    // The signal may outlive the row, so the connection is cut before the members go.
    orientation_.disconnect();
    if (services_->juggler && target_) {
        services_->juggler->killTweensOf(target_);
    }
    pan_.reset();
    takeOff();
}

// False from the end of a swipe until the content has sprung back or the row is bound again.
bool NotificationViewListItemRenderer::isSwipeEnabled() const {
    return enabled_;
}

void NotificationViewListItemRenderer::takeOff() {
    if (!notification_) {
        return;
    }
    Notification* shown = notification_;
    // Cleared before the notification is told, so that a releaseNotification() call coming back
    // from it finds no match and doesn't run this twice.
    notification_ = nullptr;
    shown->forgetRow(*this);
    if (target_) {
        if (services_->juggler) {
            // A tween still running would go on moving content that this row no longer holds.
            services_->juggler->killTweensOf(target_);
        }
        // Another row may borrow this content next, and a finished slide-out leaves it shifted and
        // with alpha 0.
        target_->setX(0);
        target_->setAlpha(1);
        shown->returnContent(removeChild(*target_));
    }
    target_ = nullptr;
}

// A request for a notification this row doesn't hold is ignored.
void NotificationViewListItemRenderer::releaseNotification(Notification& notification) {
    if (notification_ == &notification) {
        takeOff();
    }
}

void NotificationViewListItemRenderer::commitData() {
    const auto* item = data().get<Notification*>();
    if (!item || !*item) {
        return;
    }
    Notification* next = *item;
    if (next != notification_) {
        // The old content has to go back before the new notification's content is taken.
        takeOff();
        notification_ = next;
        // The notification learns the row and its size before it draws for the first time.
        next->onCommitData(*this, rowWidth_, rowHeight_);
        if (!next->rendered()) {
            next->draw();
        }
        auto content = next->takeContent();
        if (content) {
            target_ = &addChild(std::move(content));
        }
    } else {
        // The same notification is bound again: its content is already in the row, so only the
        // size is passed on.
        next->onCommitData(*this, rowWidth_, rowHeight_);
    }
    // A quarter of the width: a row of 300 gives a limit of 75 to either side.
    maxX_ = rowWidth_ / 4;
    enabled_ = true;
    pan_.reset();
    if (target_ && services_->runtime) {
        auto pan = std::make_unique<scene::PanGesture>(*this, *services_->runtime);
        pan->direction = scene::PanGesture::Direction::Horizontal;
        // The slop is set in pixels and divided by the asset scale: 40 at scale 2 becomes 20. A
        // scale of 0 or less counts as 1.
        pan->slop = SLOP_PIXELS / (services_->assetScale > 0 ? services_->assetScale : 1);
        pan->began().connect([this](scene::Gesture&) { beginSwipe(); });
        pan->changed().connect([this](scene::Gesture& g) {
            const auto& p = static_cast<scene::PanGesture&>(g);
            const auto local = globalToLocal(p.location());
            // A finger that leaves the row above or below ends the swipe there.
            if (local.y < 0 || local.y > rowHeight_) {
                endSwipe();
                return;
            }
            moveSwipe(p.delta().x);
        });
        pan->ended().connect([this](scene::Gesture&) { endSwipe(); });
        pan_ = std::move(pan);
    }
}

void NotificationViewListItemRenderer::beginSwipe() {
    if (!enabled_ || !target_) {
        return;
    }
    if (auto* list = dynamic_cast<ui::Scroller*>(owner()); list && list->isScrolling()) {
        // The list scrolls on; this swipe never starts.
        if (pan_) {
            pan_->reset();
        }
        return;
    }
    if (auto* list = dynamic_cast<ui::Scroller*>(owner())) {
        list->stopScrolling();
    }
    swiping_ = true;
    orientation_.disconnect();
    if (services_->orientationChanged) {
        orientation_ = services_->orientationChanged->connect([this, alive = std::weak_ptr<bool>(alive_)] {
            if (const auto live = alive.lock(); live && *live) {
                orientationChanged();
            }
        });
    }
}

void NotificationViewListItemRenderer::moveSwipe(double dx) {
    if (swiping_ && target_) {
        // The pan reports steps, not a total, so they add up on the content; the offset isn't
        // limited here.
        target_->setX(target_->x() + dx);
    }
}

void NotificationViewListItemRenderer::endSwipe() {
    orientation_.disconnect();
    // A swipe ended early, by leaving the row or by a turn, has already cleared the flag, so the
    // pan's own end does nothing more.
    if (!swiping_ || !target_) {
        return;
    }
    swiping_ = false;
    enabled_ = false;
    auto* juggler = services_->juggler;
    const double offset = target_->x();
    // Strictly beyond the limit: with 75, an offset of 76 dismisses and exactly 75 springs back.
    const bool out = offset > maxX_ || offset < -maxX_;
    if (!juggler) {
        // Without a juggler the outcome takes effect at once, with no animation.
        out ? hidenComplete() : reverseComplete();
        return;
    }
    auto alive = alive_;
    if (out) {
        // The content leaves on the side it was dragged to: for a width of 300 it goes to 450 or
        // to -300.
        const double to = offset > 0 ? 1.5 * rowWidth_ : -rowWidth_;
        juggler->tween(target_, TWEEN_SECONDS)
            ->to(motion::props::x(*target_), to)
            .to(motion::props::alpha(*target_), 0)
            .onComplete([this, alive] {
                if (*alive) {
                    hidenComplete();
                }
            });
    } else {
        juggler->tween(target_, TWEEN_SECONDS)
            ->to(motion::props::x(*target_), 0)
            .ease(motion::Ease::BackOut)
            .onComplete([this, alive] {
                if (*alive) {
                    reverseComplete();
                }
            });
    }
}

void NotificationViewListItemRenderer::orientationChanged() {
    if (!swiping_ || !target_) {
        return;
    }
    // Whatever the offset, a turn springs the row back.
    const double keep = maxX_;
    // No real offset exceeds this limit, so endSwipe() takes the spring-back branch. It reads the
    // limit before it returns, so the old value can be restored right after.
    maxX_ = 1e12;
    endSwipe();
    maxX_ = keep;
}

void NotificationViewListItemRenderer::hidenComplete() {
    Notification* gone = notification_;
    // takeOff() clears notification_, hence the copy above; the content is back with its
    // notification before hiden() runs.
    takeOff();
    if (gone) {
        gone->hiden();
    }
}

void NotificationViewListItemRenderer::reverseComplete() {
    enabled_ = true;
}

}  // namespace qx::notifications
