/*
 * Sends table lookups through a real dispatcher, command map and provider, with a fake client at
 * the far end. A dispatched GameEvent starts the mapped command, its request lands in client.sent,
 * and the test answers the newest request through the provider. What comes back is judged from
 * outside: announced ids, listener calls and log lines. Tests move the manual runtime forward by
 * hand to reach time-outs and connection errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "table/model/events/TableEvents.h"
#include "table/session/table/GetTableByIdCommand.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "table/session/table/TakeLookLikeTablesCommand.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

// Members are built in declaration order: the provider and keeper take the runtime, and the
// command map takes the bus, injector and keeper, so those must stay declared above their users.
class GetTableByIdCommandTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
    inject::Injector injector;
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::GameProvider> provider = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    // Holds one entry per result event, -1 when the event carries no model. An empty list
    // therefore means that no event came at all.
    std::vector<int> announced;

    GetTableByIdCommandTest() {
        client.attach(*provider);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<ITableService>().toValue(std::make_shared<TableService>(provider));
        injector.map<ITableFactory>().toValue(std::make_shared<TableFactory>());
        commands.map(std::string(GameEvent::GET_TABLE_MODEL_BY_ID)).toCommand<GetTableByIdCommand>();
        bus->addEventListener(GameEvent::ON_GET_TABLE_MODEL_BY_ID_RESULT, [this](events::Event& e) {
            // Both the payload pointer and the shared pointer inside it are tested before id() is
            // read.
            const auto* model = dataOf<std::shared_ptr<ITableModel>>(e);
            announced.push_back(model && *model ? (*model)->id() : -1);
        });
    }
    // Takes a double so that a test can pass a fractional id.
    void ask(double tableId) {
        bus->dispatchEventClassWith<GameEvent>(GameEvent::GET_TABLE_MODEL_BY_ID, TableIdData{tableId});
    }
    // Needs at least one sent request, since back() on an empty vector is undefined. The default
    // status gives a normal reply; passing "error" takes the failure path.
    void answerLast(const json& body, std::optional<std::string> status = "ok") {
        provider->onMessage(server::testing::replyTo(*client.sent.back(), std::move(status)), body.dump(),
                            std::nullopt);
    }
    // The nested braces become a JSON object because each inner pair starts with a string. The
    // poker type can be changed because a record with "STUD" is refused.
    static json table(int id, const char* pokerType = "HOLDEM") {
        return {{"table",
                 {{"id", id},
                  {"minBlind", 50},
                  {"minDeposit", 4000},
                  {"pokerType", pokerType},
                  {"gameType", "REGULAR"},
                  {"fast", false},
                  {"video", false},
                  {"usersCount", 1},
                  {"placesCount", 9},
                  {"name", "T"},
                  {"averageStack", 100}}}};
    }
};

TEST_F(GetTableByIdCommandTest, AReplyAnnouncesTheModel) {
    // The fraction is cut off, not rounded: 42.7 goes out as 42, where rounding would give 43.
    ask(42.7);
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent.back()->message().value("gameTableId", 0), 42);
    answerLast(table(42));
    EXPECT_EQ(announced, std::vector<int>{42});
}

TEST_F(GetTableByIdCommandTest, FailuresRetryThenAnnounceNothing) {
    struct Row {
        const char* name;
        std::function<void()> fail;
        // Null means the row makes no claim about the log.
        const char* logLine;
    };
    const Row rows[] = {
        {"no table", [this] { answerLast(json::object()); }, nullptr},
        {"refused record", [this] { answerLast(table(5, "STUD")); }, "error. tableId = 5"},
        {"error",
         [this] {
             answerLast({{"error", "bad"}}, "error");
         },
         "error. tableId = 5"},
        {"time-out", [this] { runtime.advance(5000); }, "time out. tableId = 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both are emptied for each row: the request count starts at zero, and an error line left
        // by one row cannot satisfy the next, which may expect the same text.
        client.sent.clear();
        log->clear();
        ask(5);
        // Fails again only if the previous failure brought a new request. With three attempts, i =
        // 0, 1 and 2 see sizes 1, 2 and 3, and i = 3 stops because 3 > 3 is false. The bound of 4
        // ends the loop should retries keep coming.
        for (int i = 0; i < 4 && client.sent.size() > static_cast<std::size_t>(i); ++i) {
            row.fail();
        }
        EXPECT_EQ(client.sent.size(), 3u);
        // This list is not cleared between rows, so the check also covers the rows before.
        EXPECT_TRUE(announced.empty());
        if (row.logLine) {
            EXPECT_TRUE(log->contains(logging::LogLevel::Error, row.logLine));
        }
    }
}

class RecordingTablesListener final : public GetTablesListener {
public:
    std::vector<std::string> seen;
    void onTablesComplete(const std::vector<TableContract>& tables) override {
        seen.push_back("complete " + std::to_string(tables.size()));
    }
    void onTablesError(const async::Error&) override { seen.push_back("error"); }
};

TEST_F(GetTableByIdCommandTest, LookLikeTablesAnswerTheListenerOnce) {
    commands.map(std::string(GameEvent::TAKE_LOOK_LIKE_TABLES)).toCommand<TakeLookLikeTablesCommand>();
    auto listener = std::make_shared<RecordingTablesListener>();
    // Hides the fixture's ask(double) inside this test and sends the same query each time.
    auto ask = [&] {
        LookLikeTablesData data;
        data.gameTableId = 3;
        data.minAmount = 4000;
        data.maxAmount = 16000;
        data.listener = listener;
        bus->dispatchEventClassWith<GameEvent>(GameEvent::TAKE_LOOK_LIKE_TABLES, data);
    };
    ask();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent.back()->headers()->getText("method_name"), "takeLookLikeTables");
    // The list holds bare records, so the outer "table" wrapper is taken off each one.
    answerLast({{"tables", json::array({table(8)["table"], table(9)["table"]})}});
    EXPECT_EQ(listener->seen, std::vector<std::string>{"complete 2"});

    // An empty list three times, then one error answer.
    listener->seen.clear();
    client.sent.clear();
    ask();
    // An empty list counts as a failed attempt: the first request and two retries make three, and
    // the listener hears of the third alone.
    for (int i = 0; i < 3; ++i) {
        answerLast({{"tables", json::array()}});
    }
    EXPECT_EQ(client.sent.size(), 3u);
    EXPECT_EQ(listener->seen, std::vector<std::string>{"error"});

    // A connection error: at once.
    listener->seen.clear();
    client.sent.clear();
    client.connected = false;
    ask();
    // The connection error is delivered once the runtime moves; nothing reached client.sent.
    runtime.advance(16);
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(listener->seen, std::vector<std::string>{"error"});
}

}  // namespace
}  // namespace qx::table::test
