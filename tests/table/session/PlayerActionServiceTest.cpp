/*
 * Checks how PlayerActionService turns calls into server requests and how their outcomes return to
 * the caller. Requests pass through a real GameProvider into a fake client, where the tests read
 * the method name and body. A test then answers the newest request or moves the runtime forward,
 * and the responder made by recording() writes the outcome into heard. Since all responders of a
 * test share that list, it also shows the order of outcomes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "table/session/actions/PlayerActionService.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

// The service takes the provider and the provider takes the runtime, so the declaration order must
// keep each below what it needs.
class PlayerActionServiceTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
    server::testing::FakeProviderClient client;
    std::shared_ptr<server::GameProvider> provider = std::make_shared<server::GameProvider>(runtime);
    PlayerActionService service{provider};
    std::vector<std::string> heard;

    PlayerActionServiceTest() { client.attach(*provider); }

    ActionResponder recording() {
        ActionResponder r;
        r.resultHandler = [this](const json& answer) { heard.push_back("result " + answer.dump()); };
        // Keeps the number and drops the rest of the error, so the tests compare ids alone.
        r.errorHandler = [this](const ActionError& e) {
            heard.push_back("error " + std::to_string(e.errorID));
        };
        r.timeOutHandler = [this] { heard.push_back("time-out"); };
        return r;
    }
    // This, body() and answer() read the newest request and need at least one to have been sent.
    std::string method() const { return client.sent.back()->headers()->getText("method_name"); }
    json body() const { return client.sent.back()->message(); }
    // Takes raw text, so a test can send a reply whose shape does not fit the record expected.
    void answer(const std::string& text, std::optional<std::string> status = "ok") {
        provider->onMessage(server::testing::replyTo(*client.sent.back(), std::move(status)), text,
                            std::nullopt);
    }
};

// The server's name can differ from the service's: movePlayerBack sends makePlayerActive,
// freePlayer sends validateFreePlayer and sendTips sends giveTipCroupier. Bodies are compared
// whole, so an extra field fails the row too.
TEST_F(PlayerActionServiceTest, EachOperationSendsItsServerOperationAndBody) {
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* method;
        json body;
    };
    // The last argument of the move, player and cards calls is missing from the expected bodies:
    // it is a time-out for the client side and is not sent.
    const Row rows[] = {
        {"move",
         [&] { service.doPlayerAction(7, 40, recording(), 5); },
         "doPlayerAction",
         {{"gameTableId", 7}, {"amount", 40}}},
        {"balance",
         [&] { service.increasePlayerBalance(7, 480, recording()); },
         "increasePlayerBalance",
         {{"gameTableId", 7}, {"amount", 480}}},
        {"show", [&] { service.showCards(true); }, "showCards", {{"show", true}}},
        {"away", [&] { service.movePlayerAway(7, {}); }, "movePlayerAway", {{"gameTableId", 7}}},
        {"back", [&] { service.movePlayerBack(7, {}); }, "makePlayerActive", {{"gameTableId", 7}}},
        {"reserve",
         [&] { service.reservePlayer(3, 7, recording()); },
         "reservePlayer",
         {{"index", 3}, {"gameTableId", 7}}},
        {"take",
         [&] { service.takePlayer(7, 480, recording()); },
         "takePlayer",
         {{"gameTableId", 7}, {"amount", 480}}},
        {"free", [&] { service.freePlayer(7, {}); }, "validateFreePlayer", {{"gameTableId", 7}}},
        {"player",
         [&] { service.getPlayerByGuid("g1", recording(), 5); },
         "getPlayerByGuid",
         {{"guid", "g1"}}},
        {"cards",
         [&] { service.getPlayerCards("g1", recording(), 3); },
         "getPlayerCards",
         {{"targetUserId", "g1"}}},
        {"tips",
         [&] { service.sendTips(7, "wish3"); },
         "giveTipCroupier",
         {{"gameTableId", 7}, {"tagMessage", "wish3"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.sent.clear();
        row.call();
        ASSERT_EQ(client.sent.size(), 1u);
        EXPECT_EQ(method(), row.method);
        EXPECT_EQ(body(), row.body);
    }
}

TEST_F(PlayerActionServiceTest, TimeOutsAreTheCallersOrTheDefault) {
    struct Row {
        const char* name;
        std::function<void()> call;
        // Passed time-outs are in seconds, so 5 runs out after 5000 ms and 3 after 3000 ms. Calls
        // that take no time-out use 30000 ms, except the balance increase with its own 5000 ms.
        std::int64_t runsOutAfterMs;
    };
    const Row rows[] = {
        {"move, as passed", [&] { service.doPlayerAction(7, -1, recording(), 5); }, 5000},
        {"balance, fixed", [&] { service.increasePlayerBalance(7, 10, recording()); }, 5000},
        {"cards, as passed", [&] { service.getPlayerCards("g", recording(), 3); }, 3000},
        {"take, default", [&] { service.takePlayer(7, 10, recording()); }, 30000},
        {"reserve, default", [&] { service.reservePlayer(0, 7, recording()); }, 30000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        heard.clear();
        row.call();
        // Stops 100 ms short of the limit and then goes 100 ms past it: for the cards row that is
        // 2900 ms with nothing heard, then 3100 ms with the time-out.
        runtime.advance(row.runsOutAfterMs - 100);
        EXPECT_TRUE(heard.empty());
        runtime.advance(200);
        // One entry exactly. Requests of earlier rows have already run out and cannot add to it.
        EXPECT_EQ(heard, std::vector<std::string>{"time-out"});
    }
}

// Three ways to end: a normal reply is passed on as its JSON, a reply with status "error" gives id
// 5, and a call without a connection gives id 2 once the runtime moves.
TEST_F(PlayerActionServiceTest, AnswersReachTheResponderAsTheTransportReportsThem) {
    service.takePlayer(7, 480, recording());
    answer(R"({"ok":true})");
    service.reservePlayer(1, 7, recording());
    answer(R"({"error":"busy"})", "error");
    client.connected = false;
    service.freePlayer(7, recording());
    runtime.advance(16);
    EXPECT_EQ(heard, (std::vector<std::string>{"result {\"ok\":true}", "error 5", "error 2"}));
}

// A reply with a good status can still end as an error: the array [1,2] does not read as a cards
// record and gives id 3.
TEST_F(PlayerActionServiceTest, RecordRepliesMustReadAsTheirRecord) {
    service.getPlayerByGuid("g1", recording(), 5);
    answer(R"({"player":{"guid":"g1","index":2,"status":2,"balance":480}})");
    service.getPlayerCards("g1", recording(), 3);
    answer(R"([1,2])");
    ASSERT_EQ(heard.size(), 2u);
    // Compares the prefix alone and leaves the exact form of the forwarded record open.
    EXPECT_EQ(heard[0].rfind("result ", 0), 0u);
    EXPECT_EQ(heard[1], "error 3");
}

TEST_F(PlayerActionServiceTest, CallsWithoutResponderDropTheirOutcome) {
    service.movePlayerAway(7, {});
    service.sendTips(7, "wish1");
    service.showCards(false);
    service.freePlayer(7, {});
    // Goes past the 30000 ms default, so the time-outs fall due with no handler to call. The count
    // of 4 also shows that nothing is sent again.
    runtime.advance(31000);
    EXPECT_EQ(client.sent.size(), 4u);
    EXPECT_TRUE(heard.empty());
}

// Zero is refused like a negative amount. NaN needs care: it compares false with every number, so
// a check written as amount <= 0 would let it through.
TEST_F(PlayerActionServiceTest, ABalanceIncreaseThatIsNotAboveZeroSendsNothing) {
    const double amounts[] = {0, -5, std::nan("")};
    // The message prints whole numbers without decimals and spells the third case "NaN".
    const char* texts[] = {"Amount is invalid, 0", "Amount is invalid, -5", "Amount is invalid, NaN"};
    for (int i = 0; i < 3; ++i) {
        try {
            service.increasePlayerBalance(7, amounts[i], recording());
            // Reached only if the call did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << texts[i];
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), texts[i]);
        }
    }
    // The exception comes before anything is sent, and the responder is not told as well.
    EXPECT_TRUE(client.sent.empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace qx::table::test
