/*
 * Checks one game room on a simulated clock: the away countdown, tips to the croupier, respects
 * between players, a tourney's return to the lobby and the layout. Each test pushes model changes
 * or events through the kit, moves the runtime on where time matters, and reads what the room
 * shows or what reached the kit's recorded bus, requests and popups. The game must be created
 * before the room is given its model, and the kit outlives the room. Recordings add up during a
 * test, so the tests that compare requests clear them before each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenKit.h"
#include "users/UserEvent.h"

namespace qx::table::scene {
namespace {

// One room with its logic over the table fixture's 5-seat game.
struct Room : ::testing::Test {
    testing::ScreenKit k;
    std::unique_ptr<GameRoom> room;

    Room() {
        k.createGame();
        room = k.makeRoom();
        room->initializePokerGame(k.t.model, false);
    }
    // Ends the room while the kit it works with is still whole. A test that has already reset the
    // room leaves nothing to do here.
    ~Room() override { room.reset(); }

    // A missing button gets a text of its own, so one string comparison covers both whether the
    // button is there and what it says.
    std::string backLabel() const {
        auto* button = room->movePlayerBackButton();
        return button ? button->label() : "(hidden)";
    }
    // Counts over the whole test, as this fixture does not clear the bus: a seat given up in an
    // early step still shows in every later check.
    int leaves() const { return static_cast<int>(std::count(k.bus.begin(), k.bus.end(), "on_leave_place")); }
    void advance(std::int64_t ms) { k.world.runtime.advance(ms); }
};

TEST_F(Room, TheAwayCountdownRunsThreeMinutesOnTheServerClockAndGivesTheSeatUp) {
    EXPECT_EQ(backLabel(), "(hidden)");
    k.sit("me", 0, PokerPlayerStatus::AWAY);
    advance(10);
    EXPECT_EQ(backLabel(), "view.backFromAway 03:00");
    struct Step {
        std::int64_t advanceMs;
        double serverJumpMs;
        const char* label;
    };
    // The label is 180 s less the time passed. By the last row that is 1 + 59 + 1 + 30 + 88 = 179
    // s, which leaves 00:01 and keeps the seat for one more second.
    const Step steps[] = {
        {1000, 0, "view.backFromAway 02:59"},
        {59000, 0, "view.backFromAway 02:00"},
        // The server clock moved on between two ticks: the next tick reads it afresh.
        {1000, 30000, "view.backFromAway 01:29"},
        {88000, 0, "view.backFromAway 00:01"},
    };
    for (const Step& s : steps) {
        // Shifts the server clock apart from the runtime. With a jump of 0 the label still falls
        // by the time advanced below.
        k.serverMs += s.serverJumpMs;
        advance(s.advanceMs);
        EXPECT_EQ(backLabel(), s.label);
        EXPECT_EQ(leaves(), 0);
    }
    advance(1000);
    EXPECT_EQ(leaves(), 1) << "the seat is given up at 0";
    EXPECT_EQ(backLabel(), "(hidden)");
    advance(5000);
    EXPECT_EQ(leaves(), 1) << "once";
}

TEST_F(Room, ComingBackHidesTheButtonAtOnceAndGoingAwayAgainRestartsFromThreeMinutes) {
    struct Case {
        const char* how;
        std::function<void(Room&)> back;
        // Null when this way of coming back must send no request.
        const char* request;
    };
    const Case cases[] = {
        {"the button", [](Room& r) { r.room->movePlayerBackButton()->triggered().emit(); }, "back 77"},
        {"an away status that turns off", [](Room& r) { r.k.sit("me", 0, PokerPlayerStatus::ACTIVE); },
         nullptr},
        {"leaving the seat", [](Room& r) { r.k.t.pushPlayer(R"({"player": {"guid": "", "index": 0}})"); },
         nullptr},
    };
    for (const Case& c : cases) {
        k.requests.calls.clear();
        k.sit("me", 0, PokerPlayerStatus::AWAY);
        advance(30000);
        ASSERT_EQ(backLabel(), "view.backFromAway 02:30") << c.how;
        c.back(*this);
        EXPECT_EQ(backLabel(), "(hidden)") << c.how;
        EXPECT_EQ(k.requests.calls,
                  c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{})
            << c.how;
        // At 02:30 there are 150 s left, so 200 s would carry a countdown that still runs past its
        // end and give the seat up.
        advance(200000);
        EXPECT_EQ(leaves(), 0) << c.how << ": the countdown stopped";
        // The button case has pushed no new status so far. This gives each case the same active
        // player, who can then go away again.
        k.sit("me", 0, PokerPlayerStatus::ACTIVE);
        EXPECT_EQ(backLabel(), "(hidden)") << c.how;
        k.sit("me", 0, PokerPlayerStatus::AWAY);
        advance(10);
        EXPECT_EQ(backLabel(), "view.backFromAway 03:00") << c.how;
        k.sit("me", 0, PokerPlayerStatus::ACTIVE);
    }
    k.sit("b", 2, PokerPlayerStatus::AWAY);
    EXPECT_EQ(backLabel(), "(hidden)") << "another player's away is not ours";
}

TEST_F(Room, ATipIsSentOnlyBySeatedPlayersOutsideThePayOut) {
    struct Case {
        const char* what;
        bool seated;
        const char* game;
        bool sent;
    };
    // The last two rows differ just in the end date: an ended showdown holds the tip back until
    // the game itself has ended.
    const Case cases[] = {
        {"watching", false, R"({"game": {"id": 10, "currentRound": "FLOP", "roundStart": true}})", false},
        {"seated, flop", true, R"({"game": {"id": 10, "currentRound": "FLOP", "roundStart": true}})", true},
        {"showdown ended, no end date", true,
         R"({"game": {"id": 10, "currentRound": "SHOWDOWN", "roundEnd": true}})", false},
        {"showdown ended, game ended", true,
         R"({"game": {"id": 10, "currentRound": "SHOWDOWN", "roundEnd": true, "endDate": "e"}})", true},
    };
    for (const Case& c : cases) {
        k.requests.calls.clear();
        // Empties seat 0 first, so that a player seated by an earlier case does not count as
        // seated in this one.
        k.t.pushPlayer(R"({"player": {"guid": "", "index": 0}})");
        if (c.seated) {
            k.sit("me", 0);
        }
        k.t.push(c.game);
        AvatarButtonEvent chosen(NewTableView::CROUPIER_BUTTON_TRIGGERED, video::AvatarMenuItem{"sendChips"});
        room->tableView().dispatchEvent(chosen);
        EXPECT_EQ(k.requests.calls.size(), c.sent ? 1u : 0u) << c.what;
    }
    AvatarButtonEvent gifts(NewTableView::CROUPIER_BUTTON_TRIGGERED, video::AvatarMenuItem{"sendGifts"});
    room->tableView().dispatchEvent(gifts);
    EXPECT_EQ(k.popups.calls.back(), "gifts 77");
    AvatarButtonEvent other(NewTableView::CROUPIER_BUTTON_TRIGGERED, video::AvatarMenuItem{"showProfile"});
    // Caught by hand so that the text can be compared as well as the type. Getting past the
    // dispatch means nothing was thrown, which is a failure.
    try {
        room->tableView().dispatchEvent(other);
        ADD_FAILURE() << "an unknown croupier button is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "croupier button type is invalid showProfile");
    }
}

TEST_F(Room, TheCroupierThanksForFourSecondsAndASecondTipRestartsThem) {
    // The tag ends the text key of the wish, and the nick is put after it.
    auto tip = [this](const char* nick, const char* tag) {
        k.t.bus->dispatchEventClassWith<GameEvent>(GameEvent::SEND_TIPS, SendTipsData{nick, 1, tag});
    };
    auto speech = [this] {
        const auto* label = room->tableView().speech();
        return label ? label->text() : std::string("(none)");
    };
    tip("Anna", "wish2");
    EXPECT_EQ(speech(), "view.dealerWishes.wish2 Anna");
    advance(3000);
    tip("Boris", "wish5");
    EXPECT_EQ(speech(), "view.dealerWishes.wish5 Boris");
    // Now 6.5 s after the first tip but 3.5 s after the second: a hide left over from the first
    // would have struck at 4 s.
    advance(3500);
    EXPECT_EQ(speech(), "view.dealerWishes.wish5 Boris") << "the first hide was cancelled";
    // 4.1 s after the second tip, just past its own four seconds.
    advance(600);
    EXPECT_EQ(speech(), "(none)");
}

TEST_F(Room, ARespectFliesBetweenTwoSeatedPlayersOfThisTableOnly) {
    k.sit("a", 1);
    k.sit("b", 3);
    auto respect = [this](const char* from, const char* to) {
        k.t.bus->dispatchEventClassWith<UserEvent>(UserEvent::RESPECT_RECEIVED,
                                                   GameRespectsContract{from, to, 3});
    };
    // Here one end is seated, in the next call neither is. Both are dropped, since a flight needs
    // a seat at each end.
    respect("a", "stranger");
    respect("x", "y");
    EXPECT_EQ(room->respectsInFlight(), 0u) << "players of another table draw nothing";

    respect("a", "b");  // the own user is neither of them
    ASSERT_EQ(room->respectsInFlight(), 1u);
    EXPECT_EQ(k.respects->freeCount(), 4u) << "five made, one flying";
    advance(1500);
    EXPECT_EQ(room->respectsInFlight(), 0u);
    EXPECT_EQ(k.respects->freeCount(), 5u) << "back in the pool";

    // With two flights started, disposing has to fill the pool again by itself, before the clock
    // moves on.
    respect("b", "a");
    respect("a", "b");
    advance(500);
    room->dispose();
    EXPECT_EQ(room->respectsInFlight(), 0u) << "a released room ends its flights";
    EXPECT_EQ(k.respects->freeCount(), 5u);
    advance(2000);  // nothing reaches the released room
}

TEST_F(Room, ATourneyTableBackInRegistrationSendsThePlayerToTheLobby) {
    room.reset();  // its game went
    auto game = k.newGame(91, true);
    // Sent while there is no room to hear it, so the room made next has to come by the game on its
    // own.
    k.t.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, game);
    auto tourneyRoom = k.makeRoom();  // takes the remembered game
    EXPECT_NE(tourneyRoom->tourneyPanel(), nullptr);
    // Turns false once the default has been prevented by the time this listener runs.
    bool tableViewSaw = true;
    game->addEventListener(TableEventType::UPDATE_STATUS,
                           [&](events::Event& e) { tableViewSaw = !e.isDefaultPrevented(); });
    // A started tourney stays at its table: the status passes through and nothing goes to the bus.
    k.tables.back()->setStatus("TOURNEY_STARTED");
    EXPECT_TRUE(tableViewSaw);
    EXPECT_TRUE(k.bus.empty());
    k.tables.back()->setStatus("REGISTRATION");
    EXPECT_FALSE(tableViewSaw) << "the table view skips the change";
    EXPECT_EQ(k.bus, std::vector<std::string>{"leave_game"});
}

// The height allows 320 x 0.55 = 176 units, so the scale is 176 / 560, about 0.314. The panel is
// 38 high and stands at y = 282, which puts its lower edge on the stage's bottom.
TEST_F(Room, TheTableFitsTheUpperStageAndThePanelStandsOnTheBottom) {
    // The 1000 x 560 picture is bound by 55 % of the height, not by the width.
    EXPECT_NEAR(room->tableView().scaleX(), 320 * 0.55 / 560, 1e-3);
    EXPECT_DOUBLE_EQ(room->width(), 568) << "a page of the stage's size";
    EXPECT_DOUBLE_EQ(room->height(), 320);
    EXPECT_EQ(k.parts.log.front(), "panel 38 568");
    EXPECT_DOUBLE_EQ(room->actionPanel()->y(), 320 - 38);
}

}  // namespace
}  // namespace qx::table::scene
