// The desktop client through the player's flows, wired as qxpoker wires it: leaving a
// table by the Back key and by the drawer, coming back, changing table, sitting down and
// opening the rebuy from the own avatar, and losing the connection for a moment and for
// good. Every test also fails on an uncaught error.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DesktopClient.h"
#include "app/root/OverlayViews.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "table/scene/seat/PlaceView.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/popups/PopupBuyInView.h"
#include "table/session/popups/PopupRebuyView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "video/avatar/AvatarMenuItems.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using table::scene::GameSidePanelView;
using testing::DesktopClient;

constexpr int kTable = 7001;        // the desktop scenario's table, four players at it
constexpr int kSecondTable = 7002;  // the look-alike table of the flows' scenario, two players
constexpr std::size_t kPlayers = 4;
constexpr int kFreeSeat = 2;  // the one seat of the desktop table without a player
// Hands ended before a flow goes on: the table's snapshot ends one at the join, then one is dealt whole.
constexpr int kHandsSeen = 2;

// The operations of the sandbox's log, in order, from line `from` on.
std::vector<std::string> operationsSince(const DesktopClient& client, std::size_t from) {
    std::vector<std::string> operations;
    const auto log = client.sandbox().log();
    for (std::size_t i = from; i < log.size(); ++i) {
        operations.push_back(log[i].value("operation", log[i].value("kind", std::string())));
    }
    return operations;
}

// The bare lobby hears the Back key: no leftover listener of the table and no modal
// state swallows it. It opens the exit prompt, which the next Back closes.
void expectLobbyTakesBack(DesktopClient& client) {
    const auto keys = client.injector().getInstance<PriorityKeyDownEventDispatcher>();
    const auto popups = client.injector().getInstance<theme::PopupManager>();
    const auto& prompt = theme::PopupClass::of<lobby::PopupExitGameView>();
    EXPECT_FALSE(keys->stopPropagation());
    EXPECT_EQ(keys->numListeners(), 1u) << "the lobby's own only";
    client.pressBack();
    client.settle(100ms);
    EXPECT_TRUE(popups->isPopupShowing(prompt)) << client.said();
    client.pressBack();
    client.settle(100ms);
    EXPECT_FALSE(popups->isPopupShowing(prompt)) << client.said();
}

template <class V>
V* shownPopup(DesktopClient& client) {
    const auto popups = client.injector().getInstance<theme::PopupManager>();
    return dynamic_cast<V*>(popups->getPopup(theme::PopupClass::of<V>()));
}

table::scene::PlaceView* seatAt(DesktopClient& client, int index) {
    auto* screen = client.gameView();
    auto* room = screen ? screen->screen().currentRoom() : nullptr;
    return room ? room->tableView().places().at(static_cast<std::size_t>(index)) : nullptr;
}

bool drawerOpen(DesktopClient& client) {
    const auto* panel = client.sidePanel();
    return panel && panel->isOpen();
}

class DesktopFlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("desktop_flow_tests"); }
};

TEST_F(DesktopFlowTest, LeavingByBackAndByTheDrawerComingBackAndChangingTheTable) {
    DesktopClient client("leave");
    // The lobby's play now takes the player to the table, where hands end.
    ASSERT_TRUE(client.playNow()) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers); }, 90s)) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.handsEnded() >= kHandsSeen; }, 90s)) << client.said();

    // Back opens the drawer with its exit lit; Back again leaves the table for the lobby.
    client.pressBack();
    ASSERT_TRUE(client.runUntil([&] { return drawerOpen(client); }, 10s)) << client.said();
    client.pressBack();
    ASSERT_TRUE(client.runUntil([&] { return client.inLobby() && client.uncovered(); }, 30s))
        << client.said();
    EXPECT_GT(client.litShare(), 0.2) << "the lobby shows, not a black screen";
    EXPECT_EQ(client.count(ApplicationEvent::CREATE_LOBBY), 2);

    // The lobby takes the Back key (nothing else swallows it), and its play now takes the
    // player back to a table: the run's second table entry; hands go on there.
    expectLobbyTakesBack(client);
    ASSERT_TRUE(client.playNow(30s)) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers) && client.uncovered(); }, 30s))
        << client.said();
    const int ended = client.handsEnded();
    ASSERT_TRUE(client.runUntil([&] { return client.handsEnded() > ended; }, 60s)) << client.said();

    // The drawer's Exit: Back opens the drawer with its exit lit, a tap on Exit leaves.
    client.pressBack();
    ASSERT_TRUE(client.runUntil([&] { return drawerOpen(client); }, 10s)) << client.said();
    client.settle(300ms);
    client.tap(client.sidePanel()->button(GameSidePanelView::Exit));
    ASSERT_TRUE(client.runUntil([&] { return client.inLobby() && client.uncovered(); }, 30s))
        << client.said();
    EXPECT_GT(client.litShare(), 0.2) << "the lobby shows, not a black screen";
    EXPECT_EQ(client.count(ApplicationEvent::CREATE_LOBBY), 3);
    expectLobbyTakesBack(client);

    // A third entry, then the swipe to the next table: the look-alike table is entered.
    ASSERT_TRUE(client.playNow(30s)) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers) && client.uncovered(); }, 30s))
        << client.said();
    const std::size_t logged = client.sandbox().log().size();
    events::Event swipe{table::scene::NewGameView::PAN_GESTURE_LEFT_DIRECTION};
    client.gameScreen()->dispatchEvent(swipe);
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kSecondTable, 2) && client.uncovered(); }, 30s))
        << client.said();
    EXPECT_THAT(operationsSince(client, logged), ::testing::Contains("takeLookLikeTables"));
    EXPECT_EQ(client.game()->tableId(), kSecondTable);
    EXPECT_EQ(client.count(ApplicationEvent::CREATE_GAME), 4);
}

TEST_F(DesktopFlowTest, SittingDownWithTheBuyInAndOpeningTheRebuyFromTheOwnAvatar) {
    DesktopClient client("rebuy");
    ASSERT_TRUE(client.playNow()) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers) && client.uncovered(); }, 90s))
        << client.said();
    auto* seat = seatAt(client, kFreeSeat);
    ASSERT_TRUE(seat && seat->sitButtonShown());

    // The video table's checks pass on the desktop; the buy-in takes its preset amount.
    client.tap(*seat->sitButton());
    ASSERT_TRUE(client.runUntil([&] { return shownPopup<table::PopupBuyInView>(client) != nullptr; }, 30s))
        << client.said();
    client.settle(300ms);
    client.tap(shownPopup<table::PopupBuyInView>(client)->actionButton());
    ASSERT_TRUE(client.runUntil(
        [&] {
            return client.game()->mePokerPlayerIsSitting() && seat->playerShown() &&
                   shownPopup<table::PopupBuyInView>(client) == nullptr;
        },
        30s))
        << client.said();

    // The own avatar's menu: profile, market and rebuy; the rebuy opens over the table.
    seat->menu().show();
    client.settle(300ms);
    const auto& items = seat->menu().items();
    const auto rebuy = std::find_if(items.begin(), items.end(), [](const video::AvatarMenuItem& item) {
        return item.name == video::AvatarMenuItems::OPEN_REBUY;
    });
    ASSERT_NE(rebuy, items.end());
    seat->menu().press(static_cast<std::size_t>(rebuy - items.begin()));
    ASSERT_TRUE(client.runUntil([&] { return shownPopup<table::PopupRebuyView>(client) != nullptr; }, 10s))
        << client.said();
    EXPECT_FALSE(seat->menu().isOpen()) << "an opening popup closes the avatar menu";
}

TEST_F(DesktopFlowTest, ACutMidHandIsRepairedAndTheTablePlaysOn) {
    DesktopClient client("cut");
    ASSERT_TRUE(client.playNow()) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers); }, 90s)) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.handsEnded() >= kHandsSeen; }, 90s)) << client.said();
    // Mid-hand: the next hand has begun and not ended.
    const int started = client.handsStarted();
    ASSERT_TRUE(client.runUntil([&] { return client.handsStarted() > started; }, 60s)) << client.said();
    const auto seats = client.seatsShown(kTable);
    int reconnected = 0;
    client.context().dispatcher().addEventListener(ApplicationEvent::RECONNECT_COMPLETE,
                                                   [&](events::Event&) { ++reconnected; });

    // The connections drop mid-hand; the broker can be reached again at once.
    int overlays = 0;
    client.context().dispatcher().addEventListener(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
                                                   [&](events::Event&) { ++overlays; });
    const int games = client.count(ApplicationEvent::CREATE_GAME);
    const std::size_t logged = client.sandbox().log().size();
    client.relay().cut();
    client.relay().restore();

    // The session is made again and the table restored: same table, same players, and
    // the hands go on.
    ASSERT_TRUE(client.runUntil(
        [&] { return reconnected == 1 && client.atTable(kTable, kPlayers) && client.uncovered(); }, 60s))
        << client.said();
    EXPECT_GE(overlays, 1) << "the overlay covered the reconnect";
    EXPECT_EQ(client.count(ApplicationEvent::CREATE_GAME), games + 1) << "the restore made the game again";
    EXPECT_EQ(client.seatsShown(kTable), seats);
    // The reconnect's user initialisation loads the own chat user and the black list
    // again; the table entered again asks its chat and, once entered, its chat users.
    const auto askedAgain = [&](const char* operation) {
        const auto operations = operationsSince(client, logged);
        return std::find(operations.begin(), operations.end(), operation) != operations.end();
    };
    EXPECT_TRUE(client.runUntil([&] { return askedAgain("getBoardUsers"); }, 20s))
        << ::testing::PrintToString(operationsSince(client, logged));
    EXPECT_THAT(
        operationsSince(client, logged),
        ::testing::IsSupersetOf({"getChatUser", "getUserBlackList", "leaveBoard", "getBoardLastMessages"}));
    const int ended = client.handsEnded();
    ASSERT_TRUE(client.runUntil([&] { return client.handsEnded() > ended; }, 60s)) << client.said();
    EXPECT_EQ(client.game()->tableId(), kTable);
}

TEST_F(DesktopFlowTest, ACutMidHandLongerThanTheReconnectsEndsOnTheNetworkErrorOverlay) {
    DesktopClient client("gone");
    ASSERT_TRUE(client.playNow()) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.atTable(kTable, kPlayers); }, 90s)) << client.said();
    ASSERT_TRUE(client.runUntil([&] { return client.handsEnded() >= kHandsSeen; }, 90s)) << client.said();
    const int started = client.handsStarted();
    ASSERT_TRUE(client.runUntil([&] { return client.handsStarted() > started; }, 60s)) << client.said();
    const std::string givenUp =
        client.injector().getInstance<locale::ILocaleUtil>()->getPhrase("popups.error_view.error");
    const auto overlayGivesUp = [&] {
        const auto* overlay = client.context().sceneRoot().errorView();
        return overlay && overlay->labelText() == givenUp && !overlay->isLoadingShown();
    };
    const std::size_t logged = client.sandbox().log().size();

    // The broker stays out of reach for as long as the reconnects take, however paced.
    client.relay().cut();
    ASSERT_TRUE(client.runUntil(overlayGivesUp, 240s)) << client.said();
    // Six runs in a row, each from its reply-queue lookup, then nothing more.
    const auto lookups = [&] {
        const auto operations = operationsSince(client, logged);
        return std::count(operations.begin(), operations.end(), "lookup");
    };
    EXPECT_EQ(lookups(), 6) << ::testing::PrintToString(operationsSince(client, logged));
    client.settle(3s);
    EXPECT_EQ(lookups(), 6);
    EXPECT_TRUE(overlayGivesUp()) << "the overlay stays until the application is closed";
    EXPECT_GT(client.litShare(), 0.05);
    // The overlay keeps the Back key from the table below.
    client.pressBack();
    client.settle(500ms);
    EXPECT_FALSE(drawerOpen(client));
}

}  // namespace
}  // namespace qx::app
