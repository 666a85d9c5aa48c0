// The table informer over the run's popups: its hands page, its closing and
// reopening by the game screen, and the reward figures of the notification rows.
#include <gtest/gtest.h>

#include "chat/model/ChatEvent.h"
#include "notifications/render/InformerWorld.h"
#include "notifications/view/informer/GameScreenInformer.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TabBar.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/BaseSidePanel.h"
#include "users/currency/Currency.h"
#include "users/rewards/CollectionModel.h"

namespace qx::notifications::test {
namespace {

using K = NotificationKind;

// The popups the game screen has besides the informer: none of them opens here.
class NoOtherPopups final : public table::scene::IGameScreenPopups {
public:
    bool isGamePopupShowing() const override { return false; }
    void closeGamePopup() override {}
    void showGamePopup(std::optional<int>) override {}
    // Answers false whatever happens, so a true from the wrapping GameScreenInformerPopups can
    // only be its own finding about the informer.
    bool isInformerShowing() const override { return false; }
    void closeInformer() override {}
    // Counts the calls that get past the wrapper. The wrapper should deal with the informer
    // itself, so the reopening test expects this to stay 0.
    void showInformer(std::optional<std::string>) override { ++informerAsked; }
    std::optional<std::string> informerLastOpenPage() const override { return std::nullopt; }
    void showHelp(const std::string&) override {}
    void showGiftsShop(int) override {}
    std::size_t popupsCount() const override { return 0; }
    bool isMarketShowed() const override { return false; }
    // The listener is dropped and never called; the empty connection can still be disconnected
    // without effect.
    sigc::connection addPopupOpenListener(std::function<void()>) override { return {}; }
    int informerAsked = 0;
};

class TableInformerTest : public InformerWorld {
protected:
    // The page left last is static and outlives each popup. It is cleared before and after every
    // test, so that a test opening with no page named starts on the notifications and leaves
    // nothing to the next one.
    TableInformerTest() : InformerWorld(1) { PopupOnGameInformerView::lastOpenPage().reset(); }
    ~TableInformerTest() override { PopupOnGameInformerView::lastOpenPage().reset(); }

    // The table informer's tabs: notifications, table chat, hands, private chat.
    void chooseTab(std::size_t index) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(informer(), nullptr);
        auto* tab = informer()->sidePanel()->tabBar()->tabAt(index);
        // The middle of the tab is turned into stage coordinates, because processTouch works on
        // the stage and not on the tab.
        const scene::Point at = tab->localToGlobal({tab->width() / 2, tab->height() / 2});
        // Both phases use the same touch id and the same point, so they make one tap without
        // movement. The page changes through the tab bar's own input handling, as it would for a
        // player.
        world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
        settle();
    }
    // Gives null both when no informer is open and when another page shows, so a test can use it
    // to ask whether the hands page is current.
    table::scene::ReportsView* handsPage() const {
        return informer() ? dynamic_cast<table::scene::ReportsView*>(informer()->currentView()) : nullptr;
    }
    std::string current() const {
        if (!informer() || !informer()->currentView()) {
            return "(none)";
        }
        if (dynamic_cast<NotificationsView*>(informer()->currentView())) {
            return InformerPage::NOTIFICATIONS;
        }
        // Both chat pages read "(other)"; this helper cannot tell them apart.
        return handsPage() ? InformerPage::REPORTS : "(other)";
    }

    // Must stay declared before screen. Members are initialised in declaration order, and screen's
    // initialiser assigns this pointer; declared after it, the nullptr here would wipe the
    // assignment.
    NoOtherPopups* others = nullptr;
    std::unique_ptr<GameScreenInformerPopups> screen = [this] {
        auto inner = std::make_shared<NoOtherPopups>();
        others = inner.get();
        // The popup manager is lent with a deleter that does nothing, since popups belongs to the
        // base class. Base members are destroyed after this class's own, so the manager outlives
        // screen.
        return std::make_unique<GameScreenInformerPopups>(
            inner, std::shared_ptr<theme::PopupManager>(popups.get(), [](auto*) {}));
    }();
};

TEST_F(TableInformerTest, TheHandsTabListsTheGamesLogMadeOnceAndGrowingOnlyWhileShown) {
    game.model->addReportRound("Alice", 1200, "common.cardCombinations.flush");
    game.model->addRefundReport("Bob", 40);
    // No page is named and none is remembered, so the informer opens on its notifications.
    screen->showInformer(std::nullopt);
    settle();
    ASSERT_EQ(current(), InformerPage::NOTIFICATIONS);
    EXPECT_EQ(informer()->cachedView(InformerPage::REPORTS), nullptr) << "made when first shown";

    chooseTab(2);
    // The pointer is kept across the tab changes below. That works because the informer caches a
    // page once made, which the later comparison with handsPage() confirms.
    auto* page = handsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->reportCount(), 2u);
    game.model->addReportRound("Carol", 300, "");
    EXPECT_EQ(page->reportCount(), 3u) << "a new entry joins the open page";

    chooseTab(0);
    EXPECT_EQ(page->reportCount(), 0u) << "off the screen it lets the log go";
    // Logged while the page is off the screen, so it reaches the page only through the refill: two
    // first entries, Carol's and this one make 4.
    game.model->addRefundReport("Dave", 10);
    chooseTab(2);
    EXPECT_EQ(handsPage(), page) << "kept for later showings";
    EXPECT_EQ(page->reportCount(), 4u) << "filled afresh from the whole log";
}

// The chat markers of the table informer: a message for a page not showing lights its
// tab's marker, and that page's "viewed" hides it again.
TEST_F(TableInformerTest, ChatMarkersLightForAPageNotShowingAndGoWhenItIsViewed) {
    // Opens on the hands page so that neither chat is showing; a message for the page on screen
    // would not be a case for its marker.
    screen->showInformer(std::string(InformerPage::REPORTS));
    settle();
    ASSERT_NE(informer(), nullptr);
    ASSERT_EQ(current(), InformerPage::REPORTS);
    auto& view = *informer();
    EXPECT_FALSE(view.isMarkerShown(InformerPage::CHAT)) << "markers start hidden";
    EXPECT_FALSE(view.isMarkerShown(InformerPage::PRIVATE_CHAT));
    struct Step {
        const char* event;
        bool chat, privateChat;
    };
    // The steps build on each other, and each row gives both markers after all events so far. The
    // second message leaves the first marker lit, and viewing the table chat puts out that marker
    // only, leaving the private one until its own event.
    for (const Step step : {Step{chat::ChatEvent::ON_NEW_MESSAGE, true, false},
                            Step{chat::ChatEvent::ON_NEW_PRIVATE_MESSAGE, true, true},
                            Step{chat::ChatEvent::CHAT_MESSAGES_VIEWED, false, true},
                            Step{chat::ChatEvent::PRIVATE_CHAT_MESSAGES_VIEWED, false, false}}) {
        bus->dispatchEventClassWith<chat::ChatEvent>(step.event);
        settle();
        EXPECT_EQ(view.isMarkerShown(InformerPage::CHAT), step.chat) << step.event;
        EXPECT_EQ(view.isMarkerShown(InformerPage::PRIVATE_CHAT), step.privateChat) << step.event;
    }
}

TEST_F(TableInformerTest, ClosedAndReopenedByTheGameScreenItComesBackOnThePageLeftLast) {
    game.model->addReportRound("Alice", 1200, "");
    screen->showInformer(std::nullopt);
    settle();
    EXPECT_EQ(screen->informerLastOpenPage(), std::string(InformerPage::NOTIFICATIONS));
    chooseTab(2);
    EXPECT_EQ(screen->informerLastOpenPage(), std::string(InformerPage::REPORTS)) << "a chosen tab counts";
    // Kept to compare after the reopening: closing must not throw the popup away.
    auto* first = informer();

    // The action panel shows: the informer goes; the page left last stays remembered.
    screen->closeInformer();
    settle();
    EXPECT_FALSE(screen->isInformerShowing());
    EXPECT_EQ(screen->informerLastOpenPage(), std::string(InformerPage::REPORTS));
    game.model->addRefundReport("Bob", 40);

    // The panel hides: back on that page, showing what was logged meanwhile.
    screen->showInformer(screen->informerLastOpenPage());
    settle();
    ASSERT_TRUE(screen->isInformerShowing());
    EXPECT_EQ(informer(), first) << "the pooled popup comes back";
    EXPECT_EQ(current(), InformerPage::REPORTS);
    ASSERT_NE(handsPage(), nullptr);
    // Alice's win from before the closing and Bob's refund from while it was closed: the reopened
    // page reads the log again.
    EXPECT_EQ(handsPage()->reportCount(), 2u);

    // Asked again for another page while open: closed and opened there, once.
    screen->showInformer(std::string(InformerPage::NOTIFICATIONS));
    settle();
    // A second informer stacked over the first would make this 2.
    EXPECT_EQ(popups->popupsCount(), 1u);
    EXPECT_EQ(current(), InformerPage::NOTIFICATIONS);
    EXPECT_EQ(screen->informerLastOpenPage(), std::string(InformerPage::NOTIFICATIONS));
    EXPECT_EQ(others->informerAsked, 0) << "never handed to the other popups";
}

// The reward column of a drawn notification: its texts, and "icon" for a picture.
class RewardFiguresTest : public InformerWorld {
protected:
    RewardFiguresTest() : InformerWorld(1) {}
    // Sends one notification through the queue, draws it and returns what its reward column shows,
    // in child order. Clearing the queue first lets one test run many kinds through the same
    // service.
    std::vector<std::string> reward(const char* kind, NotificationValues values) {
        drawn->clear();
        drawn->showDelayingNotifications();
        drawn->addNotification(kind, std::move(values));
        EXPECT_EQ(drawn->count(), 1u) << kind;
        // The check above does not stop the function, since an ASSERT needs a void return. The
        // early return keeps notificationAt(0) from an empty queue; an expected empty column
        // cannot hide the failure, which is already recorded.
        if (drawn->count() != 1) {
            return {};
        }
        Notification& shown = *drawn->notificationAt(0);
        StubRow row;
        shown.onCommitData(row, 400, 62.4);
        // Drawn by hand only if handing over the row has not drawn it already.
        if (!shown.rendered()) {
            shown.draw();
        }
        std::vector<std::string> out;
        collect(shown.additional(), out);
        // row is a local of this function while the notification stays in the queue until the next
        // clear(), so it has to let go of the row before the return.
        shown.forgetRow(row);
        return out;
    }
    // Walks the tree depth first, so texts and pictures come out in the order of the children. A
    // hidden node is left out with everything below it, a null node adds nothing, and labels and
    // images are not searched further.
    void collect(const scene::Node* node, std::vector<std::string>& out) const {
        if (!node || !node->visible()) {
            return;
        }
        if (const auto* label = dynamic_cast<const ui::Label*>(node)) {
            out.push_back(label->text());
            return;
        }
        if (const auto* image = dynamic_cast<const scene::Image*>(node)) {
            // Only these two pictures are told apart, by comparing the texture with the one in the
            // main set; any other image reads "icon".
            for (const char* name : {"marketPopup_chipsIcon", "marketPopup_coinsIcon"}) {
                if (image->texture() == world->sets.main().getTexture(name)) {
                    out.push_back(name);
                    return;
                }
            }
            out.push_back("icon");
            return;
        }
        for (std::size_t i = 0; i < node->numChildren(); ++i) {
            collect(node->childAt(i), out);
        }
    }
};

TEST_F(RewardFiguresTest, RewardsReadPlusTheAmountButACompletedCollectionShowsItsIconAndThePlainAmount) {
    // The currency is optional so that one helper can also make the collection without a reward,
    // whose column must come out empty.
    const auto collection = [](std::optional<Currency> currency) {
        auto made = std::make_shared<CollectionModel>(1, "fruits",
                                                      std::vector<std::shared_ptr<CollectionItemModel>>{});
        made->nameLocaleId = "common.collections.fruits";
        made->currency = currency;
        return made;
    };
    struct Case {
        const char* name;
        const char* kind;
        NotificationValues values;
        std::vector<std::string> shown;
    };
    // The order inside each expected list matters: ordinary rewards have the text before the icon,
    // a completed collection has the icon before the amount. Currency 5 has no icon there, so its
    // 70 stands alone, and 1234567 is written out in full.
    const std::vector<Case> cases = {
        {"a visit bonus", K::VISIT_BONUS, {std::make_shared<Currency>(Currency{0, 300})}, {"+ 300", "icon"}},
        {"a new level with two currencies",
         K::NEW_LEVEL,
         {std::make_shared<const rewards::LevelConfigModel>(
             rewards::LevelConfigModel{7, 0, {Currency{0, 5000}, Currency{3, 2}}})},
         {"+ 5000", "icon", "+ 2", "icon"}},
        {"a completed collection of chips",
         K::ON_COLLECTION_FULL,
         {collection(Currency{0, 5000})},
         {"marketPopup_chipsIcon", "5000"}},
        {"a completed collection of coins, never shortened",
         K::ON_COLLECTION_FULL,
         {collection(Currency{3, 1234567})},
         {"marketPopup_coinsIcon", "1234567"}},
        {"a completed collection of another currency: the amount alone",
         K::ON_COLLECTION_FULL,
         {collection(Currency{5, 70})},
         {"70"}},
        {"a completed collection without reward", K::ON_COLLECTION_FULL, {collection(std::nullopt)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, so c.values is copied into the call; reward() moves only its own
        // copy on to the queue.
        EXPECT_EQ(reward(c.kind, c.values), c.shown);
    }
}

}  // namespace
}  // namespace qx::notifications::test
