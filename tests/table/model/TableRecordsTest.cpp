/*
 * Decodes small JSON bodies into table records and checks that absent keys pass without a report,
 * plain numbers reading as 0 and optional fields staying empty.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "table/model/records/GameContract.h"
#include "table/model/records/PlayerContracts.h"

namespace qx::table {
namespace {

// A non-empty report fails the test with the body as its message, but the test goes on: a record
// that can't be decoded comes back as T{}, so the checks after it still have something to read.
template <class T>
T readClean(const char* body) {
    records::DecodeReport report;
    auto record = records::decode<T>(nlohmann::json::parse(body), report);
    EXPECT_EQ(report.summary(), "") << body;
    return record.value_or(T{});
}

// The keys the server leaves out of its records: absent, they read quietly as
// the records' initial values.
TEST(TableRecords, KeysTheServerLeavesOutReadQuietly) {
    const auto player =
        readClean<PokerPlayerContract>(R"({"guid": "b", "index": 4, "status": 4, "action": 2})");
    EXPECT_EQ(player.balance, 0);
    EXPECT_EQ(player.commonBalance, 0);
    EXPECT_EQ(player.bet, 0);
    EXPECT_FALSE(player.playerCards.has_value());

    const auto game = readClean<GameContract>(R"({"id": 3, "activeIndex": -1, "dealerIndex": 2,
        "biggestBet": 100, "lastRaise": 50, "roundStart": false, "roundEnd": false})");
    EXPECT_EQ(game.activeIndex, -1);
    EXPECT_FALSE(game.pots.has_value());
    EXPECT_FALSE(game.refund.has_value());
    EXPECT_FALSE(game.endDate.has_value());

    const auto cards = readClean<CardContract>(R"({"count": 2})");
    EXPECT_FALSE(cards.values.has_value());
}

}  // namespace
}  // namespace qx::table
