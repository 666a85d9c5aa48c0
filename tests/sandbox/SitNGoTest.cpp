// The sandbox's sit-and-go, driven through its requests and a clock the test moves: the
// pushes a client sees from its registration to its finish, in order and on time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dealer/SitNGo.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

constexpr std::int64_t kEpoch = 1'800'000'000'000;  // the wall clock at sandbox time 0

SitNGoConfig config() {
    SitNGoConfig c;
    c.tableId = 11;
    c.playTableId = 17;
    c.places = 5;
    c.registered = 2;  // the client is the third, two more follow
    c.countEveryMs = 100;
    c.startInMs = 1000;
    c.knockoutAfterMs = 300;
    c.finishAfterMs = 500;
    c.announce = {{"tableId", 12}, {"tableName", "Sit 12"}, {"sngType", "KNOCKOUT"}};
    c.announceTable = {{"id", 12}, {"usersCount", 4}};
    return c;
}

json table(int id) {
    return {{"gameTableId", id}};
}

struct Seen {
    std::int64_t atMs;
    std::string provider;
    std::int64_t method;
    std::string topic;
    json body;
};

// Moves the clock in 10 ms steps and gathers every push with its time.
std::vector<Seen> runUntil(SitNGo& sng, std::int64_t fromMs, std::int64_t toMs) {
    std::vector<Seen> seen;
    for (std::int64_t t = fromMs; t <= toMs; t += 10) {
        sng.advance(t, kEpoch + t);
        for (auto& p : sng.takePushes()) {
            seen.push_back({t, p.providerName, p.methodName, p.topic, p.body});
        }
    }
    return seen;
}

TEST(SitNGoTest, ARegistrationFillsUpStartsAtThePlayTableAndEndsWithTheClientsFinish) {
    SitNGo sng(config());
    EXPECT_FALSE(sng.answers("game_provider", "registerSitNGo", table(12)));
    EXPECT_FALSE(sng.answers("game_provider", "getTourneyBlindes", table(17))) << "not before the start";
    EXPECT_FALSE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()));
    ASSERT_TRUE(sng.answers("game_provider", "registerSitNGo", table(11)));
    EXPECT_EQ(sng.request(0, kEpoch, "registerSitNGo", table(11)).body, json({{"status", "OK"}}));
    auto first = sng.takePushes();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].methodName, 35);
    EXPECT_EQ(first[0].body, json({{"tableId", 11}, {"playersCount", 3}}));
    EXPECT_TRUE(first[0].topic.empty()) << "to the client's own queue";
    EXPECT_EQ(sng.request(50, kEpoch + 50, "registerSitNGo", table(11)).body,
              json({{"status", "ALREADY_REGISTER"}}));
    EXPECT_FALSE(sng.takePrize().has_value()) << "nothing is paid before the finish";

    const auto seen = runUntil(sng, 50, 3000);
    struct Expected {
        std::int64_t atMs;
        std::string provider;
        std::int64_t method;
        std::string topic;
    };
    const std::vector<Expected> expected = {{100, "PokerUserProvider", 35, ""},
                                            {200, "PokerUserProvider", 35, ""},
                                            {200, "PokerUserProvider", 34, ""},
                                            {1200, "PokerUserProvider", 34, ""},
                                            {1200, "GameProvider", 16, "tourneys"},
                                            {1200, "GameProvider", 5, "GameTable_17"},
                                            {1500, "GameProvider", 8, "GameTable_17"},
                                            {1500, "GameProvider", 7, "GameTable_17"},
                                            {1500, "GameProvider", 5, "GameTable_17"},
                                            {1500, "PokerUserProvider", 33, ""},
                                            {1500, "GameProvider", 6, ""},
                                            {1700, "GameProvider", 2, ""},
                                            {1700, "PokerUserProvider", 28, ""}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].atMs, expected[i].atMs);
        EXPECT_EQ(seen[i].provider, expected[i].provider);
        EXPECT_EQ(seen[i].method, expected[i].method);
        EXPECT_EQ(seen[i].topic, expected[i].topic);
    }
    EXPECT_EQ(seen[1].body.at("playersCount"), 5);
    // The closing date lies a waiting period of two minutes before the start.
    EXPECT_EQ(seen[2].body, json({{"tableId", -1}, {"createDate", kEpoch + 200 + 1000 - 120000}}));
    EXPECT_EQ(seen[3].body, json({{"tableId", 17}}));
    EXPECT_EQ(seen[7].body.at("guid"), "sng-loser");
    EXPECT_EQ(seen[7].body.at("tourneyPosition"), 5) << "last of the five";
    EXPECT_EQ(seen[8].body.at("playersCount"), 4);
    EXPECT_EQ(seen[9].body.at("guidLoser"), "sng-loser");
    EXPECT_EQ(seen[10].body.at("tableId"), 12);
    EXPECT_EQ(seen[11].body, json({{"table", {{"id", 12}, {"usersCount", 4}}}}));
    EXPECT_EQ(seen[12].body.at("tourneyPosition"), 3);
    EXPECT_EQ(seen[12].body.at("tourneyPrize"), 1250);
    // The prize place is paid once, with its finish.
    EXPECT_EQ(sng.takePrize(), 1250);
    EXPECT_FALSE(sng.takePrize().has_value());

    ASSERT_TRUE(sng.answers("game_provider", "getTimeStartTourney", table(17)));
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "getTimeStartTourney", table(17)).body,
              json({{"startDate", "2027-01-15T08:00:01.200Z"}}));
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "getTourneyBlindes", table(17)).body,
              json({{"smallBlinde", 10.0}}));
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "registerSitNGo", table(11)).body,
              json({{"status", "TOURNEY_STARTED"}}));
    EXPECT_FALSE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()))
        << "a finished tourney holds no registration";
}

TEST(SitNGoTest, AValidationTellsTheHeldRegistrationAndADeregistrationBeforeTheStartCancelsIt) {
    SitNGo sng(config());
    sng.request(0, kEpoch, "registerSitNGo", table(11));
    runUntil(sng, 0, 250);
    ASSERT_TRUE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()));
    EXPECT_EQ(sng.request(250, kEpoch + 250, "validateRegistrationSitNGo", json::object()).body,
              json({{"guid", "sng"},
                    {"gameTableId", 11},
                    {"status", "REGISTRATION_FINISH"},
                    {"createDate", kEpoch + 200 + 1000 - 120000}}))
        << "the closing date it was pushed";

    sng.request(300, kEpoch + 300, "deregisterSitNGo", table(11));
    EXPECT_FALSE(sng.registered());
    EXPECT_FALSE(sng.nextDueMs().has_value());
    EXPECT_TRUE(runUntil(sng, 300, 3000).empty()) << "nothing more after the place went back";
    // A new registration starts over.
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "registerSitNGo", table(11)).body, json({{"status", "OK"}}));
    EXPECT_EQ(sng.playersCount(), 3);
}

TEST(SitNGoTest, AConfigThatCannotRunIsRefusedByName) {
    const std::vector<std::pair<json, std::string>> cases = {
        {json::array(), "an object"},
        {{{"places", 9}}, "tableId"},
        {{{"tableId", 0}}, "above 0"},
        {{{"tableId", 11}, {"places", 1}}, "2 places"},
        {{{"tableId", 11}, {"places", 9}, {"registered", 9}}, "fewer registered"},
        {{{"tableId", 11}, {"knockoutAfterMs", 5000}, {"finishAfterMs", 100}}, "the finish after"},
        {{{"tableId", 11}, {"serverClockMs", -1}}, "must not be negative"},
        {{{"tableId", 11}, {"announce", {{"tableName", "x"}}}}, "tableId"},
        {{{"tableId", 11}, {"announceTable", 12}}, "table record"},
    };
    for (const auto& [bad, reason] : cases) {
        SCOPED_TRACE(bad.dump());
        try {
            parseSitNGoConfig(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    const SitNGoConfig c = parseSitNGoConfig({{"tableId", 11}});
    EXPECT_EQ(c.playTableId, 11) << "plays where it registers unless told";
}

}  // namespace
}  // namespace sandbox::dealer
