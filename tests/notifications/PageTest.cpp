/*
 * Drives the list row that shows a notification: a test adds one to the queue, lets a renderer
 * borrow it, swipes the row by hand and advances the runtime to finish the tween. The fixture
 * releases the queue from holding at once, so an added notification is there for at(0). Swiping
 * far enough removes the notification from the queue, while a short swipe or a turn of the device
 * brings its content back to zero.
 */
#include "NotificationsFixture.h"
#include "notifications/view/page/NotificationViewListItemRenderer.h"
#include "platform/motion/Juggler.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::notifications::test {

namespace {

using K = NotificationKind;

class PageTest : public NotificationsFixture {
public:
    motion::Juggler juggler{runtime};
    sigc::signal<void()> turned;  // the device's orientation change
    std::shared_ptr<NotificationViewServices> services = std::make_shared<NotificationViewServices>();
    static constexpr double W = 400;
    static constexpr std::int64_t kFrame = 60000;

    PageTest() {
        services->queue = queue;
        services->juggler = &juggler;
        services->runtime = &runtime;
        services->orientationChanged = &turned;
        queue->showDelayingNotifications();
    }
    // The item holds the address of the caller's pointer variable, which is why the parameter is a
    // reference: with a copy, the address would point to a dead parameter after the return. The
    // variable must outlive the row.
    std::unique_ptr<NotificationViewListItemRenderer> rowFor(Notification*& shown) {
        auto row = std::make_unique<NotificationViewListItemRenderer>(services, W, 62.4);
        row->setData(ui::ListItem(&shown));
        row->validate();
        return row;
    }
};

TEST_F(PageTest, ARowBorrowsTheNotificationDrawnOnceAtItsSize) {
    queue->addNotification(K::OBTAIN_CURRENCY);
    Notification* shown = &at(0);
    auto row = rowFor(shown);
    EXPECT_EQ(row->notification(), shown);
    EXPECT_TRUE(shown->rendered());
    EXPECT_EQ(row->numChildren() > 0, true);
    EXPECT_DOUBLE_EQ(row->maxXRequired(), W / 4);
    // The description sits right of the picture square (92 % of the row's height).
    ASSERT_NE(shown->descriptionLabel(), nullptr);
    EXPECT_GT(shown->descriptionLabel()->x(), 62.4 * 0.92);
    row.reset();
    EXPECT_EQ(queue->count(), 1u) << "a row never disposes its notification";
}

TEST_F(PageTest, ASwipeBeyondAQuarterSlidesOutAndDismissesElseSpringsBack) {
    struct Case {
        double offset;
        bool dismissed;
        double endX;
    };
    // The limit is strict: with a width of 400, an offset of 100 springs back and 101 dismisses,
    // and the same holds to the left. endX is compared just for the rows that spring back, since a
    // dismissed notification has left the queue and its content is not touched again.
    for (const Case& c : std::vector<Case>{
             {W / 4, false, 0}, {-W / 4, false, 0}, {W / 4 + 1, true, 1.5 * W}, {-W / 4 - 1, true, -W}}) {
        queue->addNotification(K::OBTAIN_CURRENCY);
        Notification* shown = &at(0);
        scene::Node* content = &shown->content();
        auto row = rowFor(shown);
        row->beginSwipe();
        row->moveSwipe(c.offset);
        row->endSwipe();
        EXPECT_FALSE(row->isSwipeEnabled()) << "no tap while it moves";
        // The fixture's runtime makes one frame a minute: the next frame ends the tween.
        runtime.advance(kFrame);
        if (c.dismissed) {
            EXPECT_EQ(queue->count(), 0u) << c.offset;
            EXPECT_EQ(row->notification(), nullptr);
        } else {
            EXPECT_NEAR(content->x(), c.endX, 1e-6) << c.offset;
            EXPECT_TRUE(row->isSwipeEnabled());
            // Clearing makes the queue hold again, so it has to be released before the next case
            // adds its notification.
            queue->clear();
            queue->showDelayingNotifications();
        }
        row.reset();
        runtime.advance(20);
    }
}

TEST_F(PageTest, ATurnOfTheDeviceSpringsTheRowBackAndTheSwipeOfAFriendRequestDeclines) {
    queue->addNotification(K::ASK_OUR_FRIENDSHIP, {std::make_shared<UserFriendModel>(user("ann"))}, true);
    Notification* shown = &at(0);
    auto row = rowFor(shown);
    // A turn outside a swipe changes nothing; during one it springs the row back.
    turned.emit();
    row->beginSwipe();
    // A full width is far past the limit, so without the turn this swipe would dismiss the row and
    // decline the request, as the second half shows.
    row->moveSwipe(W);
    turned.emit();
    runtime.advance(kFrame);
    EXPECT_EQ(queue->count(), 1u);
    EXPECT_TRUE(actions->done.empty());
    EXPECT_NEAR(shown->content().x(), 0, 1e-6);
    EXPECT_TRUE(row->isSwipeEnabled());

    row->beginSwipe();
    row->moveSwipe(-W);
    row->endSwipe();
    turned.emit();  // heard no more once the swipe ended
    runtime.advance(kFrame);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(actions->done, (std::vector<std::string>{"decline ann"}));
    runtime.advance(20);
}

}  // namespace

}  // namespace qx::notifications::test
