/*
 * Runs a poker table from a made-up record with no server behind it, and checks the form that
 * supplies such records. The fixture maps the enter-game commands and the simulate command on one
 * bus, so a dispatched record must end as a finished table while the client sends and subscribes
 * to nothing. The record builders are also called directly, without the bus. The last test sends
 * form values through an in-memory store, then plants raw JSON under the store key to see how
 * damaged records are read.
 */
#include <gtest/gtest.h>

#include <map>

#include "device/IStorage.h"
#include "table/model/events/TableEvents.h"
#include "table/session/SessionFixture.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/simulator/SimulateGameCommand.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class MemoryStorage final : public device::IStorage {
public:
    // Left public so that a test can plant JSON directly, including records the form itself would
    // not write.
    std::map<std::string, json> values;
    bool safeMode() const override { return true; }
    void setSafeMode(bool) override {}
    // The count comes first because operator[] on a map inserts a missing key. An absent key
    // answers a null JSON value and leaves the map unchanged.
    json getValue(const std::string& key) override { return values.count(key) ? values[key] : json(); }
    void setValue(const std::string& key, const json& value) override { values[key] = value; }
};

class SimulatorTest : public ::testing::Test, public SessionFixture {
protected:
    // Mapping happens in the constructor so that the commands are in place before a test body
    // dispatches its first event.
    SimulatorTest() {
        mapEnterGame(commands);
        commands.map(SimulateGameCommand::SIMULATE_GAME).toCommand<SimulateGameCommand>();
    }
    void simulate(const SimulateGameVO& record) {
        // The literal has to match the type mapped under SIMULATE_GAME; otherwise no command runs
        // and no table appears.
        bus->dispatchEventClassWith<GameEvent>("simulate_game", record);
    }
};

TEST_F(SimulatorTest, ANineSeatOmahaShowdownWithoutAServer) {
    SimulateGameVO record;
    record.pokerType = "OMAHA";
    record.placeType = 9;
    record.showPocketCards = true;
    record.betAmount = 25;
    record.potAmount = 70;
    record.isVIP = true;
    simulate(record);
    // The clock moves on before the table is read, so work the command has put off can run first.
    runtime.advance(16);
    // Kept until the end of the test, where the same pointer shows that a failed second entry does
    // not replace the table.
    auto model = current();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tableId(), SimulateGameCommand::TABLE_ID);
    EXPECT_TRUE(model->isVIPLayout());
    EXPECT_TRUE(n->vip);
    EXPECT_EQ(model->currentRound(), "SHOWDOWN");
    EXPECT_EQ(model->pokerPlayers().size(), 9u);
    // Counts the seats marked as dealer. The simulated table marks all nine, so the sum is 9 and
    // not the single dealer of a normal hand.
    int dealers = 0;
    for (int i = 0; i < 9; ++i) {
        const auto player = model->getPlayerByIndex(i);
        ASSERT_NE(player, nullptr);
        // Omaha deals four pocket cards; the streamed index names the seat that failed.
        EXPECT_EQ(player->cardsCount(), 4) << i;
        EXPECT_EQ(player->bet(), 25);
        dealers += model->getPlaceByIndex(i).isDealer() ? 1 : 0;
    }
    EXPECT_EQ(dealers, 9);
    EXPECT_EQ(model->game().pots()->size(), 9u);
    // Nothing sent and nothing subscribed shows that the table was built from local answers alone.
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(client.subscribed.empty());
    // The simulated players fill all nine seats and none of them is the local player.
    EXPECT_FALSE(model->mePokerPlayerNotNull());

    // The scripts answer once: a second entry fails inside the substitutes.
    EnterGameEvent again(EnterGameTablePayload::withTableID(SimulateGameCommand::TABLE_ID));
    bus->dispatchEvent(again);
    // The whole list is compared, so this also shows that the first, successful entry raised no
    // prompt.
    EXPECT_EQ(n->prompts, std::vector<std::string>{"prompt_iconError: load error"});
    EXPECT_EQ(current(), model);
    EXPECT_TRUE(client.sent.empty());
}

TEST_F(SimulatorTest, TheFakeRecordsFollowTheForm) {
    // A fixed seed keeps the run repeatable, and the checks below cover counts and fixed fields,
    // not drawn cards.
    Random random(3);
    SimulateGameVO record;
    record.pokerType = "HOLDEM";
    record.placeType = 5;
    const auto hand = SimulateGameCommand::fakeHand(record, random);
    EXPECT_EQ(hand.game->currentRound, "RIVER");
    EXPECT_EQ(hand.game->activeIndex, -1);
    const auto players = SimulateGameCommand::fakePlayers(record, random);
    ASSERT_EQ(players.players->size(), 5u);
    for (const auto& p : *players.players) {
        EXPECT_EQ(p.action, 1u);
        // Two cards for HOLDEM, against the four that the Omaha table above deals.
        EXPECT_EQ(p.playerCards->count, 2u);
        EXPECT_EQ(p.guid->size(), 10u);
    }
    EXPECT_EQ(SimulateGameCommand::fakeTable(record).table->placesCount, 5);
}

TEST_F(SimulatorTest, TheFormIsKeptAcrossRuns) {
    MemoryStorage storage;
    // The store is still empty, so these are the defaults: HOLDEM, nine seats and a bet of 100.
    TestGameForm fresh = restoreSimulateGame(storage);
    EXPECT_EQ(fresh.pokerType, "HOLDEM");
    EXPECT_EQ(fresh.placeType, 9);
    EXPECT_EQ(fresh.tableName, "TableName");
    EXPECT_EQ(fresh.betAmount, "100");

    TestGameForm form;
    form.pokerType = "OMAHA";
    form.placeType = 5;
    form.tableName = "Mine";
    form.betAmount = "";
    form.potAmount = "40";
    // Amounts are text in the form and pass through a record on the way to the store, so "40" must
    // come back as the same text.
    storeSimulateGame(storage, form.toRecord());
    const TestGameForm back = restoreSimulateGame(storage);
    EXPECT_EQ(back.pokerType, "OMAHA");
    EXPECT_EQ(back.placeType, 5);
    EXPECT_EQ(back.tableName, "Mine");
    EXPECT_EQ(back.betAmount, "0");  // an empty bet is 0
    EXPECT_EQ(back.potAmount, "40");

    // One stored record and the seats, bet and poker type expected after reading it; the bet is
    // text, as in the form.
    struct Row {
        const char* name;
        json stored;
        int places;
        const char* bet;
        const char* type;
    };
    // Seven seats falls back to 9 while the bet of 3 survives, so only that field is replaced. A
    // missing bet reads as 1, but a null one as 0. The unknown type drops the whole record: its
    // valid 5 seats become 9, and its missing bet becomes the default 100, not 1.
    const Row rows[] = {
        {"seven seats",
         {{"pokerType", "HOLDEM"},
          {"placeType", 7},
          {"isVideo", false},
          {"isVIP", false},
          {"tableName", "T"},
          {"betAmount", 3},
          {"potAmount", 4},
          {"showPocketCards", false}},
         9,
         "3",
         "HOLDEM"},
        {"no amounts",
         {{"pokerType", "OMAHA"},
          {"placeType", 2},
          {"isVideo", false},
          {"isVIP", false},
          {"tableName", "T"},
          {"showPocketCards", false}},
         2,
         "1",
         "OMAHA"},
        {"a stored NaN",
         {{"pokerType", "HOLDEM"},
          {"placeType", 5},
          {"isVideo", false},
          {"isVIP", false},
          {"tableName", "T"},
          {"betAmount", nullptr},
          {"potAmount", 4},
          {"showPocketCards", false}},
         5,
         "0",
         "HOLDEM"},
        {"an unknown type", {{"pokerType", "STUD"}, {"placeType", 5}}, 9, "100", "HOLDEM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row overwrites the previous one under the same key, bypassing storeSimulateGame so
        // that the bad value reaches the reader unaltered.
        storage.values[SimulateGameVO::STORE_KEY] = row.stored;
        const TestGameForm restored = restoreSimulateGame(storage);
        EXPECT_EQ(restored.placeType, row.places);
        EXPECT_EQ(restored.betAmount, row.bet);
        EXPECT_EQ(restored.pokerType, row.type);
    }
}

}  // namespace
}  // namespace qx::table::test
