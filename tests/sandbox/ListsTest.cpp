// The sandbox's table and user lists: what the server finds in them for each request.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dealer/Lists.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

// Every record gets nine places unless told otherwise, one user and a deposit of 80 small blinds,
// so a minBlind of 50 gives a minDeposit of 4000. The lists built from such records are asked
// through answer(), which gives a reply or an empty optional when the lists have nothing to say,
// and through dealerFor(), which turns one record into a dealer's configuration. Many expected
// values below follow from these defaults.
json table(int id, const char* pokerType, const char* gameType, bool video, double minBlind, int places = 9) {
    return {{"id", id},
            {"name", "T" + std::to_string(id)},
            {"minBlind", minBlind},
            {"minDeposit", minBlind * 80},
            {"pokerType", pokerType},
            {"gameType", gameType},
            {"video", video},
            {"placesCount", places},
            {"usersCount", 1}};
}

// The six tables differ in one or two traits each, so that every filter has something to leave
// out: 2 is the video table, 3 the omaha one, 4 the sit-and-go, and 5 and 6 have five places with
// different blinds. Ben's record deliberately carries only an id and a nickname, which shows what
// answers look like when optional keys are absent.
Lists lists() {
    return parseLists(
        json::array({table(1, "HOLDEM", "REGULAR", false, 50), table(2, "HOLDEM", "REGULAR", true, 50),
                     table(3, "OMAHA", "REGULAR", false, 100), table(4, "HOLDEM", "SIT_N_GO", false, 50),
                     table(5, "HOLDEM", "REGULAR", false, 1000, 5),
                     table(6, "HOLDEM", "REGULAR", false, 50, 5)}),
        json::array({{{"globalUserId", "ana"},
                      {"nickName", "Ana"},
                      {"pokerLevel", 7},
                      {"online", true},
                      {"social", {{"socialType", "VK"}}}},
                     {{"globalUserId", "ben"}, {"nickName", "Ben"}}}));
}

// Keeps the order of the answer, so a comparison with the result checks the order as well as the
// choice. at() throws on a body without "tables", which fails the test instead of passing for an
// empty list.
std::vector<int> ids(const json& body) {
    std::vector<int> out;
    for (const json& t : body.at("tables")) {
        out.push_back(t.at("id").get<int>());
    }
    return out;
}

TEST(Lists, TheTablesOfACriteriaAreThoseOfItsPokerTypeGameTypeAndVideoKind) {
    struct Case {
        const char* what;
        json body;
        std::vector<int> tables;
    };
    // Leaving out both isVideo and notVideo means either kind, which is why the first case holds
    // table 2 too. A tableCount of 2 cuts 1, 2, 5, 6 to the first two in list order.
    const std::vector<Case> cases{
        {"hold'em of either kind", {{"pokerType", "HOLDEM"}, {"gameType", "REGULAR"}}, {1, 2, 5, 6}},
        {"video only", {{"pokerType", "HOLDEM"}, {"gameType", "REGULAR"}, {"isVideo", true}}, {2}},
        {"no video", {{"pokerType", "HOLDEM"}, {"gameType", "REGULAR"}, {"notVideo", true}}, {1, 5, 6}},
        {"omaha", {{"pokerType", "OMAHA"}, {"gameType", "REGULAR"}, {"notVideo", true}}, {3}},
        {"sit-and-go", {{"pokerType", "HOLDEM"}, {"gameType", "SIT_N_GO"}}, {4}},
        {"at most the count", {{"pokerType", "HOLDEM"}, {"gameType", "REGULAR"}, {"tableCount", 2}}, {1, 2}},
        {"none of a kind", {{"pokerType", "OMAHA"}, {"gameType", "REGULAR"}, {"isVideo", true}}, {}},
    };
    const Lists l = lists();
    for (const Case& c : cases) {
        const auto answer = l.answer("getBudgetTables", c.body);
        // A criteria that matches no table still gets a reply with an empty list, as the last case
        // shows. The reply is missing only where there are no tables to search, as in the check on
        // a default Lists further down.
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(ids(answer->body), c.tables) << c.what;
    }
    // Tables like the player's: the same seats and kind within the range, not his own.
    const auto alike = l.answer("takeLookLikeTables", {{"pokerType", "HOLDEM"},
                                                       {"placeCount", 5},
                                                       {"isVideo", false},
                                                       {"gameTableId", 6},
                                                       {"minAmount", 4000},
                                                       {"maxAmount", 400000}});
    ASSERT_TRUE(alike);
    EXPECT_EQ(ids(alike->body), (std::vector<int>{5}));
    EXPECT_FALSE(Lists().answer("getBudgetTables", {{"pokerType", "HOLDEM"}}))
        << "no list: the scenario's answer";
}

TEST(Lists, AUsersProfileAvatarAndOnlineStateComeFromHisRecord) {
    const Lists l = lists();
    const auto profile = l.answer("getStrangeUserInfo", {{"strangeUserID", "ana"}});
    ASSERT_TRUE(profile);
    // The comparison is of the whole body: "social" stands beside the profile, not inside it, and
    // the record's "online" is not passed on.
    EXPECT_EQ(profile->body,
              (json{{"profile", {{"globalUserId", "ana"}, {"nickName", "Ana"}, {"pokerLevel", 7}}},
                    {"social", {{"socialType", "VK"}}}}));
    // Ben's record has no "social", and the key is then left out rather than sent as null.
    EXPECT_FALSE(l.answer("getStrangeUserInfo", {{"strangeUserID", "ben"}})->body.contains("social"));
    EXPECT_EQ(l.answer("getUserAvatar", {{"strangeUserID", "ben"}, {"isSecure", true}})->body,
              (json{{"globalUserId", "ben"}, {"nickName", "Ben"}}));
    EXPECT_FALSE(l.answer("getUserAvatar", {{"strangeUserID", "nobody"}}))
        << "the scenario's answer, or none";
    // The ids come as one comma-separated string. The unknown one is dropped without spoiling the
    // rest, and the users follow the order asked, with Ben first although Ana is listed first.
    const auto several = l.answer("getUsersAvatarList", {{"globalUserIds", "ben,nobody,ana"}});
    ASSERT_TRUE(several);
    ASSERT_EQ(several->body.at("users").size(), 2u);
    EXPECT_EQ(several->body.at("users")[0].at("globalUserId"), "ben");
    EXPECT_EQ(several->body.at("users")[1].at("globalUserId"), "ana");
    EXPECT_EQ(l.answer("isUserOnline", {{"friendGlobalId", "ana"}})->body,
              (json{{"globalUserId", "ana"}, {"isOnline", true}}));
    // A record without an "online" key counts as offline.
    EXPECT_EQ(l.answer("isUserOnline", {{"friendGlobalId", "ben"}})->body.at("isOnline"), false);
    EXPECT_FALSE(l.answer("getTop", {{"topId", 0}})) << "not a list operation";
}

// The online list answers any ask, an empty one too: a missing answer makes the client ask again.
TEST(Lists, TheOnlineListNamesTheAskedUsersThatAreOnline) {
    struct Case {
        const char* what;
        const char* asked;
        const char* online;
    };
    // Only Ana's record says online, so the string holds her id or nothing.
    const std::vector<Case> cases{
        {"one online, one not, one unknown", "ben,nobody,ana", "ana"},
        {"none online", "ben", ""},
        {"nobody asked", "", ""},
    };
    const Lists l = lists();
    for (const Case& c : cases) {
        const auto reply = l.answer("getUsersOnlineList", {{"globalUserIds", c.asked}});
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->body, (json{{"usersListOnline", c.online}})) << c.what;
    }
    // An empty ask is answered when users are listed, but without a users list there is no reply
    // even for a real id.
    EXPECT_FALSE(Lists{}.answer("getUsersOnlineList", {{"globalUserIds", "ana"}})) << "no users listed";
}

TEST(Lists, ATableIsLookedUpByItsId) {
    const Lists l = lists();
    const auto found = l.answer("getTableByTableId", {{"gameTableId", 3}});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->body.at("table").at("name"), "T3");
    EXPECT_FALSE(l.answer("getTableByTableId", {{"gameTableId", 99}}).has_value())
        << "the script's to answer";
    // A request without the id key gives no answer instead of throwing.
    EXPECT_FALSE(l.answer("getTableByTableId", json::object()).has_value());
}

// Every listed cash table is dealt: its seats, blinds and players from its record, the rest
// from the scenario's dealer; the user never sits as a scripted player.
TEST(Lists, AListedCashTableGetsADealerOfItsOwnRecord) {
    json record = table(7, "HOLDEM", "REGULAR", false, 100, 5);
    record["usersCount"] = 3;
    record["averageStack"] = 90000;  // above the table's most: cut to 400 small blinds
    json sitAndGo = table(8, "HOLDEM", "SIT_N_GO", false, 50);
    sitAndGo["averageStack"] = 1500;
    const Lists l = parseLists(json::array({record, sitAndGo, table(9, "HOLDEM", "REGULAR", false, 10, 2)}),
                               json::array({{{"globalUserId", "me"}},
                                            {{"globalUserId", "ana"}},
                                            {{"globalUserId", "ben"}},
                                            {{"globalUserId", "cleo"}}}));
    DealerConfig base;
    base.user = "me";
    base.seed = 5;
    base.turnSeconds = 7;
    const auto dealt = l.dealerFor(7, base);
    ASSERT_TRUE(dealt.has_value());
    EXPECT_EQ(dealt->tableId, 7);
    EXPECT_EQ(dealt->seats, 5);
    // The record's minBlind is the small blind, and the big blind is twice that.
    EXPECT_EQ(dealt->smallBlind, 100);
    EXPECT_EQ(dealt->bigBlind, 200);
    EXPECT_EQ(dealt->turnSeconds, 7);
    EXPECT_EQ(dealt->user, "me");
    // usersCount asks for three players, and the list has exactly three besides the user, so
    // leaving "me" out still fills the count.
    ASSERT_EQ(dealt->players.size(), 3u);
    std::vector<int> seats;
    for (const ScriptedPlayer& p : dealt->players) {
        EXPECT_NE(p.guid, "me");
        // The most a player may bring is 400 * 100 = 40000, so the average of 90000 is cut to
        // that.
        EXPECT_EQ(p.stack, 40000);
        seats.push_back(p.seat);
    }
    // The players are spread over the five seats, not packed at the start: i * 5 / 3 in whole
    // numbers gives 0, 1 and 3. Seats 2 and 4 stay free.
    EXPECT_EQ(seats, (std::vector<int>{0, 1, 3}));
    // The configuration must also pass the Dealer's own constructor, not just look right field by
    // field.
    EXPECT_NO_THROW(Dealer{*dealt});

    EXPECT_FALSE(l.dealerFor(8, base).has_value()) << "a registration table deals nothing";
    // The third argument lets a sit-and-go record through. Its averageStack of 1500 is below 400 *
    // 50 = 20000, so it is kept whole.
    const auto play = l.dealerFor(8, base, true);
    ASSERT_TRUE(play.has_value()) << "a tourney's play table";
    EXPECT_EQ(play->players.front().stack, 1500);
    EXPECT_FALSE(l.dealerFor(99, base).has_value());
    // A heads-up table.
    const auto small = l.dealerFor(9, base);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->seats, 2);
    // With two seats and a usersCount of 1, one scripted player sits and one seat is left for the
    // user.
    EXPECT_EQ(small->players.size(), 1u);
}

TEST(Lists, RecordsWithoutTheirKeysAreRefused) {
    // The four calls cover a tables value that is no array, a table with nothing but an id, a user
    // without a globalUserId, and null for both, which is accepted as empty lists.
    EXPECT_THROW(parseLists(json::object(), nullptr), std::runtime_error);
    EXPECT_THROW(parseLists(json::array({{{"id", 1}}}), nullptr), std::runtime_error);
    EXPECT_THROW(parseLists(nullptr, json::array({{{"nickName", "x"}}})), std::runtime_error);
    EXPECT_TRUE(parseLists(nullptr, nullptr).empty());
}

}  // namespace
}  // namespace sandbox::dealer
