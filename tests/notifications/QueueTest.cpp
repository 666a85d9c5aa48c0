/*
 * Follows notifications through the stages of the queue: held until showDelayingNotifications,
 * then in preparation while an avatar is awaited, then shown with the newest on top. Adding the
 * same kind for the same user can merge into an existing one instead of making another. A test
 * checks the counts of the three stages together with the recorded events and sounds, and clear()
 * empties the queue and returns it to holding.
 */
#include <any>

#include "NotificationsFixture.h"
#include "core/logging/CapturingLogger.h"

namespace qx::notifications::test {

namespace {

using K = NotificationKind;

class QueueTest : public NotificationsFixture {};

// Four adds end as three. On release, ann's message comes first, the currency goes above it, ann's
// second message merges and moves hers back to the top, and bob's lands above that: bob, ann,
// currency.
TEST_F(QueueTest, AddsAreHeldUntilReleasedAndTwoMessagesOfOnePartnerMergeIntoOne) {
    auto ann = user("ann"), bob = user("bob");
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    queue->addNotification(K::OBTAIN_CURRENCY);
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    queue->addNotification(K::PRIVATE_MESSAGE, {bob}, true);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(queue->delayingCount(), 4u);
    // Held adds cannot be found by lookup, as they are not yet in the queue.
    EXPECT_EQ(queue->getNotification(K::PRIVATE_MESSAGE, UserIdData{"ann"}), nullptr);
    EXPECT_TRUE(events.empty());

    queue->showDelayingNotifications();
    EXPECT_FALSE(queue->isHolding());
    // Avatars were there: each preparation succeeded at once, newest on top.
    // The second message of ann moved hers to the top before bob's came.
    EXPECT_EQ(kinds(),
              (std::vector<std::string>{K::PRIVATE_MESSAGE, K::PRIVATE_MESSAGE, K::OBTAIN_CURRENCY}));
    StubRow row;
    auto* annNote = queue->getNotification(K::PRIVATE_MESSAGE, UserIdData{"ann"});
    ASSERT_NE(annNote, nullptr);
    // The template is set before drawing, so the drawn caption carries the merged count: "{0}
    // messages" becomes "2 messages".
    texts->setStringByTag("notifications.privateMessage.caption", "{0} messages");
    drawAt(*annNote, row);
    EXPECT_EQ(annNote->captionText(), "2 messages");
}

TEST_F(QueueTest, AMergeMovesTheNotificationToTheTopWithOneEventAndNoSound) {
    queue->showDelayingNotifications();
    auto ann = user("ann");
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    queue->addNotification(K::VIP_BONUS);
    // Sounds are limited to one per turn. Without ending the turn here, the silence after the
    // merge could come from that limit and would prove nothing.
    runtime.advance(20);
    events.clear();
    sounds.clear();

    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    EXPECT_EQ(events, (std::vector<std::string>{"move_notification_to_up NotificationPrivateMessage"}));
    EXPECT_EQ(kinds(), (std::vector<std::string>{K::PRIVATE_MESSAGE, K::VIP_BONUS}));
    EXPECT_TRUE(sounds.empty());

    events.clear();
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    EXPECT_TRUE(events.empty()) << "already at the top";
    EXPECT_EQ(queue->count(), 2u);
}

TEST_F(QueueTest, AnAddMergesIntoAPreparingOneThatShowsOnceWithOneSound) {
    queue->showDelayingNotifications();
    // Without an avatar record the first add stays in preparation, so the second finds it there
    // and merges.
    auto ann = user("ann", "Ann", false);
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    EXPECT_EQ(queue->preparingCount(), 1u);
    EXPECT_EQ(queue->count(), 0u);
    avatarLoaded(ann);
    EXPECT_EQ(events, (std::vector<std::string>{"added_new_notification NotificationPrivateMessage"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sound_Notification"}));
    EXPECT_EQ(queue->preparingCount(), 0u);
    texts->setStringByTag("notifications.privateMessage.caption", "{0} messages");
    StubRow row;
    drawAt(at(0), row);
    EXPECT_EQ(at(0).captionText(), "2 messages");
}

// A failed preparation has to leave the queue entirely. If it stayed, the second add would merge
// into something that can no longer be shown; instead a new preparation starts and succeeds.
TEST_F(QueueTest, AFailedPreparationIsNeverShownAndTheNextAddPreparesANewOne) {
    queue->showDelayingNotifications();
    auto ann = user("ann", "Ann", false);
    queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(ann)}, true);
    avatarFailed(ann);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(queue->preparingCount(), 0u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(queue->getNotification(K::ASK_OUR_FRIENDSHIP, UserIdData{"ann"}), nullptr);

    queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(ann)}, true);
    EXPECT_EQ(queue->preparingCount(), 1u);
    avatarLoaded(ann);
    EXPECT_EQ(queue->count(), 1u);
}

TEST_F(QueueTest, ClearRemovesEveryShownOneAndHoldsAgain) {
    queue->showDelayingNotifications();
    // Five adds of one kind stay five here and do not merge, so clearing must raise five remove
    // events.
    for (int i = 0; i < 5; ++i) {
        queue->addNotification(K::OBTAIN_CURRENCY);
    }
    events.clear();
    queue->clear();
    EXPECT_EQ(events, std::vector<std::string>(5, "remove_notification NotificationObtainCurrency"));
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_TRUE(queue->isHolding());
    queue->addNotification(K::OBTAIN_CURRENCY);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(queue->delayingCount(), 1u);
    runtime.advance(20);
}

TEST_F(QueueTest, ALogoutDuringAPreparationLeavesNothingForTheNextPlayer) {
    queue->showDelayingNotifications();
    auto ann = user("ann", "Ann", false);
    // The empty gift pointer is written with its full type because the values travel as std::any,
    // where a bare nullptr would have another type.
    queue->addNotification(K::GIFT_RECEIVED, {ann, std::shared_ptr<UserGiftItemModel>()}, true);
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    queue->clear();
    queue->addNotification(K::OBTAIN_CURRENCY);
    EXPECT_EQ(queue->preparingCount(), 0u);
    // The avatar arrives after the clear. Preparations dropped by it must not come back to life,
    // so the currency added afterwards is the one notification shown on release.
    avatarLoaded(ann);
    runtime.advance(20);
    queue->showDelayingNotifications();
    EXPECT_EQ(kinds(), (std::vector<std::string>{K::OBTAIN_CURRENCY}));
}

TEST_F(QueueTest, RemovingAPreparingOneRaisesNothingAndFindingPrefersShownOnes) {
    queue->showDelayingNotifications();
    auto ann = user("ann", "Ann", false);
    queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(ann)}, true);
    auto* preparing = queue->getNotification(K::ASK_OUR_FRIENDSHIP, UserIdData{"ann"});
    ASSERT_NE(preparing, nullptr);
    auto bob = user("ann");  // the same user, loaded now
    queue->addNotification(K::APPLICATION_CONFIRMED, {std::make_shared<UserFriendModel>(bob)}, true);
    // The notification was never shown, so its removal raises no remove event; the list below
    // holds just the add of the other one. The pointer must not be used after this.
    queue->removeNotification(*preparing);
    EXPECT_EQ(queue->preparingCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"added_new_notification NotificationApplicationConfirmed"}));
    avatarLoaded(ann);
    EXPECT_EQ(queue->count(), 1u) << "a removed preparation never reports";
    runtime.advance(20);
}

// Three adds in one turn give one sound. Once the runtime has moved on, the next add sounds again,
// which makes two.
TEST_F(QueueTest, ABurstOfNotificationsInOneTurnSoundsOnce) {
    queue->showDelayingNotifications();
    queue->addNotification(K::OBTAIN_CURRENCY);
    queue->addNotification(K::VIP_BONUS);
    queue->addNotification(K::SOCIAL_AUTH_GUEST);
    EXPECT_EQ(sounds.size(), 1u);
    runtime.advance(20);
    queue->addNotification(K::VIP_BONUS);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(QueueTest, UnknownKindsWrongValuesAndTooManyValuesAddNothing) {
    queue->showDelayingNotifications();
    struct Case {
        std::string kind;
        NotificationValues values;
        std::string logged;
    };
    // Covers an unregistered kind, a string where a user is expected, no values at all, and eleven
    // values. The last is refused with a message of its own, apart from the one for wrong
    // arguments.
    const std::vector<Case> cases = {
        {"NotificationNone", {}, "unknown notification kind: NotificationNone"},
        {K::PRIVATE_MESSAGE,
         {std::string("ann")},
         "wrong constructor arguments of NotificationPrivateMessage"},
        {K::PRIVATE_MESSAGE, {}, "wrong constructor arguments of NotificationPrivateMessage"},
        {K::OBTAIN_CURRENCY, NotificationValues(11, std::any(1)),
         "Unable to instantiate: NotificationObtainCurrency"},
    };
    for (const auto& c : cases) {
        // Two cases expect the same text, so an entry left by the first would let the second pass
        // without logging anything.
        log->clear();
        queue->addNotification(c.kind, c.values, true);
        EXPECT_EQ(queue->count(), 0u) << c.kind;
        EXPECT_EQ(queue->preparingCount(), 0u) << c.kind;
        EXPECT_TRUE(log->contains(logging::LogLevel::Error, c.logged)) << c.logged;
    }
}

TEST_F(QueueTest, ANotificationMayRemoveItselfFromItsOwnButton) {
    queue->showDelayingNotifications();
    queue->addNotification(K::OBTAIN_CURRENCY);
    StubRow row;
    // The remove button is there once the notification has been drawn, so this has to come before
    // the button is used.
    drawAt(at(0), row);
    ASSERT_NE(at(0).removeButton(), nullptr);
    Notification* shown = &at(0);
    int cancels = 0;
    shown->addEventListener(Notification::ON_BUTTON_CANCEL_TRIGGERED, [&](events::Event&) { ++cancels; });
    // The notification is removed while the signal of its own button is still being emitted. The
    // cancel event reaches its listener once, and shown is not touched after this line because the
    // queue no longer holds it.
    shown->removeButton()->triggered().emit();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(row.released, 1) << "the row gave the content back";
    runtime.advance(20);
}

}  // namespace

}  // namespace qx::notifications::test
