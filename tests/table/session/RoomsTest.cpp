/*
 * Tests the room listings from the request to the flagged tables, over the fake broker client of
 * SessionFixture. A getTables call becomes a bus event, the mapped command turns it into a
 * getBudgetTables request, and the test answers that request by hand. The outcome is read from the
 * room's tables and from the event types gathered in `seen`. The last test adds
 * FriendTablesRefresh, which reacts to pushes of the poker user provider.
 */
#include <gtest/gtest.h>

#include "table/model/events/TableEvents.h"
#include "table/session/SessionFixture.h"
#include "table/session/rooms/FriendTablesRefresh.h"
#include "table/session/rooms/GetRoomBudgetTablesCommand.h"
#include "table/session/rooms/RoomService.h"
#include "users/friends/UserFriendModel.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

// SessionFixture is a base class, so its injector, bus and providers are complete before this
// constructor body adds its own mappings to them.
class RoomsTest : public ::testing::Test, public SessionFixture {
protected:
    std::shared_ptr<RoomService> rooms;
    std::shared_ptr<RoomModel> holdem;
    // Types of the two load-result events of the HOLDEM room, in order. Events of the other rooms
    // are not recorded.
    std::vector<std::string> seen;

    RoomsTest() {
        // The fixed seed 7 keeps anything drawn from Random the same on each run. It is mapped
        // before RoomService is first requested, so that it can be resolved by then.
        injector.map<Random>().toValue(std::make_shared<Random>(7));
        injector.map<RoomService>().toSingleton();
        rooms = injector.getInstance<RoomService>();
        holdem = rooms->getRoomByName(RoomService::ROOM_HOLDEM);
        commands.map(std::string(GameEvent::GET_ROOM_TABLES)).toCommand<GetRoomBudgetTablesCommand>();
        for (const auto type : {GameEvent::ON_GET_ROOM_TABLES_COMPLETE, GameEvent::ON_FOUND_TABLES_ERROR}) {
            holdem->addEventListener(type, [this](events::Event& e) { seen.push_back(e.type()); });
        }
    }
    static json tables(std::initializer_list<int> ids) {
        json list = json::array();
        for (int id : ids) {
            list.push_back(table(id));
        }
        return {{"tables", list}};
    }
};

TEST_F(RoomsTest, TheFiveRoomsInOrder) {
    std::vector<std::string> names;
    for (const auto& room : rooms->rooms()) {
        // Builds one line per room, such as "VIDEO:HOLDEM:REGULAR:video"; the last part appears
        // only for a room with a video type.
        names.push_back(room->name() + ":" + std::string(room->pokerType().value()) + ":" +
                        std::string(room->gameType().value()) + (room->videoType() ? ":video" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"HOLDEM:HOLDEM:REGULAR", "OMAHA:OMAHA:REGULAR",
                                               "VIDEO:HOLDEM:REGULAR:video", "SITNGO:HOLDEM:SIT_N_GO",
                                               "SHOOTOUT:HOLDEM:SHOOTOUT"}));
    EXPECT_EQ(rooms->getRoomByName("POKER"), nullptr);
}

TEST_F(RoomsTest, TwoCallsBeforeTheReplySendOneRequestAndFollowTheTopic) {
    TableCriteria criteria;
    holdem->getTables(criteria);
    holdem->getTables(criteria);
    // The second call came while the first load was still open, so it adds no request of its own.
    ASSERT_EQ(methods(), std::vector<std::string>{"getBudgetTables"});
    EXPECT_EQ(lastBody().value("tableCount", 0), 100);
    // The record with id 0 is not listed, hence two tables from three records.
    answer(tables({3, 4, 0}));
    EXPECT_EQ(seen, std::vector<std::string>{"on_get_room_tables_complete"});
    EXPECT_EQ(holdem->tables().size(), 2u);
    EXPECT_FALSE(holdem->isTablesLoadExecute());
    ASSERT_EQ(client.subscribed.size(), 1u);
    EXPECT_EQ(client.subscribed.back()->destination(), "HOLDEM_REGULAR_ALL");

    // The room topic's push reaches the listing; a second load keeps the listed models.
    json update = {{"table", table(3)}};
    update["table"]["usersCount"] = 6;
    pushGame(2, update, "HOLDEM_REGULAR_ALL");
    EXPECT_EQ(holdem->getTableById(3)->usersCount(), 6);
    holdem->getTables(criteria);
    // This reply says 1 user for table 3, yet the listed model keeps the pushed 6. Table 4 is
    // absent from the reply and still stays, so 3, 4 and 5 make three tables.
    answer(tables({3, 5}));
    EXPECT_EQ(holdem->getTableById(3)->usersCount(), 6);
    EXPECT_EQ(holdem->tables().size(), 3u);

    holdem->removeAllTables();
    holdem->unSubscribeTablesListener();
    EXPECT_EQ(client.unsubscribed.size(), 1u);
}

TEST_F(RoomsTest, FailedLoadsEndWithTheErrorEvent) {
    struct Row {
        const char* name;
        std::function<void()> fail;
        // Requests expected before the load ends: 3 when each attempt fails, 1 when the first
        // reply is accepted.
        std::size_t requests;
    };
    const Row rows[] = {
        {"empty list", [this] { answer(tables({})); }, 3},
        {"time-out", [this] { runtime.advance(5000); }, 3},
        {"error", [this] { answerError(); }, 3},
        {"refused record only",
         [this] {
             // The record has 7 places instead of the default 9, which is enough for it to be
             // refused.
             answer({{"tables", json::array({table(3, 7)})}});
         },
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.sent.clear();
        seen.clear();
        holdem->getTables(TableCriteria{});
        // Fails a request only if a new one went out since the last round. With three attempts,
        // rounds 0 to 2 each fail one, and round 3 stops because 3 > 3 is false. The bound of 4
        // ends the loop even if the requests never stopped.
        for (int i = 0; i < 4 && client.sent.size() > static_cast<std::size_t>(i); ++i) {
            row.fail();
        }
        EXPECT_EQ(client.sent.size(), row.requests);
        // The next row reuses the same room, and a load still marked as running would swallow its
        // getTables call.
        EXPECT_FALSE(holdem->isTablesLoadExecute());
        // A refused record is skipped: the load itself completes.
        EXPECT_EQ(seen, std::vector<std::string>{row.requests == 1 ? "on_get_room_tables_complete"
                                                                   : "on_found_tables_error"});
    }
    client.sent.clear();
    seen.clear();
    // Without a connection no reply is needed: the error event is there after a single advance of
    // 16.
    client.connected = false;
    holdem->getTables(TableCriteria{});
    runtime.advance(16);
    EXPECT_EQ(seen, std::vector<std::string>{"on_found_tables_error"});
}

TEST_F(RoomsTest, FriendFlagsFollowPush20) {
    holdem->getTables(TableCriteria{});
    answer(tables({3, 4}));
    auto omaha = rooms->getRoomByName(RoomService::ROOM_OMAHA);
    omaha->setTables({});
    TableContract four{};
    // Shares id 4 with a HOLDEM table, so the test can show that one push updates the flag in both
    // rooms.
    four.id = 4;
    four.minBlind = 50;
    four.minDeposit = 4000;
    four.pokerType = "OMAHA";
    four.gameType = "REGULAR";
    four.placesCount = 9;
    omaha->setTables({four});

    auto friendEntry = std::make_shared<UserFriendModel>(nullptr);
    std::map<std::string, std::shared_ptr<UserFriendModel>> friends{{"f1", friendEntry}};
    FriendTablesRefresh refresh(
        pokerUser, [&](const std::string& id) { return friends.count(id) ? friends[id] : nullptr; }, n, rooms,
        log);
    refresh.start();
    auto push20 = [&](const char* id, int tableId) {
        pokerUser->onMessage(server::testing::push(20),
                             json({{"globalUserId", id},
                                   {"tableId", tableId},
                                   {"gameType", "REGULAR"},
                                   {"tableName", "T"},
                                   {"minBlind", 50}})
                                 .dump(),
                             std::nullopt);
    };
    // isSittingFriendAtTable answers from this set, so it is changed before the push that makes
    // the refresh look again.
    n->friendTables = {3};
    push20("f1", 3);
    EXPECT_TRUE(holdem->getTableById(3)->isFriendSitting());
    n->friendTables = {4};
    push20("f1", 4);
    // The friend moved from 3 to 4, so the old table must lose its flag as well as the new one
    // gain it.
    EXPECT_FALSE(holdem->getTableById(3)->isFriendSitting());
    EXPECT_TRUE(holdem->getTableById(4)->isFriendSitting());
    EXPECT_TRUE(omaha->getTableById(4)->isFriendSitting());
    push20("stranger", 3);
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "user friend not found (change table): stranger"));
}

}  // namespace
}  // namespace qx::table::test
