/*
 * Tests the side drawer from single buttons up to the mappings the shell uses. Players arrive as
 * JSON pushed into a TableFixture, and what the panel wants done leaves either as a bus event,
 * recorded in sent, or as a call to its actions object. Most tests work on PanelWorld with
 * recording fakes and follow one order: build the drawer, send the game, push the players, then
 * tap or press. The later ones replace the fakes with GameSidePanelActions over faked services,
 * and at last with everything mapPanelViews() sets up.
 */
#include <gtest/gtest.h>

#include "core/locale/LocaleUtil.h"
#include "resources/AssetUtil.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/scene/panel/GameSidePanelActions.h"
#include "table/scene/panel/PanelMappings.h"
#include "table/scene/panel/PanelWorld.h"
#include "table/scene/panel/ReportsView.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/controls/CustomList.h"

namespace qx::table::scene {
namespace {

using Item = GameSidePanelView::Item;
using testing::PanelWorld;

// The guid "me" marks the own player and "a" another one. Status 4 is used for a player in the
// game and 1 for one who is away.
constexpr const char* kSit = R"({"player": {"guid": "me", "index": 0, "status": 4, "balance": 1500}})";
constexpr const char* kSitAway = R"({"player": {"guid": "me", "index": 0, "status": 1, "balance": 1500}})";
// Has the same text as kSitAway. The difference lies in the order of pushes: sent first, it seats
// the player as already away; sent after kSit, it changes a seated player's state.
constexpr const char* kAway = R"({"player": {"guid": "me", "index": 0, "status": 1, "balance": 1500}})";
constexpr const char* kBack = R"({"player": {"guid": "me", "index": 0, "status": 4, "balance": 1500}})";
constexpr const char* kFree = R"({"player": {"guid": "", "index": 0}})";
constexpr const char* kOtherSits = R"({"player": {"guid": "a", "index": 2, "status": 4, "balance": 900}})";

TEST(SidePanel, SeatButtonsFollowTheOwnSeatAndAwayState) {
    struct Row {
        const char* name;
        bool tourney;
        std::vector<const char*> pushes;
        const char* expected;  // Leave, Away, Rebuy
    };
    // At a cash table the three seat buttons come on with the own player, and Away alone goes off
    // while he is away. At a tourney table they stay off through the same pushes.
    const Row rows[] = {
        {"entered, before the players arrive", false, {}, "---"},
        {"another player sits", false, {kOtherSits}, "---"},
        {"the own player sits", false, {kSit}, "LAR"},
        {"the own player sits as away", false, {kSitAway}, "L-R"},
        {"the own player goes away", false, {kSit, kAway}, "L-R"},
        {"and comes back", false, {kSit, kAway, kBack}, "LAR"},
        {"the own seat is freed", false, {kSit, kFree}, "---"},
        {"a tourney table, the own player sits", true, {kSit}, "---"},
        {"a tourney table, away and back", true, {kSit, kAway, kBack}, "---"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // World and fixture are made anew for each row, so no seat or away state carries over.
        PanelWorld w;
        w.build();
        table::test::TableFixture t;
        // The kind of table is set before the model is sent, so the panel meets the game with its
        // final kind.
        t.table->tourney = row.tourney;
        w.createGame(t.model);
        for (const char* push : row.pushes) {
            t.pushPlayer(push);
        }
        EXPECT_EQ(w.seatButtons(), row.expected);
        // These three don't depend on the seat, so they are checked after each sequence of pushes,
        // including the empty one.
        for (Item always : {Item::Exit, Item::Market, Item::Settings}) {
            EXPECT_TRUE(w.panel->button(always).isEnabled());
        }
    }
}

TEST(SidePanel, EachButtonSendsItsActionOnlyWhileTheDrawerIsOpen) {
    // A tap can show in two places: sent holds the bus events and calls what reached the actions
    // object. Both are compared in full, so an extra effect fails the row as much as a missing
    // one.
    struct Row {
        const char* name;
        Item item;
        bool tourney;
        bool sits;
        std::vector<std::string> sent;
        std::vector<std::string> calls;
        bool staysOpen;
    };
    // Exit has three outcomes. A cash table, or a tourney watched as an onlooker, sends
    // "leave_game"; a seated tourney player gets the popup instead. The drawer closes in all
    // three, while the other buttons leave it open.
    const Row rows[] = {
        {"exit a cash table", Item::Exit, false, true, {"leave_game"}, {}, false},
        {"exit a tourney table where the player sits",
         Item::Exit,
         true,
         true,
         {},
         {"popup PopupExitTourneyView"},
         false},
        {"exit a tourney table as an onlooker", Item::Exit, true, false, {"leave_game"}, {}, false},
        {"leave the seat", Item::Leave, false, true, {"on_leave_place with the game"}, {}, true},
        {"go away", Item::Away, false, true, {}, {"away 77"}, true},
        {"the market",
         Item::Market,
         false,
         true,
         {},
         {"analytics open_market_game_side_panel", "market chips"},
         true},
        {"rebuy", Item::Rebuy, false, true, {}, {"popup PopupRebuyView"}, true},
        {"settings", Item::Settings, false, true, {}, {"popup PopupSettingsView"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PanelWorld w;
        w.build();
        table::test::TableFixture t;
        t.table->tourney = row.tourney;
        w.createGame(t.model);
        if (row.sits) {
            t.pushPlayer(kSit);
        }
        // A tourney table leaves the seat buttons off; enable them to see what a tap sends.
        w.panel->enabledLeaveButton();
        w.panel->enabledAwayButton();
        w.panel->enabledRebuyButton();

        // The signal is emitted directly, since a closed drawer can't be tapped on the stage. This
        // shows that the handler itself checks the drawer's state, and it leaves both lists empty
        // for the comparison after the tap.
        w.panel->button(row.item).triggered().emit();
        EXPECT_TRUE(w.sent.empty() && w.actions->calls.empty()) << "closed: the buttons do nothing";

        w.open();
        w.tap(row.item);
        EXPECT_EQ(w.sent, row.sent);
        EXPECT_EQ(w.actions->calls, row.calls);
        // Gives a closing drawer time to finish sliding before its state is read.
        w.frame(500);
        EXPECT_EQ(w.drawers->isLeftDrawerOpen(), row.staysOpen);
        // No push follows the tap and the fake only records the call, so nothing turns the button
        // on again here.
        if (row.item == Item::Away) {
            EXPECT_FALSE(w.panel->button(Item::Away).isEnabled()) << "disabled until the away state changes";
        }
    }
}

TEST(SidePanel, TheBackKeyLightsTheExitButtonAndASecondPressExits) {
    PanelWorld w;
    w.build();
    table::test::TableFixture t;
    w.createGame(t.model);

    // The drawer opened by hand leaves the back key to others.
    w.open();
    // A false result means that no listener took the key, so it remains free for others.
    EXPECT_FALSE(w.pressBack());
    EXPECT_TRUE(w.sent.empty());
    w.drawers->closeLeftDrawer();
    w.frame(500);

    // What the container does on the game screen's back key.
    w.panel->delayedBlinkExitButton();
    w.drawers->toggleLeftDrawer();
    ASSERT_NE(w.panel->exitHighlight(), nullptr);
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->alpha(), 0);
    // The light is on its way up after 250 ms and at its full alpha after 550 ms in all.
    w.frame(250);
    EXPECT_GT(w.panel->exitHighlight()->alpha(), 0);
    w.frame(300);
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->alpha(), GameSidePanelView::EXIT_BUTTON_BLINK_MAX_ALPHA);
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->width(), w.panel->panelWidth()) << "across the whole panel";
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->bounds(w.panel).x, 0);

    // This press is taken by the panel and acts like the Exit button: one "leave_game", and the
    // drawer closes.
    EXPECT_TRUE(w.pressBack());
    EXPECT_EQ(w.sent, std::vector<std::string>{"leave_game"});
    w.frame(500);
    EXPECT_FALSE(w.drawers->isLeftDrawerOpen());
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->alpha(), 0) << "closing puts the light out";
    EXPECT_FALSE(w.panel->listensToBackKey());
    // With the listener gone, a further press isn't taken, so it can't send a second "leave_game".
    EXPECT_FALSE(w.pressBack());
}

TEST(SidePanel, TheLightGoesOutOnAnotherButtonAndStaysOnAnExitTapUntilTheDrawerCloses) {
    PanelWorld w;
    w.build();
    table::test::TableFixture t;
    w.createGame(t.model);
    t.pushPlayer(kSit);

    w.panel->delayedBlinkExitButton();
    w.open();
    w.tap(Item::Settings);
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->alpha(), 0);
    EXPECT_FALSE(w.panel->listensToBackKey()) << "the back key is given up";
    EXPECT_TRUE(w.drawers->isLeftDrawerOpen());

    // Lit again, and tapped on Exit while the light still rises.
    w.panel->delayedBlinkExitButton(0.2);
    // This step has to land inside the rise, as the two checks below need an alpha strictly
    // between 0 and the maximum. Changing the delay above means checking this time too.
    w.frame(300);
    const double rising = w.panel->exitHighlight()->alpha();
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, GameSidePanelView::EXIT_BUTTON_BLINK_MAX_ALPHA);
    w.tap(Item::Exit);
    EXPECT_EQ(w.sent, std::vector<std::string>{"leave_game"});
    // The tap has advanced only one 16 ms frame. The light goes out with the closing of the
    // drawer, which the 500 ms below allow for.
    EXPECT_GT(w.panel->exitHighlight()->alpha(), 0) << "the exit tap leaves the light";
    w.frame(500);
    EXPECT_DOUBLE_EQ(w.panel->exitHighlight()->alpha(), 0);
}

TEST(SidePanel, ALaterGameReplacesTheFormerAndTheLabelsFollowTheLanguage) {
    PanelWorld w;
    // Set before build() so that the first label already has it. The Leave text is left out on
    // purpose of the check below, which expects the bare key.
    w.texts["view.gameSidePanel.exit"] = "Exit";
    w.build();
    EXPECT_EQ(w.panel->button(Item::Exit).label(), "Exit");
    EXPECT_EQ(w.panel->button(Item::Leave).label(), "view.gameSidePanel.leave");

    table::test::TableFixture first, second;
    w.createGame(first.model);
    w.createGame(second.model);
    // The order of the two pushes matters: the former game is pushed first, while all seat buttons
    // are still off, so any reaction to it would show.
    first.pushPlayer(kSit);
    EXPECT_EQ(w.seatButtons(), "---") << "the former table is not listened to";
    second.pushPlayer(kSit);
    EXPECT_EQ(w.seatButtons(), "LAR");

    // Changing the text alone doesn't touch the button; the label is read again when the language
    // event arrives.
    w.texts["view.gameSidePanel.exit"] = "Verlassen";
    ApplicationEvent changed{ApplicationEvent::ON_LANGUAGE_CHANGED};
    w.bus->dispatchEvent(changed);
    EXPECT_EQ(w.panel->button(Item::Exit).label(), "Verlassen");
}

TEST(SidePanel, ThePanelIsAQuarterOfTheStageHighPlusTheLongIPhoneIndent) {
    for (double indent : {0.0, 30.0}) {
        SCOPED_TRACE(indent);
        PanelWorld w;
        w.build(indent);
        // The stage is 320 high, a quarter of which is 80. With an indent of 30 the panel is 110
        // wide, and the buttons are centred at 30 + 40 = 70.
        EXPECT_DOUBLE_EQ(w.panel->actualWidth(), 80 + indent);
        EXPECT_DOUBLE_EQ(w.panel->actualHeight(), 320);
        // The buttons stand centred in the part right of the indent, from 10 units down.
        const auto exit = w.panel->button(Item::Exit).bounds(w.panel);
        EXPECT_DOUBLE_EQ(exit.y, 10);
        EXPECT_NEAR(exit.x + exit.width / 2, indent + 40, 0.5);
        const auto leave = w.panel->button(Item::Leave).bounds(w.panel);
        EXPECT_NEAR(leave.y - (exit.y + exit.height), 9.6, 1e-9);
    }
}

}  // namespace
}  // namespace qx::table::scene

namespace qx::table::scene {
namespace {

// Only movePlayerAway() records. The other overrides merely satisfy the interface, so a wrong call
// to one of them would pass unnoticed, and no responder is ever answered.
struct RecordingPlayerActions final : IPlayerActionService {
    std::vector<std::string> calls;
    void doPlayerAction(int, double, ActionResponder, int) override {}
    void getPlayerCards(const std::string&, ActionResponder, int) override {}
    void increasePlayerBalance(int, double, ActionResponder) override {}
    void showCards(bool) override {}
    void movePlayerAway(int tableId, ActionResponder) override {
        calls.push_back("movePlayerAway " + std::to_string(tableId));
    }
    void movePlayerBack(int, ActionResponder) override {}
    void reservePlayer(int, int, ActionResponder) override {}
    void takePlayer(std::uint32_t, double, ActionResponder) override {}
    void freePlayer(std::uint32_t, ActionResponder) override {}
    void getPlayerByGuid(const std::string&, ActionResponder, int) override {}
    void sendTips(std::uint32_t, const std::string&) override {}
};

struct RecordingMarket final : IMarketView {
    std::vector<std::string> pages;
    void show(const std::string& page) override { pages.push_back(page); }
};

TEST(SidePanelActions, AwayRunsItsCommandWithTheGameAndUnbuiltPopupsAreStoodIn) {
    testing::PanelWorld w;
    auto& injector = w.context.injector();
    auto requests = std::make_shared<RecordingPlayerActions>();
    auto market = std::make_shared<RecordingMarket>();
    auto log = std::make_shared<logging::CapturingLogger>();
    // The services are mapped before the actions object is used, as it gets nothing but the
    // injector to find them with.
    injector.map<IPlayerActionService>().toValue(requests);
    injector.map<IMarketView>().toValue(market);
    injector.map<logging::ILogger>().toValue(log);
    GameSidePanelActions actions(injector);
    table::test::TableFixture t;

    actions.movePlayerAway(t.model);
    // 77 is the table id of the fixture's game, so the request is shown to be made for the game
    // handed in.
    EXPECT_EQ(requests->calls, std::vector<std::string>{"movePlayerAway 77"});
    actions.showMarket("chips");
    EXPECT_EQ(market->pages, std::vector<std::string>{"chips"});
    // There is nothing to compare here: the line passes if the call returns without a tracker.
    actions.logEvent("open_market_game_side_panel");  // no tracker mapped: nothing
    for (const char* popup :
         {IGameSidePanelActions::POPUP_SETTINGS, IGameSidePanelActions::POPUP_EXIT_TOURNEY}) {
        actions.showPopup(popup);
        // The lobby's and the tourneys' wirings answer these before this class.
        EXPECT_TRUE(log->contains(logging::LogLevel::Error, std::string("no popup for ") + popup));
    }
}

}  // namespace
}  // namespace qx::table::scene

namespace qx::table::scene {
namespace {

TEST(PanelMappings, TheShellsMappingsMakeADrawerAndAPageThatWork) {
    // Passing false keeps PanelWorld's own mediator and recording actions out, so that
    // mapPanelViews() can supply its mappings.
    testing::PanelWorld w(1, false);
    auto& injector = w.context.injector();
    auto assets = std::make_shared<resources::AssetUtil>(w.theme.runtime);
    for (const char* name :
         {"gameBg_tile", "gameSidePanel_bgGradient", "gameSidePanel_bgGlow", "chip_currency"}) {
        // The textures are borrowed from the theme's set under the same names.
        assets->addTexture(name, w.theme.sets.main().getTexture(name));
    }
    auto texts = std::make_shared<locale::LocaleUtil>();
    texts->setStringByTag("view.gameSidePanel.exit", "Exit");
    // The refund added below uses this phrase; its three marks decide the number of parts in the
    // row.
    texts->setStringByTag("reports.regular.reward", "{0} won {1}{2}");
    // A dispatcher separate from w.keys. The back key is therefore pressed on this one later, as
    // pressBack() would reach the other.
    auto keys = std::make_shared<PriorityKeyDownEventDispatcher>(nullptr);
    auto log = std::make_shared<logging::CapturingLogger>();
    injector.map<resources::AssetUtil>().toValue(assets);
    // The cast makes the pointer's type match the interface that is being mapped.
    injector.map<locale::ILocaleUtil>().toValue(std::static_pointer_cast<locale::ILocaleUtil>(texts));
    injector.map<PriorityKeyDownEventDispatcher>().toValue(keys);
    injector.map<logging::ILogger>().toValue(log);
    table::test::TableFixture t;
    injector.map<PokerGameModelWrapper>().toValue(t.injector.getInstance<PokerGameModelWrapper>());
    // Comes after the services above and before the view is created and mediated, both of which
    // draw on the injector.
    mapPanelViews(injector, w.context.mediatorMap());

    w.build(createGameSidePanelView(injector));
    EXPECT_EQ(w.panel->button(GameSidePanelView::Exit).label(), "Exit");
    w.createGame(t.model);
    t.pushPlayer(R"({"player": {"guid": "me", "index": 0, "status": 4, "balance": 1500}})");
    EXPECT_EQ(w.seatButtons(), "LAR");
    w.open();
    w.tap(GameSidePanelView::Settings);
    // The tap ends in the log and not in w.actions, which shows that the mapped actions object is
    // at work.
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "no popup for PopupSettingsView"));
    // The drawer was opened by hand, so the panel doesn't take the back key until the blink is
    // asked for.
    w.panel->delayedBlinkExitButton();
    EXPECT_TRUE(keys->onKeyDown(KeyboardEvent::BACK)) << "the run's key dispatcher";
    EXPECT_EQ(w.sent, std::vector<std::string>{"leave_game"});

    // This relies on the fixture's injector returning the same wrapper that was mapped above; the
    // page's mediator reads the game from it.
    t.injector.getInstance<PokerGameModelWrapper>()->setPokerGameModel(t.model);
    t.model->addRefundReport("Bob", 300);
    auto& page = w.theme.stage.addChild(std::make_unique<ReportsView>(400, 300));
    w.context.mediatorMap().mediate(page);
    w.frame();
    ASSERT_EQ(page.reportCount(), 1u);
    auto* row = page.list().rendererForIndex(0);
    ASSERT_NE(row, nullptr);
    // Three marks give three filled parts and four texts around them. Empty texts get a control as
    // well, so the count is 7 and not 4.
    EXPECT_EQ(row->control().numChildren(), 7u) << "\"\", Bob, \" won \", 300, \"\", the chip, \"\"";
}

}  // namespace
}  // namespace qx::table::scene
