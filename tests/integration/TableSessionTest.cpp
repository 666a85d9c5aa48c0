// The table session against the broker and the sandbox: a visit entered by criteria
// and left again, a start-up restore at a reserved seat and its rebuild after a
// reconnect, and a room following its topic. The player's own acts go to the server;
// the other neighbours are recording fakes here.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/DelayedCall.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/GameProvider.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/SessionFixture.h"
#include "table/session/actions/PlayerActionService.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/friends/FriendTableTourney.h"
#include "table/session/friends/GoToFriendTableCommand.h"
#include "table/session/join/RestoreReservedPlaceCommand.h"
#include "table/session/restore/RestoreCommands.h"
#include "table/session/rooms/GetRoomBudgetTablesCommand.h"
#include "table/session/rooms/RoomService.h"
#include "table/session/teardown/TeardownCommands.h"

namespace qx::table {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Wires a real connection, its providers and the session's commands around one injector. The order
// of the members matters: the maps are built from bus, injector and keeper, and members are
// destroyed in reverse, so the maps and the service go before the bus and the runtime they were
// given.
class TableSessionIntegration : public ::testing::Test {
protected:
    // The application comes before the runtime's timers.
    bool application_ = (qx::testing::ensureQtApplication(), true);
    runtime::QtRuntime runtime;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::unique_ptr<server::ConnectionService> service;
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<test::RecordingNeighbours> n = std::make_shared<test::RecordingNeighbours>();
    inject::CommandKeeper keeper{runtime};
    inject::RelaxedEventMap relaxed{*bus};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    // The name connect() returned; requests() uses it to pick this client's lines out of the
    // sandbox log.
    std::string queue;

    void SetUp() override {
        service = std::make_unique<server::ConnectionService>(
            runtime, std::make_unique<server::AMQConnection>(runtime, sockets),
            std::make_unique<server::InjectionProviderManager>(injector));
        service->addProvider<server::IGameProvider>(game);
        auto media = std::make_shared<server::MediaProvider>(runtime);
        service->addProvider<server::IMediaProvider>(media);
        auto users = std::make_shared<server::PokerUserProvider>(runtime);
        service->addProvider<server::IPokerUserProvider>(users);
        // connect() is virtual and runs here rather than in a constructor, so a derived fixture's
        // override is reached and its own broker and sandbox members already exist.
        queue = connect();
        // An empty name ends SetUp before the mappings below; gtest then skips the test body but
        // still runs TearDown.
        ASSERT_FALSE(queue.empty());

        // The recording neighbours and the user service must give the same guid; the restore test
        // expects it word for word in its requests.
        n->guid = "sb-tsa";
        auto me = std::make_shared<test::SessionUsers>();
        me->me = "sb-tsa";
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(std::static_pointer_cast<logging::ILogger>(log));
        // The deleter does nothing because the runtime is a member of the fixture; an owning
        // pointer would try to delete that member.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<IPokerUserService>().toValue(me);
        injector.map<inject::CommandMap>().toValue(commands);
        injector.map<inject::RelaxedEventMap>().toValue(relaxed);
        injector.map<inject::DirectCommandMap>().toValue(direct);
        injector.map<ICardsFactory>().toValue(std::make_shared<CardsFactory>());
        injector.map<IPotsFactory>().toValue(std::make_shared<PotsFactory>());
        injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(runtime));
        // One wrapper for the whole injector: current() looks it up anew on each call and has to
        // see the model the commands put there.
        injector.map<PokerGameModelWrapper>().toSingleton();
        injector.map<ITableFactory>().toValue(std::make_shared<TableFactory>());
        injector.map<ITableService>().toSingleton<TableService>();
        test::mapTableNeighbours(injector, n);
        injector.map<ISessionUser>().toValue(n);
        injector.map<IHandFlowServices>().toValue(n);
        injector.map<ICurrencyService>().toValue(n);
        injector.map<IPlayerActionService>().toValue(std::make_shared<PlayerActionService>(game));
        injector.map<theme::IPromptManager>().toValue(n);
        injector.map<IGameService>().toSingleton<GameService>();
        mapEnterGame(commands);
        commands.map(std::string(GameEvent::RESTORE_GAME_AFTER_RECONNECT))
            .toCommand<RestoreGameAfterReconnectCommand>();
        commands.map(std::string(GameEvent::GET_ROOM_TABLES)).toCommand<GetRoomBudgetTablesCommand>();
    }
    // On the shared broker and sandbox unless a test names its own.
    virtual std::string connect() {
        return qx::testing::connectGuest(*service, runtime, qx::testing::uniqueName("tsession"));
    }
    // Overridden together with connect(): requests() must read the log of the sandbox the client
    // is connected to.
    virtual std::vector<nlohmann::json> sandboxLog() const { return qx::testing::readSandboxLog(); }
    // Disconnects while the runtime, bus and injector are still alive, since the members are
    // destroyed only after TearDown returns.
    void TearDown() override {
        if (service) {
            service->disconnect();
        }
    }
    std::shared_ptr<PokerGameModel> current() {
        return injector.getInstance<PokerGameModelWrapper>()->pokerGameModel();
    }
    // The operations this client sent, in order, as "operation body".
    std::vector<std::string> requests() const {
        // Reads the log afresh on each call, so a later call can return more lines. dump() writes
        // compact JSON with sorted keys: a body with gameTableId 9101 becomes
        // {"gameTableId":9101}, and expected strings must be spelled that way. A line without an
        // operation yields an empty name, one without a body throws.
        std::vector<std::string> out;
        for (const auto& line : qx::testing::requestsFrom(queue, sandboxLog())) {
            out.push_back(line.value("operation", "") + " " + line.at("body").dump());
        }
        return out;
    }
    bool sent(const std::string& request) const {
        const auto all = requests();
        return std::find(all.begin(), all.end(), request) != all.end();
    }
    // Pushes through the shared sandbox, whichever one the fixture is connected to. A failed
    // ASSERT leaves only this helper; the caller goes on to its next wait with the failure
    // recorded.
    void post(const json& push) {
        ASSERT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, push.dump()), 202);
    }
};

TEST_F(TableSessionIntegration, AVisitEnteredByCriteriaAndLeft) {
    auto criteria = std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteria(
        PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY, PlaceType::NINE));
    criteria->setAmount(4000);
    EnterGameEvent enter(EnterGameTablePayload::withCriteria(criteria));
    bus->dispatchEvent(enter);
    // The request log is read straight after this, so the wait asks for the chat subscription as
    // well as for a model.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return current() != nullptr && n->called("chat.subscribe 9101"); }, 15s));
    EXPECT_EQ(current()->tableId(), 9101);
    const auto all = requests();
    ASSERT_GE(all.size(), 4u);
    // rfind with position 0 is a prefix test: the operation is checked, the body with the criteria
    // is not.
    EXPECT_EQ(all[0].rfind("getTableByCriteria", 0), 0u) << all[0];
    EXPECT_EQ(all[1], R"(getCurrentGame {"gameTableId":9101})");
    EXPECT_EQ(all[2], R"(getTablePlayers {"gameTableId":9101})");
    EXPECT_EQ(all[3], R"(getGamePots {"gameTableId":9101})");
    EXPECT_EQ(current()->gameId(), 500);

    // A push on the table's topic reaches the model.
    post({{"providerName", "GameProvider"},
          {"methodName", 1},
          {"topic", "GameTable_9101"},
          {"body", {{"player", test::SessionFixture::player("sb-tsa-late", 6)}}}});
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return current()->getPlayerByIndex(6) != nullptr; }, 10s));

    // A hand's push on the topic starts the hand, whose events now have their commands.
    std::vector<std::string> hand;
    for (const char* type : {"game_start", "round_start"}) {
        bus->addEventListener(
            type, [&](events::Event& e) { hand.push_back(e.type()); }, 100);
    }
    // Unlike the push above, which carries a player under method 1, this one carries a game under
    // method 3. Id 501 differs from the current 500 and roundStart is set; both events are
    // expected from this one record.
    post({{"providerName", "GameProvider"},
          {"methodName", 3},
          {"topic", "GameTable_9101"},
          {"body",
           {{"game",
             {{"id", 501}, {"activeIndex", 0}, {"roundStart", true}, {"currentRound", "PRE_FLOP"}}}}}});
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return hand.size() >= 2; }, 10s));
    EXPECT_EQ(hand, (std::vector<std::string>{"game_start", "round_start"}));
    EXPECT_EQ(current()->gameId(), 501);

    // The checks follow with no loop run in between, so the teardown has to be finished when
    // execute() returns.
    direct.map<DestroyCurrentPokerGameCommand>().execute();
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(n->called("chat.unSubscribe 9101"));
    EXPECT_EQ(relaxed.rememberedEvent(ApplicationEvent::CREATE_GAME), nullptr);
}

TEST_F(TableSessionIntegration, AStartUpRestoreAtAReservedSeatAndItsRebuildAfterAReconnect) {
    // Gets one entry per restored seat, so its size also tells how many restores have run: one
    // after the start-up, two after the reconnect.
    std::vector<int> seats;
    bus->addEventListener(GameEvent::ON_RESTORE_RESERVED_PLACE,
                          [&](events::Event& e) { seats.push_back(dataOf<TakePlaceData>(e)->placeIndex); });
    direct.map<RestoreGameCommand>().execute();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !seats.empty(); }, 15s));
    EXPECT_EQ(seats, std::vector<int>{3});
    // Holding the first model keeps its address taken: a rebuilt model cannot land on the same
    // one, so the comparison with current() below is reliable.
    auto restored = current();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->tableId(), 9102);
    EXPECT_TRUE(sent(R"(getTableByGUID {"guid":"sb-tsa"})"));
    EXPECT_TRUE(sent(R"(getPlayerByGuid {"guid":"sb-tsa"})"));

    // Set on the old model alone, so that finding 480 on the new one shows the rebuild carried it
    // over.
    restored->setDelayReBuyAmount(480);
    bus->dispatchEventWith(GameEvent::RESTORE_GAME_AFTER_RECONNECT);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return current() && current() != restored && seats.size() == 2; }, 15s));
    EXPECT_EQ(current()->delayReBuyAmount(), 480);
    EXPECT_TRUE(sent(R"(getTableByTableId {"gameTableId":9102})"));
    // Neither the restore nor the rebuild may give the seat up, which is what validateFreePlayer
    // does when a visit is left. npos here means that the line does not start with that operation.
    for (const auto& r : requests()) {
        EXPECT_EQ(r.rfind("validateFreePlayer", 0), std::string::npos) << r;
    }
}

TEST_F(TableSessionIntegration, ARoomFollowsItsTopic) {
    injector.map<RoomService>().toSingleton();
    auto room = injector.getInstance<RoomService>()->getRoomByName(RoomService::ROOM_HOLDEM);
    std::vector<std::string> seen;
    for (const auto type : {GameEvent::ON_GET_ROOM_TABLES_COMPLETE, GameEvent::PLAYERS_LEFT_TABLE}) {
        room->addEventListener(type, [&](events::Event& e) { seen.push_back(e.type()); });
    }
    // The test pushes nothing itself: the list of tables and then the departure have to follow
    // from this one call.
    room->getTables(TableCriteria{});
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return seen.size() >= 2; }, 15s));
    EXPECT_EQ(seen, (std::vector<std::string>{"on_get_room_tables_complete", "Players_left_table"}));
    EXPECT_EQ(room->getTableById(9104)->usersCount(), 0);
}

// The desktop's sandbox, where a friend sits at the desktop table.
class FriendTableIntegration : public TableSessionIntegration {
protected:
    // Signs in with the private broker's account and looks up through the private sandbox, so the
    // shared servers are left out.
    std::string connect() override {
        return qx::testing::connectGuest(*service, runtime, qx::testing::uniqueName("friend"),
                                         broker.account(), sandbox.lookupUrl());
    }
    std::vector<nlohmann::json> sandboxLog() const override { return sandbox.log(); }

    // The sandbox is built from the broker, so it has to be declared after it. Both are destroyed
    // only after TearDown has disconnected the client.
    qx::testing::PrivateBroker broker{"friend"};
    qx::testing::PrivateSandbox sandbox{
        broker, "friend", {std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop.json"}};
};

// Reports no registered tourney table; the tourney popups are then out of place, and each one
// fails the test if it is shown.
class NoTourney final : public IFriendTableTourney {
public:
    std::optional<std::int32_t> registeredTableId() const override { return std::nullopt; }
    void showPopupExitTourneyView(const std::shared_ptr<TableCriteria>&) override { ADD_FAILURE(); }
    void showPopupSnGGameView() override { ADD_FAILURE(); }
    void showPopupTourneyInfo(std::int32_t, const std::string&) override { ADD_FAILURE(); }
};

TEST_F(FriendTableIntegration, AFriendsEntryLeadsToHisTable) {
    injector.map<IFriendTableTourney>().toValue(std::make_shared<NoTourney>());
    commands.map(ApplicationEvent::GOTO_FRIEND_TABLE).toCommand<GoToFriendTableCommand>();
    const std::string friendId = "desktop-bot-ana";

    // The friend's table as the friends' load asks for it.
    std::optional<UserTableModel> friendsTable;
    // The answer arrives while the loop runs below, so friendsTable, captured by reference, has to
    // stay in scope until then.
    injector.getInstance<ITableService>()->getTablesByListGUID(
        friendId, server::Responder::make([&](const server::Result& r) {
            // A missing record, a missing list or an empty one leaves friendsTable unset; the wait
            // below then times out instead of reading an entry that is not there.
            if (const auto* record = r.get<UsersListTableWrapperContract>();
                record && record->friendsTables && !record->friendsTables->empty()) {
                friendsTable = record->friendsTables->front();
            }
        }),
        5);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return friendsTable.has_value(); }, 10s));
    EXPECT_EQ(friendsTable->tableId, 7001);

    FriendTableData data;
    data.tableCriteria =
        std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteriaByGUID(friendId));
    data.tableModel = *friendsTable;
    data.entryData = EntryGamePointData{"PopupUserProfile", EventData()};
    bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GOTO_FRIEND_TABLE, data);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return current() != nullptr; }, 15s));
    EXPECT_EQ(current()->tableId(), 7001);
    // The log begins with the test's own lookup; the lookup by the friend's guid and the entry to
    // the table follow, hence at least three requests.
    const auto all = requests();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], R"(getTablesByListGUID {"globalUserIds":"desktop-bot-ana"})");
    EXPECT_EQ(all[1], R"(getTableByGUID {"guid":"desktop-bot-ana"})");
    EXPECT_EQ(all[2], R"(getCurrentGame {"gameTableId":7001})");
}

}  // namespace
}  // namespace qx::table
