/*
 * Checks the message button from two sides: the badge alone, and the button with its mediator
 * wired to the fixture's bus and queue. Chat, game and queue events reach the mediator, which
 * updates the badge and remembers the page a tap should open. A tap leads to a popup request on
 * the bus, and the fixture records its page in opened. The button exists only after start(), so a
 * test can queue notifications before it.
 */
#include "NotificationsFixture.h"
#include "chat/model/ChatEvent.h"
#include "chat/model/ChatMessageModel.h"
#include "notifications/view/messageButton/CountIndicator.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "notifications/view/messageButton/NotificationEnterViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "table/model/events/TableEvents.h"

namespace qx::notifications::test {

namespace {

using K = NotificationKind;

TEST(CountIndicatorTest, ShowsTheCountUpTo99OrTheLetter) {
    struct Case {
        int count;
        std::string shown;
    };
    // Zero and negative counts show nothing, and anything above 99 stays at "99" with no plus
    // sign.
    for (const Case& c :
         std::vector<Case>{{0, ""}, {-3, ""}, {1, "1"}, {98, "98"}, {99, "99"}, {150, "99"}}) {
        CountIndicator badge(nullptr, 320);
        // The letter is set first so that the count has to replace it, even when the count itself
        // shows nothing.
        badge.setLetter();
        badge.setNotifications(c.count);
        EXPECT_EQ(badge.countText(), c.shown) << c.count;
        EXPECT_FALSE(badge.showsLetter());
        EXPECT_EQ(badge.numChildren(), c.shown.empty() ? 0u : 2u) << "circle under the label";
    }
    CountIndicator badge(nullptr, 320);
    // The opposite order: the letter replaces a count of 5, so letter and number are never shown
    // together.
    badge.setNotifications(5);
    badge.setLetter();
    EXPECT_TRUE(badge.showsLetter());
    EXPECT_EQ(badge.countText(), "");
    EXPECT_DOUBLE_EQ(badge.circleSize(), 16);
}

class MessageButtonTest : public NotificationsFixture {
public:
    std::shared_ptr<NotificationViewServices> services = std::make_shared<NotificationViewServices>();
    inject::MediatorMap mediators{injector, runtime};
    // One entry for each popup request, in order. An entry without a value means the request named
    // no page.
    std::vector<std::optional<std::string>> opened;
    // Read through the lambda in services at the time of each call, so a test can change it while
    // the button is running.
    bool informerOpen = false;
    // Declared after mediators, so it is destroyed before them.
    std::unique_ptr<NotificationEnterView> button;
    NotificationEnterViewMediator* mediator = nullptr;

    MessageButtonTest() {
        // The cast registers the bus under the interface type that this mapping is declared for.
        injector.map<events::IEventDispatcher>().toValue(
            std::static_pointer_cast<events::IEventDispatcher>(bus));
        services->queue = queue;
        services->bus = bus;
        services->isGameInformerShowing = [this] { return informerOpen; };
        services->ownGlobalUserId = [] { return std::string("me"); };
        injector.map<NotificationViewServices>().toValue(services);
        mediators.map<NotificationEnterView>().toMediator<NotificationEnterViewMediator>();
        bus->addEventListener(NotificationEvent::SHOW_NOTIFICATION_POPUP, [this](events::Event& e) {
            const auto* data = static_cast<QXEvent&>(e).dataAs<ShowNotificationPopupData>();
            // A request that carries no data is recorded the same way as one whose data names no
            // page.
            opened.push_back(data ? data->openPage : std::nullopt);
        });
    }
    void start() {
        button = std::make_unique<NotificationEnterView>(nullptr, 320, nullptr);
        mediators.mediate(*button);
        mediator = mediators.mediatorOf<NotificationEnterViewMediator>(*button);
    }
    // Sends a chat message from the given user. The id "me" equals ownGlobalUserId and so makes it
    // the player's own message.
    void chatMessage(const std::string& sender) {
        chat::ChatMessageContract record;
        record.sender = UserBasicContract{sender, "nick"};
        auto message = std::make_shared<chat::ChatMessageModel>(record);
        bus->dispatchEventClassWith<chat::ChatEvent>(chat::ChatEvent::ON_NEW_MESSAGE, message);
    }
    void tap() { button->onTriggered(); }
    // Needs at least one recorded request, because back() on an empty vector is undefined.
    std::optional<std::string> lastOpened() const { return opened.back(); }
};

TEST_F(MessageButtonTest, TheFirstButtonReleasesHeldNotificationsAndCountsOnlyShownOnes) {
    // Without an avatar record Ann's message stays in preparation, so only the currency notice
    // counts when the button starts.
    auto ann = user("ann", "Ann", false);
    queue->addNotification(K::OBTAIN_CURRENCY);
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    start();
    EXPECT_EQ(button->badge().countText(), "1") << "the preparing one is not counted";
    avatarLoaded(ann);
    EXPECT_EQ(button->badge().countText(), "2");
    // A second message from the same sender joins the listed one, so the badge stays at 2.
    queue->addNotification(K::PRIVATE_MESSAGE, {ann}, true);
    EXPECT_EQ(button->badge().countText(), "2") << "a merge changes no count";
    queue->removeNotification(at(0));
    EXPECT_EQ(button->badge().countText(), "1");
    runtime.advance(20);
}

TEST_F(MessageButtonTest, TheRememberedPageFollowsTheEventsAndSurvivesTaps) {
    start();
    tap();
    EXPECT_EQ(lastOpened(), std::nullopt);
    struct Step {
        std::function<void()> act;
        std::optional<std::string> page;
        bool letter;
    };
    // The steps build on each other and must keep their order. The player's own message changes
    // nothing, and neither does a message that comes while the informer is open. A private message
    // sets the page but leaves the badge alone, so the same event is expected with the letter in
    // the second step and without it after the messages were viewed.
    const std::vector<Step> steps = {
        {[this] { chatMessage("bob"); }, InformerPage::CHAT, true},
        {[this] { bus->dispatchEventClassWith<chat::ChatEvent>(chat::ChatEvent::ON_NEW_PRIVATE_MESSAGE); },
         InformerPage::PRIVATE_CHAT, true},
        {[this] { chatMessage("me"); }, InformerPage::PRIVATE_CHAT, true},
        {[this] { queue->addNotification(K::VIP_BONUS); }, InformerPage::NOTIFICATIONS, false},
        {[this] {
             informerOpen = true;
             chatMessage("bob");
         },
         InformerPage::NOTIFICATIONS, false},
        {[this] {
             // The flag set by the step before stays on until it is switched off here; the same
             // message now counts again.
             informerOpen = false;
             chatMessage("bob");
         },
         InformerPage::CHAT, true},
        {[this] { bus->dispatchEventClassWith<chat::ChatEvent>(chat::ChatEvent::CHAT_MESSAGES_VIEWED); },
         std::nullopt, false},
        {[this] { bus->dispatchEventClassWith<chat::ChatEvent>(chat::ChatEvent::ON_NEW_PRIVATE_MESSAGE); },
         InformerPage::PRIVATE_CHAT, false},
        {[this] { bus->dispatchEventWith(table::GameEvent::INIT_NEW_GAME); }, std::nullopt, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        // Two taps in a row, of which the second is compared. If a tap used up the remembered
        // page, the second request would come without it.
        tap();
        tap();
        EXPECT_EQ(lastOpened(), steps[i].page) << "step " << i;
        EXPECT_EQ(button->badge().showsLetter(), steps[i].letter) << "step " << i;
    }
}

}  // namespace

}  // namespace qx::notifications::test
