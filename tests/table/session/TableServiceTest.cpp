/*
 * Drives TableService against a fake provider client and checks what each call puts into the
 * outgoing message: the operation name in the method_name header and chosen fields of the JSON
 * body. The calls pass through a real GameProvider attached to the client, whose sent list gains
 * the message, and the checks read its last entry right after the call. No answer is given here,
 * so the shared responder has an empty callback.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/GameProvider.h"
#include "table/session/table/TableService.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

TEST(TableServiceTest, LookUpsSendTheirOperationAndBody) {
    runtime::ManualRuntime runtime;
    server::testing::FakeProviderClient client;
    auto provider = std::make_shared<server::GameProvider>(runtime);
    client.attach(*provider);
    TableService service(provider);
    auto responder = server::Responder::make([](const server::Result&) {});

    TableCriteria holdemAny(PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY,
                            PlaceType::ANY);
    holdemAny.setAmount(4000);
    TableCriteria omahaFive(PokerType::OMAHA, GameType::REGULAR, VideoType::IS_VIDEO, TableType::FAST,
                            PlaceType::FIVE);
    omahaFive.setAmount(800);

    // The body names just the fields to compare; a message may carry more without failing the row.
    struct Row {
        std::function<void()> call;
        const char* method;
        json body;
    };
    const Row rows[] = {
        {[&] { service.getTableByCriteria(holdemAny, responder, 10); },
         "getTableByCriteria",
         {{"pokerType", "HOLDEM"}, {"tableType", 27}, {"amount", 4000}}},
        {[&] { service.getTableById(77, responder, 5); }, "getTableByTableId", {{"gameTableId", 77}}},
        {[&] { service.getTableByGUID("u1", responder, 5); }, "getTableByGUID", {{"guid", "u1"}}},
        {[&] { service.getTablesByListGUID("u1,u2", responder, 5); },
         "getTablesByListGUID",
         {{"globalUserIds", "u1,u2"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        row.call();
        // An ASSERT, because back() on an empty list would be undefined behaviour.
        ASSERT_FALSE(client.sent.empty());
        EXPECT_EQ(client.sent.back()->headers()->getText("method_name"), row.method);
        for (const auto& [key, value] : row.body.items()) {
            // at() throws on a missing key, so an absent field fails the test as a wrong value
            // does.
            EXPECT_EQ(client.sent.back()->message().at(key), value) << key;
        }
    }

    // Pairs of flags both true go as both false.
    service.takeActiveTablePlayer(holdemAny, -1, true, responder, 10);
    const json& any = client.sent.back()->message();
    EXPECT_EQ(client.sent.back()->headers()->getText("method_name"), "takeActiveTablePlayer");
    // Each default passed to value() is the opposite of the expected result. A missing fivePlaces
    // would read as true here and fail, so the test proves that the flag is sent as false and not
    // left out.
    EXPECT_EQ(any.value("fivePlaces", true), false);
    EXPECT_EQ(any.value("ninePlaces", true), false);
    EXPECT_EQ(any.value("isVideo", true), false);
    service.takeActiveTablePlayer(omahaFive, -1, true, responder, 10);
    const json& five = client.sent.back()->message();
    // With a definite choice the pair keeps its two values: FAST gives fastTable true and
    // standardTable false.
    EXPECT_EQ(five.value("fivePlaces", false), true);
    EXPECT_EQ(five.value("fastTable", false), true);
    EXPECT_EQ(five.value("standardTable", true), false);

    service.getBudgetTables(omahaFive, responder, 5, 100);
    EXPECT_EQ(client.sent.back()->message().value("isVideo", false), true);
    EXPECT_EQ(client.sent.back()->message().value("notVideo", true), false);
    // The 100 is the last argument of the call, passed on unchanged.
    EXPECT_EQ(client.sent.back()->message().value("tableCount", 0), 100);

    service.takeLookLikeTables(omahaFive, 9, 4000, 16000, responder, 5);
    EXPECT_EQ(client.sent.back()->message().value("placeCount", 0), 5);
    EXPECT_EQ(client.sent.back()->message().value("gameTableId", 0), 9);
}

}  // namespace
}  // namespace qx::table::test
