// The lobby stand-in's quick game: the first lobby of a run enters a table with the
// stored criteria, else with the quick-game form's defaults, and stores what it used.
#include <gtest/gtest.h>

#include <cmath>

#include "app/standin/CreateLobbyCommand.h"
#include "device/SettingsHarness.h"
#include "platform/storage/MemorySecureStore.h"
#include "table/session/SessionFixture.h"
#include "table/session/blinds/GameInfoService.h"
#include "table/session/rooms/RoomService.h"

namespace qx::app {
namespace {

// Runs the entry over one memory store that outlasts each run, so a second run can find what the
// first one saved. The session fixture, a base class, is built before the members, which lets the
// harness use its bus.
class QuickGameEntryTest : public ::testing::Test, public table::test::SessionFixture {
protected:
    QuickGameEntryTest() {
        // Registered before any settings are read or written, so that stored criteria can come
        // back from the store as this class.
        table::StoredTableCriteria::registerClass(classes);
        auto blinds = std::make_shared<table::GameInfoService>(game);
        blinds->setBlindsConfigModel({table::BlindModel(50), table::BlindModel(100), table::BlindModel(200),
                                      table::BlindModel(500), table::BlindModel(1000),
                                      table::BlindModel(2000)});
        injector.map<table::IGameInfoService>().toValue(blinds);
        injector.map<table::ITableCriteriaFactory>().toSingleton<table::TableCriteriaFactory>();
        injector.map<table::RoomService>().toSingleton();
        // Records the payload and the popup of each entry in step, so the same index in both
        // vectors belongs to one event.
        bus->addEventListener(table::EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            entries.push_back(static_cast<const table::EnterGameEvent&>(e).tablePayload());
            popups.push_back(static_cast<const table::EnterGameEvent&>(e).entryData()->popup);
        });
    }
    // One run of the application over the device's store.
    QuickGameEntry run() {
        // Uses remap because a test calls run() more than once. Each call starts a new settings
        // manager over the same store, as a restart would.
        injector.remap<device::SettingsManager>().toValue(harness.start(store));
        return QuickGameEntry(injector);
    }
    // Reads through a freshly started manager, so the value must have reached the store and not
    // just the memory of the run's own manager. It relies on criteria having been saved already.
    table::TableCriteria stored() {
        auto value = harness.start(store)->getSettingValue(device::SettingName::LAST_TABLE_CRITERIA);
        return value.objectAs<table::StoredTableCriteria>()->criteria();
    }

    storage::Amf3ClassRegistry classes;
    storage::MemorySecureStore store;
    device::testing::SettingsHarness harness{*bus, log, classes};
    std::vector<table::EnterGameTablePayload> entries;
    std::vector<std::string> popups;
};

TEST_F(QuickGameEntryTest, TheFirstLobbyPlaysTheFormsDefaultsOnceAndTheNextRunTheStoredCriteria) {
    auto first = run();
    first.enterOnce();
    ASSERT_EQ(entries.size(), 1u);
    const table::EnterGameTablePayload& entry = entries.front();
    EXPECT_TRUE(entry.fastSitDown);
    ASSERT_NE(entry.criteria, nullptr);
    EXPECT_EQ(entry.criteria->pokerType(), table::PokerType::HOLDEM);
    EXPECT_EQ(entry.criteria->gameType(), table::GameType::REGULAR);
    EXPECT_EQ(entry.criteria->videoType(), table::VideoType::IS_VIDEO);
    EXPECT_EQ(entry.criteria->tableType(), table::TableType::ANY);
    EXPECT_EQ(entry.criteria->placeType(), table::PlaceType::ANY);
    const double small = injector.getInstance<table::IGameInfoService>()
                             ->stakeLevels()
                             .level(table::RoomType::SMALL)
                             .midDeposit;
    // NaN is unequal even to itself, so it is ruled out first; otherwise the comparison below
    // would fail with a misleading message.
    ASSERT_FALSE(std::isnan(small));
    // The expected amount is taken from the stake levels built on the fixture's six blinds, so
    // changing those blinds does not break this line.
    EXPECT_EQ(entry.criteria->amount(), small);
    EXPECT_EQ(entry.criteria->idRoomType(), 1);
    EXPECT_EQ(popups.front(), table::EntryPopups::QUICK_GAME);
    // Leaving the table shows the lobby again, which does not enter again.
    first.enterOnce();
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(stored().amount(), small);

    // The player's last choice, from the store, wins at the next run.
    auto choice = injector.getInstance<table::ITableCriteriaFactory>()->createCriteria(
        table::PokerType::OMAHA, table::GameType::REGULAR, table::VideoType::NOT_VIDEO,
        table::TableType::FAST, table::PlaceType::NINE);
    // This choice differs from the form's defaults in poker, video, table and place type, so a
    // default slipping through would be noticed.
    choice.setAmount(2000);
    harness.start(store)->setSetting(
        device::SettingName::LAST_TABLE_CRITERIA,
        device::SettingValue(std::make_shared<table::StoredTableCriteria>(choice)));
    // A new entry object has not entered yet, so it enters once more and brings the count to two.
    run().enterOnce();
    ASSERT_EQ(entries.size(), 2u);
    const auto& again = *entries.back().criteria;
    EXPECT_EQ(again.pokerType(), table::PokerType::OMAHA);
    EXPECT_EQ(again.videoType(), table::VideoType::NOT_VIDEO);
    EXPECT_EQ(again.tableType(), table::TableType::FAST);
    EXPECT_EQ(again.placeType(), table::PlaceType::NINE);
    EXPECT_EQ(again.amount(), 2000);
}

}  // namespace
}  // namespace qx::app
