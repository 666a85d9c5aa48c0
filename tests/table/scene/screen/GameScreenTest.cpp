/*
 * Checks the whole game screen with its logic: swiping to another table, the list of proposed
 * tables, the Back key, popups that give way to the player's turn, and the staff label. A swipe
 * slides the room out, a room without a game slides in, and once the slide is over the logic
 * either asks for similar tables or enters one from its list. The kit records those commands on
 * its bus; the tests then play the rest of the program by handing in the reply and running the
 * enter flow. Time moves just when a test advances the runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKit.h"
#include "base/ApplicationEvent.h"
#include "core/input/KeyboardEvent.h"
#include "table/model/events/PokerGameEvent.h"

namespace qx::table::scene {
namespace {

using qx::scene::TouchPhase;

// The screen on a 1136 x 640 stage (content scale 2) holding the room of table 77.
struct Screen : ::testing::Test {
    testing::ScreenKit k{2};
    NewGameView* view = nullptr;
    // Types of the two screen events the fixture listens for, in the order they came.
    std::vector<std::string> raised;

    Screen() {
        view = &k.screen();
        k.addToStage();
        for (const char* type : {NewGameView::LEFT_DRAWER_TOGGLE_WITH_BACK_BUTTON, NewGameView::COMPLETE}) {
            view->addEventListener(type, [this](events::Event& e) { raised.push_back(e.type()); });
        }
        k.createGame();
    }

    void advance(std::int64_t ms) { k.world.runtime.advance(ms); }
    // The offset is in device pixels from a fixed start at (560, 300), two to a stage unit. The
    // time stamp comes from the runtime, so advancing between touches decides how fast the finger
    // seems.
    void touch(TouchPhase phase, double px) {
        k.world.theme.stage.processTouchPixels(1, phase, {560 + px, 300},
                                               k.world.runtime.millisecondsSinceStart());
    }
    // A finger that goes down, moves px device pixels sideways in steps and lifts.
    void swipe(double px, std::int64_t ms = 100) {
        // With -400 the finger passes -100, -200, -300 and -400, 25 ms apart. That moves the room
        // by 100 units, beyond the 85.2 needed to change tables.
        touch(TouchPhase::Began, 0);
        for (int step = 1; step <= 4; ++step) {
            advance(ms / 4);
            touch(TouchPhase::Moved, px * step / 4);
        }
        touch(TouchPhase::Ended, px);
    }
    // What the enter flow does with the entered table: the old game goes, the new comes.
    void enterFlow(int tableId) {
        // The old model has to announce its end under its own table id before it is replaced;
        // afterwards that id is no longer at hand.
        PokerGameEvent destroyed(std::string(PokerGameEvent::DESTROY_GAME), k.t.model->tableId());
        k.t.model->dispatchEvent(destroyed);
        k.t.model = k.newGame(tableId);
        k.relaxed.rememberEvent(ApplicationEvent::CREATE_GAME);
        k.createGame();
    }
    // The command expected when the logic asks for similar tables: the current table's id, then
    // the range of minimum deposits from the stake level below a minimum bet of 50 to the one
    // above it.
    std::string lookAlike() const {
        const auto& stakes = k.stakes;
        return "take_look_like_tables " + std::to_string(k.t.model->tableId()) + " " +
               std::to_string(
                   static_cast<long long>(stakes.level(stakes.getPrevTypeByMinBet(50)).minDeposit)) +
               ".." +
               std::to_string(
                   static_cast<long long>(stakes.level(stakes.getNextTypeByMinBet(50)).minDeposit));
    }
    // Builds a reply in which each table carries just its id.
    std::vector<TableContract> tables(std::vector<int> ids) {
        std::vector<TableContract> list;
        for (int id : ids) {
            list.push_back(TableContract{id});
        }
        return list;
    }
};

TEST_F(Screen, ADragMustCarryTheRoomPastFifteenPercentOfTheWidth) {
    // 568 units at 2 pixels each: the pan starts past 113.6 pixels (56.8 units), the
    // room follows half the finger and must pass 85.2 units, the finger 340.8 pixels.
    struct Case {
        double px;
        std::int64_t ms;
        double roomX;  // while the finger is down
        const char* outcome;
    };
    // The room's x is the pixels / 2 for units and / 2 again for half the finger: 330 gives 82.5,
    // short of 85.2, and 350 gives 87.5, past it. Exactly 113.6 pixels does not start the pan, as
    // the start distance has to be exceeded.
    const Case cases[] = {
        {100, 100, 0, "none"},  // below the start distance
        {113.6 * 2, 100, 56.8, "none"},
        {56.8 * 2, 100, 0, "none"},  // 10 % of the width in 0.1 s: no speed rule
        {330, 100, 82.5, "none"},
        {350, 3000, 87.5, "right"},  // slowly past the part
        {-350, 100, -87.5, "left"},
    };
    for (const Case& c : cases) {
        k.bus.clear();
        // Fetched anew for each case, because a completed slide replaces the current room.
        GameRoom* room = view->currentRoom();
        touch(TouchPhase::Began, 0);
        // The steps are written out instead of calling swipe(), since the room's place and the
        // hint must be read while the finger is still down.
        for (int step = 1; step <= 4; ++step) {
            advance(c.ms / 4);
            touch(TouchPhase::Moved, c.px * step / 4);
        }
        EXPECT_NEAR(room->x(), c.roomX, 0.01) << c.px;
        // The hint shows exactly when lifting the finger now would change the table.
        EXPECT_EQ(view->hint() != nullptr, std::string(c.outcome) != "none") << c.px;
        touch(TouchPhase::Ended, c.px);
        EXPECT_EQ(view->hint(), nullptr);
        if (std::string(c.outcome) == "none") {
            // Long enough for the room to slide back to 0. A drag that fell short must leave no
            // command behind.
            advance(1000);
            EXPECT_DOUBLE_EQ(room->x(), 0) << c.px << ": slid back";
            EXPECT_TRUE(k.bus.empty()) << c.px;
        } else {
            EXPECT_EQ(k.bus, std::vector<std::string>{"show_transition"}) << c.px;
            ASSERT_NE(view->incomingRoom(), nullptr);
            EXPECT_FALSE(view->gesture()->enabled()) << "no swipe during a slide";
            advance(500);
            // The next table comes in from the right, the previous from the left, in 1 s.
            EXPECT_NEAR(view->incomingRoom()->x(), c.px < 0 ? 284 : -284, 0.01) << c.px;
            advance(500);
            EXPECT_EQ(view->incomingRoom(), nullptr);
            // The transition was announced at the lift; the request for tables follows when the
            // slide has ended.
            ASSERT_EQ(k.bus.size(), 2u);
            EXPECT_EQ(k.bus.back(), lookAlike());
            EXPECT_EQ(k.roomLogic.back()->game(), nullptr) << "the incoming room starts without a game";
            EXPECT_EQ(k.released.back(), "released 77") << "the room that slid out was released";
            // Gives the waiting room a game and puts table 77 back on the screen for the next
            // case.
            enterFlow(77);
        }
    }
}

TEST_F(Screen, SwipesWalkTheProposedListAndWrapWithinTwoMinutes) {
    swipe(-400);
    advance(1000);
    ASSERT_EQ(k.bus.back(), lookAlike());
    // The reply lacks order and repeats 6. The current table is moved to the front and the second
    // 6 is dropped, which gives 77, 5, 6, 8.
    k.logic->onTablesComplete(tables({5, 6, 77, 8, 6}));
    EXPECT_EQ(k.logic->tables().ids(), (std::vector<std::uint32_t>{77, 5, 6, 8}));
    EXPECT_EQ(k.bus.back(), "enter_game 5") << "the first swipe to the left enters the first proposed";
    enterFlow(5);

    struct Step {
        double px;
        std::int64_t waitMs;
        const char* sent;
    };
    // From 5 the position moves back to 77, back round the start to 8, forward round the end to 77
    // and forward to 5. The four steps take about 44 s, so the list is still fresh.
    const Step steps[] = {
        {400, 10000, "enter_game 77"},   // back
        {400, 10000, "enter_game 8"},    // the last, round the start
        {-400, 10000, "enter_game 77"},  // round the end to the current table's entry
        {-400, 10000, "enter_game 5"},
    };
    for (const Step& s : steps) {
        advance(s.waitMs);
        k.bus.clear();
        swipe(s.px);
        advance(1000);
        // Two commands, the transition and the entry: no new search was sent.
        ASSERT_EQ(k.bus.size(), 2u) << s.sent;
        EXPECT_EQ(k.bus.back(), s.sent);
        // Skips the 11 characters of "enter_game " to get the table id.
        enterFlow(std::stoi(std::string(s.sent).substr(11)));
    }
    advance(120000);
    k.bus.clear();
    swipe(400);
    advance(1000);
    EXPECT_EQ(k.bus.back(), lookAlike()) << "after 120 s the list is asked for again";
}

TEST_F(Screen, TheFirstSwipeToTheRightEntersTheLastProposedAndAListOfOnlyTheCurrentReentersIt) {
    swipe(400);
    advance(1000);
    // The list becomes 77, 5, 6, 8. One step back from the current table at the front wraps to the
    // end, which is 8.
    k.logic->onTablesComplete(tables({5, 6, 8}));
    EXPECT_EQ(k.bus.back(), "enter_game 8");
    enterFlow(8);
    swipe(-400);
    advance(1000);
    // The new reply replaces the list with a single entry, so a step in any direction lands on
    // table 8 again.
    k.logic->onTablesComplete(tables({8}));
    EXPECT_EQ(k.bus.back(), "enter_game 8");
}

TEST_F(Screen, AFailedSearchEntersTheCurrentTableAgain) {
    swipe(-400);
    advance(1000);
    // With no list to choose from, the incoming room would stay without a game, so the table just
    // left is entered again.
    k.logic->onTablesError(async::Error{});
    EXPECT_EQ(k.bus.back(), "enter_game 77");
    EXPECT_TRUE(k.logic->tables().ids().empty());
}

TEST_F(Screen, ATourneyTableHasNoSwipe) {
    // Shows that an ordinary table has the gesture, so that its absence below comes from the
    // tourney game.
    ASSERT_NE(view->gesture(), nullptr);
    PokerGameEvent destroyed(std::string(PokerGameEvent::DESTROY_GAME), 77);
    // Done by hand and not through enterFlow(), because the screen is also checked between the two
    // games, when it has no room.
    k.t.model->dispatchEvent(destroyed);
    EXPECT_EQ(view->currentRoom(), nullptr);
    k.t.model = k.newGame(90, true);
    k.createGame();
    EXPECT_EQ(view->gesture(), nullptr);
    ASSERT_NE(view->currentRoom(), nullptr);
    ASSERT_NE(view->currentRoom()->tableView().layout(), nullptr) << "the new room's table is drawn";
    EXPECT_EQ(k.roomLogic.back()->game()->tableId(), 90);
}

TEST_F(Screen, TheBackKeyOpensTheDrawerOnlyWhileItIsClosedAndNoLaterListenerTookIt) {
    auto back = [this] { k.keys.onKeyDown(KeyboardEvent::BACK); };
    auto drawer = [this](const char* type) { view->raise(type); };
    back();
    EXPECT_EQ(raised, std::vector<std::string>{NewGameView::LEFT_DRAWER_TOGGLE_WITH_BACK_BUTTON});
    drawer(NewGameView::DRAWER_OPEN);
    EXPECT_FALSE(view->drawerButton().visible());
    back();
    EXPECT_EQ(raised.size(), 1u) << "the open drawer owns the key";
    drawer(NewGameView::DRAWER_CLOSE);
    EXPECT_TRUE(view->drawerButton().visible());
    int popupSaw = 0;
    // The screen listened first, yet it must leave the key to a listener added later that prevents
    // the default. The counter's address serves as the owner by which the listener is removed
    // again.
    k.keys.addEventListener(&popupSaw, [&popupSaw](KeyboardEvent& e) {
        ++popupSaw;
        e.preventDefault();
    });
    back();
    EXPECT_EQ(popupSaw, 1);
    EXPECT_EQ(raised.size(), 1u) << "an open popup took it first";
    k.keys.removeEventListener(&popupSaw);
    back();
    EXPECT_EQ(raised.size(), 2u);

    drawer(NewGameView::BEGIN_INTERACTION);
    EXPECT_FALSE(view->gesture()->enabled()) << "no swipe while the drawer is dragged";
    drawer(NewGameView::END_INTERACTION);
    EXPECT_TRUE(view->gesture()->enabled());
}

TEST_F(Screen, PopupsHiddenForTheTurnComeBackOnlyWhenNothingElseIsOpen) {
    struct Case {
        const char* what;
        // Which popups are open before the own turn; the fields after them are set while the
        // popups are hidden.
        bool gamePopup, informer;
        std::size_t others;
        bool market, leave;
        std::vector<std::string> after;
    };
    // The row that leaves the table has to stay last, as nothing enters a table again within this
    // test.
    const Case cases[] = {
        // The mini-games come back first; the informer then finds a popup open.
        {"both", true, true, 0, false, false, {"show game"}},
        {"informer only", false, true, 0, false, false, {"show informer chats"}},
        {"another popup open", true, true, 1, false, false, {}},
        {"market shown", true, false, 0, true, false, {}},
        {"left the table", true, true, 0, false, true, {"close game"}},
    };
    k.popups.lastPage = "chats";
    for (const Case& c : cases) {
        k.popups.gamePopup = c.gamePopup;
        k.popups.informer = c.informer;
        k.popups.calls.clear();
        k.t.bus->dispatchEventWith(NewGameViewMediator::SHOW_ACTION_PANEL);
        EXPECT_FALSE(k.popups.gamePopup || k.popups.informer) << c.what;
        // Drops the calls made while hiding, so that what remains comes from leaving or from the
        // end of the turn.
        k.popups.calls.clear();
        k.popups.others = c.others;
        k.popups.market = c.market;
        if (c.leave) {
            k.t.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::LEAVE_GAME);
        }
        k.t.bus->dispatchEventWith(NewGameViewMediator::HIDE_ACTION_PANEL);
        EXPECT_EQ(k.popups.calls, c.after) << c.what;
        // Cleared here because the next case hides its popups before it sets these two.
        k.popups.others = 0;
        k.popups.market = false;
    }
}

TEST_F(Screen, TheScreensButtonsAndTheMessageButtonOpenTheirPopups) {
    view->helpButton().triggered().emit();
    view->miniGamesButton().triggered().emit();
    k.t.bus->dispatchEventWith(NewGameViewMediator::SHOW_NOTIFICATION_POPUP,
                               ShowNotificationPopupData{"chat.caption"});
    // One list holds all three calls, so their order is checked along with their contents.
    EXPECT_EQ(k.popups.calls, (std::vector<std::string>{"help on_button_combination_type", "show game 50",
                                                        "show informer chat.caption"}));
}

TEST_F(Screen, AroundTheShowdownThePopupsFollowTheOwnPlayersHand) {
    k.t.pushPlayer(
        R"({"player": {"guid": "me", "index": 0, "status": 4, "balance": 1000,
                       "playerCards": {"values": "12,38", "count": 2}}})");
    // The model gets the round's data first and the round start is then sent by hand, so listeners
    // find the new round already in place.
    auto round = [this](const char* name) {
        k.t.push(std::string(R"({"game": {"id": 10, "currentRound": ")") + name +
                 R"(", "roundStart": true}})");
        GameModelEvent start(std::string(GameModelEvent::ROUND_START));
        k.t.model->dispatchEvent(start);
    };
    k.popups.gamePopup = true;
    round("SHOWDOWN");
    // Hiding depends on the own player taking part in the hand, so that is made sure of first.
    ASSERT_TRUE(k.t.model->mePokerPlayerIsParticipant());
    EXPECT_FALSE(k.popups.gamePopup);
    round("PRE_FLOP");
    EXPECT_FALSE(k.popups.gamePopup) << "not at the pre-flop";
    round("FLOP");
    EXPECT_TRUE(k.popups.gamePopup);
}

TEST_F(Screen, OnlyASuperAdministratorAsksForThePlacesAndSeesTheLabel) {
    // The fixture has already entered a table with the default role, and that must not have asked
    // for anything.
    EXPECT_TRUE(k.staff.asked.empty()) << "role 0";
    EXPECT_EQ(view->chitLabel(), nullptr);
    // The role is set before the table is entered again, as the question is asked on entering.
    for (int role : {1, 2}) {
        k.staff.role = role;
        enterFlow(77);
        EXPECT_TRUE(k.staff.asked.empty()) << role;
    }
    k.staff.role = 4;
    enterFlow(77);
    ASSERT_EQ(k.staff.asked, std::vector<int>{77});
    // The reply is held as a callback until the test calls it, so the label appears at this point
    // and not on entering.
    k.staff.answers.back()({"1: anna, 2: boris"});
    ASSERT_NE(view->chitLabel(), nullptr);
    EXPECT_EQ(view->chitLabel()->text(), "1: anna, 2: boris");
    k.staff.answers.back()(std::nullopt);
    EXPECT_EQ(view->chitLabel()->text(), "1: anna, 2: boris") << "an empty reply changes nothing";
    // A new table brings a new question under its own id. Until that is answered, the old text
    // stays.
    enterFlow(5);
    EXPECT_EQ(k.staff.asked.back(), 5);
    EXPECT_EQ(view->chitLabel()->text(), "1: anna, 2: boris") << "kept across tables";
}

}  // namespace
}  // namespace qx::table::scene
