/*
 * Drives RoomTables directly with hand-built table models and a plain event dispatcher, so no
 * server or injector takes part. The first test covers which models the collection accepts and how
 * the friend predicate marks them. The second feeds update wrappers to onTableUpdate and collects
 * room and table events in one list, which makes their relative order checkable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/events/EventDataOf.h"
#include "table/model/events/TableEvents.h"
#include "table/session/table/RoomTables.h"

namespace qx::table::test {
namespace {

std::unique_ptr<TableModel> tableOf(int id, int users, const char* gameType = "REGULAR") {
    TableContract r;
    r.id = id;
    r.minBlind = 50;
    r.pokerType = "HOLDEM";
    r.gameType = gameType;
    r.usersCount = users;
    r.placesCount = 9;
    auto t = std::make_unique<TableModel>();
    t->init(r);
    return t;
}

TEST(RoomTablesTest, ListableTablesOnceWithTheirFriendFlag) {
    events::EventDispatcher room;
    RoomTables tables(room, [](std::int32_t id) { return id == 2; });
    tables.addTableModel(tableOf(1, 0));
    tables.addTableModel(tableOf(2, 0));
    // Ids 0 and -3 are dropped without an exception, and so is 7, which leaves 1, 2 and 6 as the
    // three tables counted below.
    tables.addTableModel(tableOf(0, 0));
    tables.addTableModel(tableOf(-3, 0));
    tables.addTableModel(tableOf(7, 0, "SIT_N_GO"), 6);  // not its tourney's main table
    tables.addTableModel(tableOf(6, 0, "SIT_N_GO"), 0);
    try {
        // The duplicate carries 4 users on purpose: the later count of 0 for table 1 shows that
        // the first model stayed in place.
        tables.addTableModel(tableOf(1, 4));
        ADD_FAILURE() << "added twice";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Table already added: 1");
    }
    ASSERT_EQ(tables.tables().size(), 3u);
    EXPECT_EQ(tables.getTableById(1)->usersCount(), 0);
    EXPECT_FALSE(tables.getTableById(1)->isFriendSitting());
    EXPECT_TRUE(tables.getTableById(2)->isFriendSitting());
    EXPECT_EQ(tables.getTableById(9), nullptr);

    tables.removeAllTables();
    EXPECT_TRUE(tables.tables().empty());
}

TEST(RoomTablesTest, TheUpdatePushAnnouncesPlayersLeavingFirst) {
    events::EventDispatcher room;
    RoomTables tables(room, {});
    tables.addTableModel(tableOf(1, 3));
    tables.addTableModel(tableOf(2, 0));
    std::vector<std::string> seen;
    room.addEventListener(GameEvent::PLAYERS_LEFT_TABLE, [&](events::Event& e) {
        const auto* data = dataOf<PlayersLeftTableData>(e);
        // The count is read while the event is being dispatched, so "users 3" proves that the
        // announcement goes out before the new value is stored.
        seen.push_back("left " + std::to_string(data ? data->id : -1) + " users " +
                       std::to_string(tables.getTableById(1)->usersCount()));
    });
    for (int id : {1, 2}) {
        tables.getTableById(id)->addEventListener(
            table_event::UPDATE_USERS_COUNT,
            [&seen, id](events::Event&) { seen.push_back("count " + std::to_string(id)); });
    }
    auto push = [&](int id, int users, double stack) {
        TableContractWrapper w;
        w.table = TableContract{};
        w.table->id = id;
        w.table->usersCount = users;
        w.table->averageStack = stack;
        tables.onTableUpdate(w);
    };
    push(1, 0, 0);
    // Table 2 already has 0 users, so only its average stack changes and neither listener fires.
    // The unknown id 9 and the wrapper without a table are ignored.
    push(2, 0, 5);
    push(9, 0, 5);
    tables.onTableUpdate(TableContractWrapper{});
    EXPECT_EQ(seen, (std::vector<std::string>{"left 1 users 3", "count 1"}));
    EXPECT_EQ(tables.getTableById(2)->averageStack(), 5);
}

}  // namespace
}  // namespace qx::table::test
