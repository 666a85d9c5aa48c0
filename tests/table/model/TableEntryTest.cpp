/*
 * Checks the entry into a table: which model becomes current, what the first drawing announces,
 * where the dealer mark goes and which seat counts are accepted. The drawing cases are rows of
 * input and expected output; a single loop loads each row into its own fixture, runs
 * InitGameCommand, lets the manual clock run on and compares the event log and the service calls.
 * Hand and players have to be loaded before the command starts, and the log is emptied in between
 * so that it holds the drawing alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "core/errors/Error.h"

namespace qx::table::test {
namespace {

// Each line gets its own line break, the last one too, so the expected texts in the cases must end
// with one.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(PokerGameModelWrapper, AnnouncesEachNewCurrentModelOnly) {
    TableFixture t;
    PokerGameModelPtr other = t.injector.instantiate<PokerGameModel>();
    int announced = 0;
    t.bus->addEventListener("init_new_game", [&announced](events::Event&) { ++announced; });
    auto wrapper = t.injector.getInstance<PokerGameModelWrapper>();

    t.direct.map<InitPokerGameModelCommand>().withPayload<PokerGameModel>(t.model).execute();
    EXPECT_EQ(wrapper->pokerGameModel(), t.model);
    wrapper->setPokerGameModel(t.model);  // the same model again
    EXPECT_EQ(announced, 1);
    wrapper->setPokerGameModel(nullptr);  // silent
    EXPECT_EQ(announced, 1);
    // The null in between makes the same model count as new again: this brings the count to 2 and
    // the other model to 3.
    wrapper->setPokerGameModel(t.model);
    wrapper->setPokerGameModel(other);
    EXPECT_EQ(announced, 3);
}

// The first drawing of an entered table, each case from its own loaded state: the
// hand answer, the players answer and the table's kind. The hand sequences are not
// mapped yet, as at entry.
struct EntryCase {
    const char* name;
    // Just the inner JSON value; the loop wraps it as {"game": ...} and the next one as
    // {"players": ...}.
    const char* game;
    const char* players;
    std::function<void(TableFixture&)> setUp;
    // The number at the start of each expected line is the clock time: the drawing happens at 0,
    // without waiting for animations.
    const char* log;
    std::vector<std::string> calls;
};

// The expected names fit cards that share a rank when their remainders by 13 are equal: 12 and 38
// both give 12, a pair. The board 0, 13, 26 adds three of one rank for a full house, and 39 a
// fourth for quads.
constexpr const char* SEATED_ME = R"([{"guid": "me", "index": 0, "status": 4, "balance": 5000, "action": 4,
    "playerCards": {"values": "12,38", "count": 2}}, {"guid": "a", "index": 2, "status": 4,
    "balance": 5000, "action": 4, "playerCards": {"count": 2}}])";
// Has no player with the guid "me", so the user just watches. Seat 2 is drawn as taken and seat 4,
// with the other status, as reserved.
constexpr const char* WATCHED = R"([{"guid": "a", "index": 2, "status": 4, "playerCards": {"count": 2}},
    {"guid": "b", "index": 4, "status": 2}])";

// The two showdown cases both have a finished round; the one that also has an endDate expects no
// reward line.
const EntryCase ENTRY_CASES[] = {
    {"a hand without pots or board only seats the players",
     R"({"id": 5, "activeIndex": -1, "currentRound": "PRE_FLOP", "startDate": "s", "dealerIndex": 2})",
     WATCHED,
     nullptr,
     "0 model:take_place 2\n0 model:reserved_place 4\n",
     {"deactivateWatch"}},
    {"pots and board are put without animation and the own hand is named",
     R"({"id": 5, "activeIndex": -1, "currentRound": "FLOP", "startDate": "s", "cards": "0,13,26",
         "pots": [{"id": 1, "gameId": 5, "amount": 300}]})",
     SEATED_ME,
     nullptr,
     "0 model:take_place 0\n0 model:take_place 2\n0 model:add_pots\n0 model:put_board_cards still\n"
     "0 model:new_combination common.cardCombinations.fullHouse\n",
     {"deactivateWatch"}},
    {"a board that already holds the hand's cards is not put again",
     R"({"id": 5, "activeIndex": -1, "currentRound": "FLOP", "startDate": "s", "cards": "0,13,26"})",
     SEATED_ME,
     [](TableFixture& t) { t.model->updateBoardCards("0,13,26"); },
     "0 model:take_place 0\n0 model:take_place 2\n0 model:new_combination "
     "common.cardCombinations.fullHouse\n",
     {"deactivateWatch"}},
    {"a folded own player gets no marks",
     R"({"id": 5, "activeIndex": -1, "currentRound": "FLOP", "startDate": "s"})",
     R"([{"guid": "me", "index": 0, "status": 4, "action": 2, "playerCards": {"values": "12,38", "count": 2}}])",
     nullptr,
     "0 model:take_place 0\n",
     {"deactivateWatch"}},
    {"a seated user at a video table gets the connection check",
     R"({"id": 5, "activeIndex": -1, "currentRound": "PRE_FLOP", "startDate": "s"})",
     SEATED_ME,
     [](TableFixture& t) { t.table->isVideo = true; },
     "0 model:take_place 0\n0 model:take_place 2\n0 model:new_combination common.cardCombinations.onePair\n",
     {"video", "connection", "deactivateWatch"}},
    {"a watcher at a video table gets no marks and no connection check",
     R"({"id": 5, "activeIndex": -1, "currentRound": "PRE_FLOP", "startDate": "s"})",
     WATCHED,
     [](TableFixture& t) { t.table->isVideo = true; },
     "0 model:take_place 2\n0 model:reserved_place 4\n",
     {"video", "deactivateWatch"}},
    {"a tourney video table gets no connection check",
     R"({"id": 5, "activeIndex": -1, "currentRound": "PRE_FLOP", "startDate": "s"})",
     SEATED_ME,
     [](TableFixture& t) {
         t.table->isVideo = true;
         t.table->tourney = true;
     },
     "0 model:take_place 0\n0 model:take_place 2\n0 model:new_combination common.cardCombinations.onePair\n",
     {"video", "deactivateWatch"}},
    {"joined between the showdown's end and the hand's end: the awards run once",
     R"({"id": 5, "activeIndex": -1, "currentRound": "SHOWDOWN", "roundEnd": true, "startDate": "s",
         "cards": "0,13,26,39,5", "pots": [{"id": 1, "gameId": 5, "amount": 300, "playerIndexes": "0"}]})",
     SEATED_ME,
     nullptr,
     "0 model:take_place 0\n0 model:take_place 2\n0 model:add_pots\n0 model:put_board_cards still\n"
     "0 model:new_combination common.cardCombinations.quads\n"
     "0 model:reward pot0 me=common.cardCombinations.quads\n",
     {"deactivateWatch"}},
    {"joined after the hand's end: no awards",
     R"({"id": 5, "activeIndex": -1, "currentRound": "SHOWDOWN", "roundEnd": true, "startDate": "s",
         "endDate": "e", "pots": [{"id": 1, "gameId": 5, "amount": 300, "playerIndexes": "0"}]})",
     SEATED_ME,
     nullptr,
     "0 model:take_place 0\n0 model:take_place 2\n0 model:add_pots\n"
     "0 model:new_combination common.cardCombinations.onePair\n",
     {"deactivateWatch"}},
};

TEST(TableEntry, EachLoadedStateGetsItsFirstDrawing) {
    for (const auto& c : ENTRY_CASES) {
        // Leaves the hand commands unmapped, so loading a hand starts none of them and the log
        // shows what InitGameCommand does itself.
        TableFixture t(false);
        // A case given nullptr holds an empty std::function, and calling that would throw.
        if (c.setUp) {
            c.setUp(t);
        }
        t.push(std::string(R"({"game": )") + c.game + "}");
        t.players(std::string(R"({"players": )") + c.players + "}");
        t.events.clear();
        bool entered = false;
        t.direct.map<InitGameCommand>()
            .withPayload<PokerGameModel>(t.model)
            .withCompleteCallback([&entered](const inject::CommandOutcome& o) { entered = o.success; })
            .execute();
        // Long enough for the scene's award answer at 3500 ms, so a second run of the awards or a
        // command left hanging would show in the checks below.
        t.runtime.advance(10000);
        EXPECT_TRUE(entered) << c.name;
        EXPECT_EQ(joined(t.events), c.log) << c.name;
        EXPECT_EQ(t.services->calls, c.calls) << c.name;
        EXPECT_EQ(t.keeper.runningCount(), 0u) << c.name;
    }
}

TEST(TableEntry, TheDealerMarkFollowsTheHand) {
    TableFixture t(false);
    t.push(R"({"game": {"id": 5, "activeIndex": -1, "dealerIndex": 4}})");
    std::vector<std::string> marks;
    for (int i = 0; i < t.model->placesCount(); ++i) {
        // The seat number is captured by value because the handler outlives the loop variable.
        t.model->getPlaceByIndex(i).addEventListener("on_update_dealer", [&marks, i](events::Event& e) {
            marks.push_back(std::to_string(i) + "=" + (*dataOf<bool>(e) ? "on" : "off"));
        });
    }
    t.direct.map<UpdateGameDealerCommand>().withPayload<PokerGameModel>(t.model).execute();
    t.push(R"({"game": {"id": 5, "activeIndex": -1, "dealerIndex": 1}})");
    t.direct.map<UpdateGameDealerCommand>().withPayload<PokerGameModel>(t.model).execute();
    t.push(R"({"game": {"id": 5, "activeIndex": -1, "dealerIndex": 9}})");
    t.direct.map<UpdateGameDealerCommand>().withPayload<PokerGameModel>(t.model).execute();
    // The new seat is marked before the old one is cleared: moving from 4 to 1 gives "1=on" then
    // "4=off". Index 9 is outside the five seats, so the last update merely clears seat 1.
    EXPECT_EQ(marks, (std::vector<std::string>{"4=on", "1=on", "4=off", "1=off"}));
}

// The scene makes the seat layout from what the game says of its table kind.
TEST(TableEntry, InitGameRefusesABadSeatCountAndKeepsTheTableKind) {
    TableFixture t;
    PokerGameModelPtr model = t.injector.instantiate<PokerGameModel>();

    auto badTable = std::make_shared<FakeTable>();
    badTable->places = 6;
    // Six seats are refused, while the fixture's five and the nine below are accepted. The failed
    // call leaves the model without a table, so it can be initialised again afterwards.
    EXPECT_THROW(model->initGame(badTable, true), Error);
    EXPECT_FALSE(model->tableNotNull());

    t.table->places = 9;
    t.table->isVideo = true;
    model->initGame(t.table, true);
    EXPECT_EQ(model->table()->tablePlacesCount(), 9);
    EXPECT_TRUE(model->videoTable());
    EXPECT_TRUE(model->isVIPLayout());
    EXPECT_EQ(model->placesCount(), 9);
}

}  // namespace
}  // namespace qx::table::test
