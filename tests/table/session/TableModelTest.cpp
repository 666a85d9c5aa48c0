/*
 * Checks the table description from server record to ordered room list. A factory or a direct init
 * fills a model from a record, refusing unknown poker or game types, and setters then announce
 * real changes to listeners. Copies made with clone carry the data but start without listeners or
 * the friend mark. Lists of models are filtered by occupancy and stake level, and finally ordered
 * for a player's balance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <tuple>

#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/table/RoomTableOrder.h"
#include "table/session/table/TableFactory.h"

namespace qx::table::test {
namespace {

// A complete, valid cash table that the tests alter one field at a time, so a failure points at
// the altered field.
TableContract cashRecord() {
    TableContract r;
    r.id = 12;
    r.name = "Table 12";
    r.minBlind = 50;
    r.minDeposit = 4000;
    r.pokerType = "OMAHA";
    r.gameType = "REGULAR";
    r.fast = true;
    r.video = true;
    r.usersCount = 3;
    r.placesCount = 5;
    r.averageStack = 1234.5;
    return r;
}

TEST(TableModelTest, InitFillsFromTheRecordAndCountsChangesOnce) {
    TableModel table;
    std::vector<std::string> events;
    // Listeners are attached before init, so the change of the user count from 0 to 3 is caught as
    // one event.
    for (const char* type : {table_event::UPDATE_USERS_COUNT, table_event::UPDATE_FRIENDS_AT_TABLE}) {
        table.addEventListener(type, [&events](events::Event& e) { events.push_back(e.type()); });
    }
    table.init(cashRecord());
    EXPECT_EQ(table.id(), 12);
    // The record has no maximum deposit; it is derived as 400 small blinds, 50 * 400 = 20000.
    EXPECT_EQ(table.maxDeposit(), 20000);
    EXPECT_EQ(table.tablePlacesCount(), 5);
    EXPECT_FALSE(table.isTourney());
    EXPECT_EQ(table.averageStack(), 1234.5);
    EXPECT_EQ(events, std::vector<std::string>{"update_users_count"});

    // Setting 3 again, or clearing a friend mark that is already clear, changes nothing and stays
    // silent. The average stack raises neither of the two events, and of the two calls with true
    // only the first counts.
    table.setUsersCount(3);
    table.setIsFriendSitting(false);
    table.setAverageStack(1);
    table.setIsFriendSitting(true);
    table.setIsFriendSitting(true);
    EXPECT_EQ(events, (std::vector<std::string>{"update_users_count", "friends_at_table"}));

    auto copy = table.clone();
    EXPECT_FALSE(copy->isFriendSitting());
    EXPECT_FALSE(copy->hasEventListener(table_event::UPDATE_USERS_COUNT));
    EXPECT_EQ(copy->usersCount(), 3);
    EXPECT_EQ(copy->pokerType(), "OMAHA");
    EXPECT_EQ(copy->maxDeposit(), 20000);

    table.destroy();
    EXPECT_FALSE(table.hasEventListener(table_event::UPDATE_USERS_COUNT));
}

// What the rest of the system holds: the description behind the game model's interface.
TEST(TableModelTest, TheInterfaceWritesCopiesAndDestroysAsTheModelDoes) {
    // The factory hands out ownership through the interface, so everything below goes through
    // virtual calls.
    std::unique_ptr<ITableModel> table = TableFactory().getTableByContract(cashRecord());
    std::vector<std::string> events;
    for (const char* type : {table_event::UPDATE_USERS_COUNT, table_event::UPDATE_FRIENDS_AT_TABLE}) {
        table->addEventListener(type, [&events](events::Event& e) { events.push_back(e.type()); });
    }
    EXPECT_EQ(table->gameType(), "REGULAR");
    EXPECT_EQ(table->placesCount(), 5);
    table->setUsersCount(4);
    table->setUsersCount(4);
    table->setIsFriendSitting(true);
    table->setAverageStack(99);
    EXPECT_EQ(events, (std::vector<std::string>{"update_users_count", "friends_at_table"}));
    EXPECT_TRUE(table->isFriendSitting());

    const std::unique_ptr<ITableModel> copy = table->clone();
    // The copy must keep its concrete type even though it was cloned through the interface.
    ASSERT_NE(dynamic_cast<TableModel*>(copy.get()), nullptr);
    // The copy takes the current 4 users and stack of 99, not the 3 and 1234.5 of the record.
    EXPECT_EQ(std::make_tuple(copy->id(), copy->name(), copy->gameType(), copy->placesCount(),
                              copy->tablePlacesCount(), copy->usersCount(), copy->averageStack()),
              std::make_tuple(12, std::string("Table 12"), std::string("REGULAR"), 5, 5, 4, 99.0));
    EXPECT_FALSE(copy->isFriendSitting());
    EXPECT_FALSE(copy->hasEventListener(table_event::UPDATE_FRIENDS_AT_TABLE));

    table->destroy();
    // Setters may still be called after destroy; the count does change from 4 to 1, but nobody is
    // left to hear it.
    table->setUsersCount(1);
    EXPECT_EQ(events.size(), 2u) << "no listener is left after destroy";
}

TEST(TableModelTest, BadKindsRefuseTheRecordAndSetNothing) {
    struct Row {
        const char* pokerType;
        const char* gameType;
        const char* error;
    };
    // ANY is a legal kind in search criteria, but a real table must name its game, so a record
    // with it is refused.
    const Row rows[] = {{"STUD", "REGULAR", "Invalid poker type: STUD"},
                        {"HOLDEM", "FREEROLL", "Invalid game type: FREEROLL"},
                        {"ANY", "REGULAR", "Invalid poker type: ANY"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        // A new model for each row, so the values checked after the failure are those of an
        // untouched table.
        TableModel table;
        TableContract r = cashRecord();
        r.pokerType = row.pokerType;
        r.gameType = row.gameType;
        try {
            table.init(r);
            // Reached only if init accepts the bad record; without it, a missing exception would
            // pass unnoticed here.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), row.error);
        }
        // Both kinds have to be checked before any field is written; otherwise the id of 12 would
        // already be in place.
        EXPECT_EQ(table.id(), -1);
        EXPECT_EQ(table.usersCount(), 0);
    }
}

TEST(TableModelTest, ListFiltersAndOrder) {
    auto make = [](int users, int places, int minDeposit, int minBlind) {
        auto t = std::make_unique<TableModel>();
        TableContract r = cashRecord();
        r.usersCount = users;
        r.placesCount = places;
        r.minDeposit = minDeposit;
        r.minBlind = minBlind;
        t->init(r);
        return t;
    };
    auto fourFree = make(1, 5, 4000, 100);
    auto oneFree = make(4, 5, 4000, 50);
    auto empty = make(0, 9, 3999, 50);
    // These are plain pointers, so the three owners above must outlive every list made from them.
    std::vector<const TableModel*> all{fourFree.get(), oneFree.get(), empty.get()};

    EXPECT_EQ(TableModel::filterByPlayersAmount(all),
              (std::vector<const TableModel*>{fourFree.get(), oneFree.get()}));
    // Sorting works in place, so a copy is sorted and the original order stays for the last
    // filter.
    auto sorted = all;
    TableModel::sortByPlayersAmount(sorted);
    // The order runs from 4 players to 1 to none, and so also from 1 free seat to 4 to 9.
    EXPECT_EQ(sorted, (std::vector<const TableModel*>{oneFree.get(), fourFree.get(), empty.get()}));

    StakeLevel level;
    level.minDeposit = 4000;
    level.maxDeposit = 20000;  // the bound equals oneFree's maximum exactly
    // Both bounds are inclusive. oneFree spans exactly 4000 to 50 * 400 = 20000 and stays;
    // fourFree reaches 100 * 400 = 40000, and the last table starts at 3999, one below the
    // minimum.
    EXPECT_EQ(TableModel::filterByRoomType(all, level), std::vector<const TableModel*>{oneFree.get()});
}

TEST(TableModelTest, TableRecordsDecode) {
    server::records::DecodeReport report;
    auto wrapper = server::records::decode<TableContractWrapper>(
        nlohmann::json::parse(R"({"table":{"id":7,"minBlind":100,"minDeposit":8000,"pokerType":"HOLDEM",
            "gameType":"REGULAR","fast":false,"video":true,"usersCount":2,"placesCount":9,"name":"N",
            "averageStack":500}})"),
        report);
    // The wrapper and the table inside it can each be missing, so both are checked before the
    // fields are read.
    ASSERT_TRUE(wrapper && wrapper->table);
    EXPECT_EQ(wrapper->table->id, 7);
    EXPECT_EQ(wrapper->table->placesCount, 9);
    auto list = server::records::decode<TablesContract>(nlohmann::json::parse(R"({"tables":[]})"), report);
    // An empty array is a valid reply with no tables, not a failed decode.
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->tables.empty());
}

TEST(TableModelTest, FactoryMakesModelsAndCriteriaFromThem) {
    TableFactory factory;
    // No list at all is treated like an empty one.
    EXPECT_TRUE(factory.getTablesByContract(std::nullopt).empty());
    TableContract sng = cashRecord();
    sng.gameType = "SIT_N_GO";
    auto models = factory.getTablesByContract(std::vector<TableContract>{cashRecord(), sng});
    ASSERT_EQ(models.size(), 2u);
    EXPECT_FALSE(models[0]->isTourney());
    EXPECT_TRUE(models[1]->isTourney());

    int tourneyModels = 0;
    // The maker passed in is used for sit-and-go records only: one such record and one cash record
    // leave the counter at 1.
    TableFactory withTourneys([&tourneyModels] {
        ++tourneyModels;
        return std::make_unique<TableModel>();
    });
    withTourneys.getTableByContract(sng);
    withTourneys.getTableByContract(cashRecord());
    EXPECT_EQ(tourneyModels, 1);

    TableContract bad = cashRecord();
    bad.pokerType = "STUD";
    // One bad record fails the whole list; it is not skipped.
    EXPECT_THROW(factory.getTablesByContract(std::vector<TableContract>{bad}), std::invalid_argument);

    // A 5-seat fast video Omaha cash table.
    auto criteria = TableCriteriaFactory().createCriteriaByTableModel(*models[0]);
    EXPECT_EQ(criteria.pokerType(), PokerType::OMAHA);
    EXPECT_EQ(criteria.gameType(), GameType::REGULAR);
    EXPECT_EQ(criteria.videoType(), VideoType::IS_VIDEO);
    EXPECT_EQ(criteria.tableType(), TableType::FAST);
    EXPECT_EQ(criteria.placeType(), PlaceType::FIVE);
    EXPECT_EQ(criteria.byGuid(), "");
}

TEST(TableModelTest, RoomListOrderPutsOccupiedThenAffordableThenTheRest) {
    // id, users, minDeposit
    const std::vector<std::tuple<int, int, int>> specs{{1, 0, 8000},  {2, 3, 4000},  {3, 0, 4000},
                                                       {4, 0, 20000}, {5, 1, 40000}, {6, 0, 10000},
                                                       {7, 0, 16000}, {8, 0, 4000}};
    // Several seeds are tried because ties are settled at random, and the order between groups
    // must hold for each draw.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::vector<std::unique_ptr<TableModel>> tables;
        for (const auto& [id, users, deposit] : specs) {
            TableContract r = cashRecord();
            r.id = id;
            r.usersCount = users;
            r.minDeposit = deposit;
            tables.push_back(std::make_unique<TableModel>());
            tables.back()->init(r);
        }
        Random random(seed);
        // With a balance of 10000, occupied tables 2 and 5 lead, even though 5 costs 40000. Empty
        // tables the player can afford follow from the dearest down: 6 at 10000, 1 at 8000, then 3
        // and 8 at 4000. The rest climb in price: 7 at 16000, then 4 at 20000.
        orderRoomTables(tables, 10000, random);  // a deposit equal to the balance is affordable
        std::vector<int> ids;
        for (const auto& t : tables) {
            ids.push_back(t->id());
        }
        // Must stop the test on a mismatch, since fixed positions are read next.
        ASSERT_EQ(ids.size(), 8u);
        // Compared as sets, because the order inside this pair, and inside the pair of 4000 tables
        // below, is left open.
        EXPECT_EQ((std::set<int>{ids[0], ids[1]}), (std::set<int>{2, 5}));
        EXPECT_EQ(ids[2], 6);
        EXPECT_EQ(ids[3], 1);
        EXPECT_EQ((std::set<int>{ids[4], ids[5]}), (std::set<int>{3, 8}));
        EXPECT_EQ(ids[6], 7);
        EXPECT_EQ(ids[7], 4);
    }
}

}  // namespace
}  // namespace qx::table::test
