// The lobby informer on its notifications page, full and empty, the table informer's
// hands page, and the message button's badges, at the three texture scales.
#include <gtest/gtest.h>

#include "notifications/render/InformerWorld.h"
#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "notifications/view/informer/PopupNotificationView.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "notifications/view/messageButton/NotificationEnterViewMediator.h"
#include "notifications/view/page/NotificationsView.h"
#include "notifications/view/page/NotificationsViewMediator.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Bitmap.h"
#include "platform/ui/SceneAssetManager.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "support/Golden.h"
#include "table/model/events/TableEvents.h"
#include "table/model/table/ITableModel.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PopupWorld.h"
#include "tourney/model/TourneyNotificationContract.h"
#include "users/currency/Currency.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"
#include "video/avatar/AvatarMediator.h"

namespace qx::notifications::test {
namespace {

using K = NotificationKind;
constexpr const char* kGoldenDir = "tests/notifications/render/golden";

// The parameter is the texture scale and goes to InformerWorld's constructor, so the world is
// already built for that scale when a test body starts.
class InformerGoldenTest : public InformerWorld, public ::testing::WithParamInterface<int> {
protected:
    InformerGoldenTest() : InformerWorld(GetParam()) {}
};

// The rows appear in the reverse of the order below: the friendship request, added last, heads the
// list and the visit bonus ends it.
TEST_P(InformerGoldenTest, TheLobbyInformerListsEveryNotificationNewestOnTop) {
    drawn->addNotification(K::VISIT_BONUS, {std::make_shared<Currency>(Currency{0, 1500})});
    drawn->addNotification(K::MOBILE_INSTALL, {std::make_shared<Currency>(Currency{3, 2})});
    drawn->addNotification(K::VIP_BONUS);
    drawn->addNotification(K::PRIVATE_MESSAGE, {photographed("ann", "Annabelle")}, true);
    drawn->addNotification(K::ASK_OUR_FRIENDSHIP,
                           {std::make_shared<UserFriendModel>(photographed("bob", "Bob"))}, true);
    // The popup opens after the queue is filled, so the picture shows a list built from waiting
    // notifications, not one that grows while open.
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    EXPECT_TRUE(informer->isMarkerShown(InformerPage::NOTIFICATIONS));
    // Each marker sits in the lower right corner of its own tab, clear of the tab's icon.
    const auto* bar = informer->sidePanel()->tabBar();
    // The loop pairs tabs() with the bar's tabs by index, so both must have the same length before
    // an index into one can be used on the other.
    ASSERT_EQ(bar->numTabs(), informer->tabs().size());
    for (std::size_t i = 0; i < bar->numTabs(); ++i) {
        SCOPED_TRACE(informer->tabs()[i].type);
        // Both rectangles are taken with the same null argument, so they share one coordinate
        // space and their edges can be compared directly.
        const auto tab = bar->tabAt(i)->bounds(nullptr);
        const auto mark = informer->marker(informer->tabs()[i].type)->bounds(nullptr);
        // The inset is a percentage of the stage height: on a stage 800 high, each unit of
        // MARKER_INSET_SHP is 8. It is measured from the tab's right and bottom edges, with half a
        // unit of tolerance for rounding.
        const double inset = world->stage.stageHeight() / 100 * BaseNotificationPopupView::MARKER_INSET_SHP;
        EXPECT_NEAR(mark.x + mark.width, tab.x + tab.width - inset, 0.5);
        EXPECT_NEAR(mark.y + mark.height, tab.y + tab.height - inset, 0.5);
    }
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_full"), 4);
}

TEST_P(InformerGoldenTest, PictureAndTourneyKindsShowTheirPicturesAndFigures) {
    const std::vector<std::shared_ptr<AchievementsBundle>> bundles = {std::make_shared<AchievementsBundle>(
        1, "typeFlush", "flush", std::vector<std::shared_ptr<AchievementModel>>{})};
    // The bundle is stored before the achievement notification is added. Its first argument, 1, is
    // the typeId that step carries below.
    me()->achievementsModel().onGetUserAchievementsComplete(&bundles);
    auto step = std::make_shared<AchievementModel>();
    step->typeId = 1;
    step->progressId = 2;
    step->caption = "achievement.flush";
    step->description = "achievement.flush.description";
    step->goalCount = 10;
    step->reward = {Currency{0, 1000}, Currency{3, 1}};
    tourney::TourneyNotificationContract tourney;
    // This id must match the table dispatched below, or the invitation would go on waiting and
    // stay out of the list.
    tourney.tableId = 41;
    tourney.tableName = "Sunday Knockout";
    tourney.minDeposit = 20000;
    // The shares make 100 percent, so the pool is 20000; a KNOCKOUT adds 30 percent to the
    // deposit, which gives an entry price of 26000.
    tourney.prizes = "50,30,20";
    tourney.sngType = "KNOCKOUT";
    tourney.placesCount = 6;
    drawn->addNotification(K::KNOCK_OUT_PLAYER, {photographed("cleo", "Cleopatra"), 2500.0}, true);
    drawn->addNotification(K::ON_GAME_TOURNEY, {tourney}, true);
    // Answers the invitation's table lookup by hand. The pointer is converted to ITableModel
    // explicitly because the event's data is typed by what is passed, and a pointer to the derived
    // class would be another type.
    bus->dispatchEventClassWith<table::GameEvent>(
        table::GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT,
        std::shared_ptr<table::ITableModel>(std::make_shared<FakeTourneyTable>(41)));
    drawn->addNotification(
        K::ON_COLLECTION_ITEM,
        {std::make_shared<CollectionItemModel>(1, "apple", "apple", "common.collectionItems.apple")}, true);
    drawn->addNotification(K::NEW_ACHIEVEMENT, {step}, true);
    drawn->addNotification(
        K::GIFT_RECEIVED,
        {photographed("dan", "Dan"), std::make_shared<UserGiftItemModel>(1, "rose", "rose", 0)}, true);
    // Stops the test before any picture is compared if a notification is still being prepared;
    // without the answer above, the invitation would be missing here.
    ASSERT_EQ(drawn->count(), 5u);
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_pictures"), 4);
    // Scrolled to the end: the tourney invitation and the knock-out.
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    auto* page = dynamic_cast<NotificationsView*>(informer->currentView());
    ASSERT_NE(page, nullptr);
    // Five rows have the indexes 0 to 4 with the newest at 0, so 4 is the knock-out, added first,
    // and 3 is the invitation.
    page->list().scrollToDisplayIndex(4);
    settle();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_pictures_scrolled"), 4);
}

TEST_P(InformerGoldenTest, AnEmptyQueueShowsTheNoMessagesText) {
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    auto* informer = dynamic_cast<BaseNotificationPopupView*>(popups->stack().back());
    ASSERT_NE(informer, nullptr);
    // The counterpart of the full informer, where the same marker is lit: with nothing in the
    // queue it has to stay hidden.
    EXPECT_FALSE(informer->isMarkerShown(InformerPage::NOTIFICATIONS));
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_empty"), 4);
}

// A completed collection's reward stands as its currency's icon with the plain amount
// on it, unlike the "+ " rows of the other rewards.
TEST_P(InformerGoldenTest, ACompletedCollectionShowsItsRewardIconAndAmount) {
    texts->setStringByTag("notifications.newFullCollection.caption", "Collection complete!");
    texts->setStringByTag("notifications.newFullCollection.description", "You completed the collection {0}");
    // Currency 3 is drawn with the coins icon and currency 0 with the chips icon, so the two rows
    // cover both pictures, with the amounts 25 and 5000.
    for (const auto& [id, amount] : std::vector<std::pair<int, double>>{{3, 25}, {0, 5000}}) {
        auto collection = std::make_shared<CollectionModel>(
            1, "fruits", std::vector<std::shared_ptr<CollectionItemModel>>{});
        collection->nameLocaleId = "common.collections.fruits";
        collection->currency = Currency{id, amount};
        drawn->addNotification(K::ON_COLLECTION_FULL, {collection});
    }
    // Added last, so it stands above the two collections and puts an ordinary "+ " reward in the
    // same picture for comparison.
    drawn->addNotification(K::VISIT_BONUS, {std::make_shared<Currency>(Currency{0, 1500})});
    popups->showPopup(theme::PopupClass::of<PopupNotificationView>());
    settle();
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_collection_full"), 4);
}

TEST_P(InformerGoldenTest, TheTableInformersHandsPageListsEveryKindOfEntryOldestFirst) {
    // The guid "erin" returns in the finished-tourney call below, so this player has to be at the
    // table before that call is made.
    game.pushPlayer(R"({"player": {"guid": "erin", "index": 1, "status": 1, "balance": 1500}})");
    game.table->tourney = true;
    // The log is filled through the model's own calls, one for each entry: a win with a
    // combination, a win without one, a refund, a knock-out and a finished tourney. The page lists
    // them in this order, unlike the notifications page.
    game.model->addReportRound("Alice", 1200, "common.cardCombinations.flush");
    game.model->addReportRound("Bob", 600, "");
    game.model->addRefundReport("Carol", 150);
    game.model->onKnockoutUser(
        {.nickNameWinner = "Dave", .guidLoser = "frank", .knockoutBonus = 500, .nickName = "Frank"});
    game.model->onPlayerFinishedTourney({.guid = "erin", .tourneyPosition = 2, .tourneyPrize = 25000});
    ASSERT_EQ(game.model->reports().size(), 5u);
    // The popup data names the hands page, so the informer opens there directly and no tab has to
    // be chosen.
    popups->showPopup(theme::PopupClass::of<PopupOnGameInformerView>(),
                      InformerPopupData{std::string(InformerPage::REPORTS), {}});
    settle();
    ASSERT_NE(informer(), nullptr);
    auto* page = dynamic_cast<table::scene::ReportsView*>(informer()->currentView());
    ASSERT_NE(page, nullptr);
    // The page must hold as many entries as the log, which tells a missing row apart from a mere
    // difference in drawing when the golden check fails.
    EXPECT_EQ(page->reportCount(), 5u);
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("informer_table_hands"), 4);
}

TEST_P(InformerGoldenTest, TheBadgesShowACountOrTheLetter) {
    // Three notifications of one kind count separately, which gives the "3" on the badge.
    for (int i = 0; i < 3; ++i) {
        drawn->addNotification(K::VIP_BONUS);
    }
    // The stage owns the view through the unique_ptr; counted is a plain reference, good only
    // until removeChild below.
    auto& counted = world->stage.addChild(
        std::make_unique<NotificationEnterView>(&world->sets.main(), world->stage.stageHeight(), nullptr));
    counted.setPosition(40, 40);
    auto& lettered = world->stage.addChild(
        std::make_unique<NotificationEnterView>(&world->sets.main(), world->stage.stageHeight(), nullptr));
    lettered.setPosition(140, 40);
    settle();
    // Only this view is told of a chat message. Both have settled with the same queue behind them,
    // so the letter on one and the number on the other come from this call alone.
    lettered.updateChatMessage();
    settle();
    // The number is checked as text as well as in the picture; the letter is checked by the
    // picture alone.
    EXPECT_EQ(counted.badge().countText(), "3");
    qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir, name("badges"), 4);
    world->stage.removeChild(counted);
    world->stage.removeChild(lettered);
}

// Each value becomes GetParam() in the constructor, so every TEST_P above runs once for each of
// the three scales.
INSTANTIATE_TEST_SUITE_P(Scales, InformerGoldenTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::notifications::test
