/*
 * Pushes hand records at the table and checks which events go out on the bus and on the model, and
 * in what order. A table of cases is run by one loop, each case on its own fixture and against one
 * golden log. The remaining tests cover what lasts from one record to the next: the pot list
 * shared with bus listeners, the state kept when a record is refused, and the remembered active
 * seat.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace qx::table::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Each case applies its hand records, in order, to a fresh entered table whose
// hand sequences are not mapped, and compares what went out on the bus and on
// the model. Every record of a case belongs to hand 1.
struct RecordCase {
    const char* name;
    // Written without an id, which the loop below fills in; pots do carry their own gameId, so one
    // that is not 1 belongs to another hand.
    std::vector<const char*> records;
    // A bus line ends with what the event carried: "model", or the number of pots and, for
    // round_complete, the refund's seats or "none".
    const char* log;
};

// One record is worked through in a fixed order: new active seat, round start, round end, end
// date. The case with start and end in one record shows the whole chain. For round_start,
// round_complete and end_game the bus hears first and the model's own event follows; game_start
// and finish_game appear on the bus alone. The end date replaces finish_game at the showdown, but
// comes on top of round_complete in other rounds.
const RecordCase RECORD_CASES[] = {
    {"new active seat only", {R"({"activeIndex": 3})"}, "0 model:update_active_index\n"},
    {"the same active seat again raises nothing more",
     {R"({"activeIndex": 3})", R"({"activeIndex": 3})"},
     "0 model:update_active_index\n"},
    {"a first record with no active seat raises nothing", {R"({"activeIndex": -1})"}, ""},
    {"pre-flop start with a new active seat",
     {R"({"activeIndex": 2, "roundStart": true, "currentRound": "PRE_FLOP"})"},
     "0 model:update_active_index\n"
     "0 bus:game_start model\n"
     "0 bus:round_start model\n"
     "0 model:round_start\n"},
    {"start of a later round",
     {R"({"activeIndex": -1, "roundStart": true, "currentRound": "FLOP"})"},
     "0 bus:round_start model\n"
     "0 model:round_start\n"},
    {"round end before the showdown carries the pots and the refund",
     {R"({"activeIndex": 1, "roundEnd": true, "currentRound": "FLOP",
          "pots": [{"id": 1, "gameId": 1, "amount": 100}], "refund": {"playerIndexes": "3", "amount": 40}})"},
     "0 model:update_active_index\n"
     "0 bus:round_complete pots=1 refund=3\n"
     "0 model:round_complete\n"},
    {"round end before the showdown with an end date",
     {R"({"activeIndex": -1, "roundEnd": true, "currentRound": "TURN", "endDate": "e"})"},
     "0 bus:round_complete pots=0 refund=none\n"
     "0 model:round_complete\n"
     "0 bus:end_game model\n"
     "0 model:end_game\n"},
    {"showdown end without an end date has no copy on the model",
     {R"({"activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN",
          "pots": [{"id": 1, "gameId": 1, "amount": 100, "playerIndexes": "0"},
                   {"id": 2, "gameId": 1, "amount": 50, "playerIndexes": "2"}]})"},
     "0 bus:finish_game pots=2\n"},
    {"showdown end with an end date",
     {R"({"activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN", "endDate": "e"})"},
     "0 bus:end_game model\n"
     "0 model:end_game\n"},
    {"end date with neither flag",
     {R"({"activeIndex": 4, "endDate": "e"})"},
     "0 model:update_active_index\n"
     "0 bus:end_game model\n"
     "0 model:end_game\n"},
    {"an empty end date is no end date", {R"({"activeIndex": -1, "endDate": ""})"}, ""},
    {"start and end in one record, then the end date",
     {R"({"activeIndex": 0, "roundStart": true, "roundEnd": true, "currentRound": "PRE_FLOP",
          "endDate": "e"})"},
     "0 model:update_active_index\n"
     "0 bus:game_start model\n"
     "0 bus:round_start model\n"
     "0 model:round_start\n"
     "0 bus:round_complete pots=0 refund=none\n"
     "0 model:round_complete\n"
     "0 bus:end_game model\n"
     "0 model:end_game\n"},
    {"two starts of one round are both raised",
     {R"({"activeIndex": -1, "roundStart": true, "currentRound": "RIVER"})",
      R"({"activeIndex": -1, "roundStart": true, "currentRound": "RIVER"})"},
     "0 bus:round_start model\n"
     "0 model:round_start\n"
     "0 bus:round_start model\n"
     "0 model:round_start\n"},
    {"showdown finish, then the end with the showdown flags again",
     {R"({"activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN"})",
      R"({"activeIndex": -1, "roundEnd": true, "currentRound": "SHOWDOWN", "endDate": "e"})"},
     "0 bus:finish_game pots=0\n"
     "0 bus:end_game model\n"
     "0 model:end_game\n"},
    {"a pot of another hand is dropped from the bus copy",
     {R"({"activeIndex": -1, "roundEnd": true, "currentRound": "FLOP",
          "pots": [{"id": 1, "gameId": 1, "amount": 100}, {"id": 2, "gameId": 7, "amount": 100}]})"},
     "0 bus:round_complete pots=1 refund=none\n"
     "0 model:round_complete\n"},
    {"an unknown round name counts as a betting round",
     {R"({"activeIndex": -1, "roundStart": true, "roundEnd": true, "currentRound": "BONUS"})"},
     "0 bus:round_start model\n"
     "0 model:round_start\n"
     "0 bus:round_complete pots=0 refund=none\n"
     "0 model:round_complete\n"},
};

TEST(HandRecordEvents, EachRecordCaseGivesItsGoldenLog) {
    for (const auto& c : RECORD_CASES) {
        // A new table for each case, since the active seat of an earlier case would hide an equal
        // one here. With no sequences mapped, no deal or timed lines mix in and every line is
        // stamped 0.
        TableFixture t(false);
        // Adds the payload text to the bus lines; without it they hold the bare event name.
        t.busDetail = true;
        for (const char* record : c.records) {
            auto game = nlohmann::json::parse(record);
            // Must match the gameId in the pots: with hand 1, the pot of game 7 is dropped and the
            // bus copy reports pots=1.
            game["id"] = 1;
            // Wrapped under "game" and turned back into text, so the record takes the same path as
            // the literal pushes in the other tests.
            t.push(nlohmann::json{{"game", game}}.dump());
        }
        EXPECT_EQ(joined(t.events), c.log) << c.name;
    }
}

TEST(HandRecordEvents, TheBusCopyHoldsTheRecordsOwnPotListRefilledInPlace) {
    TableFixture t(false);
    PotContractListPtr seen;
    // Keeps the pointer from the event and copies no pots. The second record has no roundEnd, so
    // this listener does not run again and any change in seen comes through the shared list.
    t.bus->addEventListener("round_complete",
                            [&seen](events::Event& e) { seen = dataOf<RoundCompleteData>(e)->pots; });
    t.push(R"({"game": {"id": 1, "roundEnd": true, "currentRound": "FLOP",
                        "pots": [{"id": 1, "gameId": 1, "amount": 100}]}})");
    ASSERT_TRUE(seen);
    t.push(R"({"game": {"id": 1, "pots": [{"id": 1, "gameId": 1, "amount": 300},
                                          {"id": 2, "gameId": 1, "amount": 60}]}})");
    // The list went from one pot to two and the first amount from 100 to 300 behind the held
    // pointer. A listener that needs the pots as they were at the round end has to copy them.
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0].amount, 300);
}

TEST(HandRecordEvents, BrokenRecordsAreLoggedAndChangeNothing) {
    TableFixture t(false);
    t.model->onGameUpdate(nullptr);
    // A wrapper that is there but holds no game, as opposed to the null pointer above. Both are
    // refused before any event is raised, and the hand id stays 0.
    const GameContractWrapper empty{};
    t.model->onGameUpdate(&empty);
    EXPECT_TRUE(t.events.empty());
    EXPECT_TRUE(t.log->contains(logging::LogLevel::Error, "invalid game update contract"));
    EXPECT_EQ(t.model->gameId(), 0);
}

TEST(HandRecordEvents, ClearAfterTheHandMakesTheSameActiveSeatNewAgain) {
    TableFixture t(false);
    t.push(R"({"game": {"id": 1, "activeIndex": 2}})");
    // Makes the model forget seat 2. Without it the next record would name the seat already known
    // and raise nothing, as in the repeated-seat case above, and the new hand would start without
    // its active seat event.
    t.model->clearHand(PokerGameModel::HandClear::AfterGame);
    t.push(R"({"game": {"id": 2, "activeIndex": 2}})");
    EXPECT_EQ(joined(t.events),
              "0 model:update_active_index\n0 model:clear_after_game\n0 model:update_active_index\n");
}

}  // namespace
}  // namespace qx::table::test
