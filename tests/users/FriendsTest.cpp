/*
 * Checks the own user's friends list from the model up to the server exchange, together with the
 * friends' tables, avatars and online states. The test plays the server: a command or a push makes
 * a request go out, the test inspects it as the last entry of client.sent and answers it with
 * index -1, and that answer may release the next request. Answers therefore have to follow the
 * order of the requests. Time-outs and polling happen only when the test advances the runtime.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "users/FriendsEvent.h"
#include "users/profile/UserOnlineStatusService.h"

namespace qx::users::test {
namespace {

using nlohmann::json;

class FriendsTest : public ::testing::Test, public ServerFixture {
protected:
    FriendsTest() { me()->setGlobalUserId("me"); }
    // Makes a new entry on each call, while entries of one id share their user model. An entry
    // that must be the listed one has to come from getFriendByGlobalUserId().
    std::shared_ptr<UserFriendModel> entry(const std::string& id) {
        return users()->getOrCreateUserFriendModel(id);
    }
    // Writes the list in its own order as id plus flags, such as "a social confirmed" or "b", so
    // that one comparison covers membership, order and state.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const auto& f : me()->friends()) {
            out.push_back(f->globalUserId() + (f->isSocial() ? " social" : "") +
                          (f->confirmed() ? " confirmed" : ""));
        }
        return out;
    }
};

TEST_F(FriendsTest, TheListHoldsOneEntryPerUserAndLogsRefusals) {
    std::vector<std::string> events;
    me()->addEventListener(FriendsEvent::ON_ADDED_NEW_FRIEND, [&](events::Event& e) {
        events.push_back("added " + dataOf<FriendsEntryData>(e)->userFriendModel->globalUserId());
    });
    // A social friend counts as confirmed at once, which is why the expected text has both flags.
    me()->addSocialFriend(entry("a"));
    me()->addPokerFriend(entry("a"), false);  // also an in-game friend: refused
    me()->addPokerFriend(entry("b"), false);
    // Taken while the list holds a and b. It must stay at two when c is added, which shows that it
    // is a separate list.
    const auto copy = me()->friendsCopy();
    me()->addPokerFriend(entry("c"), true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a social confirmed", "b", "c confirmed"}));
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"added a", "added b", "added c"}));
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "addPokerFriend error: Friends already added: a"));

    // Neither removal knows zz, so both only log an error and the three entries stay.
    me()->deleteFriend(entry("zz"));
    me()->cancelFriendship(users()->getOrCreateUserBaseModel("zz"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "deleteFriend error: User not found"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "cancelFriendship error: User not found: zz"));
    EXPECT_EQ(me()->friendsCount(), 3u);
    // Entries of one user differ as pointers although the user model below them is the same, so
    // identity has to be checked by id or by user model.
    EXPECT_NE(entry("a"), entry("a"));
    EXPECT_EQ(entry("a")->userModel(), entry("a")->userModel());
}

// Two rules are checked: an unconfirmed friend at a table is not counted, and a change to the
// table already held is ignored.
TEST_F(FriendsTest, TablesCountOnlyForConfirmedFriendsAndTheSameTableIsKept) {
    me()->addPokerFriend(entry("a"), false);
    me()->addPokerFriend(entry("b"), true);
    UserTableModel table;
    table.tableId = 7;
    table.tableName = "Seven";
    me()->getFriendByGlobalUserId("a")->changeTable(table);
    EXPECT_FALSE(me()->isSittingFriendAtTable(7));
    const auto b = me()->getFriendByGlobalUserId("b");
    int changes = 0;
    // Counts real changes. The first call moves b to table 7 and gives 1; the second carries 7
    // again and adds nothing.
    b->tableChangeSignal().connect([&] { ++changes; });
    b->changeTable(table);
    // The table is compared by id alone, so the new name under the same id is dropped and "Seven"
    // remains.
    table.tableName = "Renamed";
    b->changeTable(table);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b->tableModel()->tableName, "Seven");
    EXPECT_TRUE(me()->isSittingFriendAtTable(7));
    // Table id 0 stands for not sitting anywhere.
    table.tableId = 0;
    b->changeTable(table);
    EXPECT_FALSE(b->isSittingOnTable());
}

TEST_F(FriendsTest, FriendshipUnderPushes) {
    const auto service = injector.getInstance<FriendsService>();
    service->initializeSubscriptions();
    service->initializeSubscriptions();  // twice: each push still handled once

    push(7, {{"globalUserId", "r"}});  // a request: not listed, a notification
    EXPECT_EQ(notifications->added, std::vector<std::string>{"ask r"});
    EXPECT_EQ(me()->friendsCount(), 0u);
    push(9, {{"globalUserId", "r"}});  // cancelled while the notification still prepares
    EXPECT_TRUE(notifications->asking.empty());

    // Asking sends a request, and after its answer the user is listed without the confirmed flag.
    // The flag comes only with the push of the acceptance.
    users()->getOrCreateUserBaseModel("p")->askForFriendship();
    EXPECT_EQ(client.sent.back()->message(), (json{{"strangeUserID", "p"}}));
    answer(-1, json::object());
    EXPECT_EQ(listed(), std::vector<std::string>{"p"});
    users()->getOrCreateUserBaseModel("p")->askForFriendship();  // listed: nothing sent
    EXPECT_EQ(std::count(sentMethods().begin(), sentMethods().end(), "askForFriendship"), 1);

    push(8, {{"globalUserId", "p"}});  // accepted: confirmed, then avatar, online state and table
    EXPECT_EQ(listed(), std::vector<std::string>{"p confirmed"});
    // The three answers must come in this order, as each one lets the next request go out: avatar
    // data, online list, tables.
    answer(-1, {{"globalUserId", "p"}, {"nickName", "Pat"}});
    answer(-1, {{"usersListOnline", "p"}});
    EXPECT_EQ(sentMethods().back(), "getTablesByListGUID");
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "p"}}));
    answer(-1, {{"friendsTables", json::array()}});
    EXPECT_EQ(notifications->added.back(), "confirmed p");

    int online = 0;
    // The online list answered above named p, so the push with false is a real change and counts
    // once. The push for the stranger finds no entry, leaves the counter alone and only logs a
    // warning.
    me()->getFriendByGlobalUserId("p")->userModel()->onlineChangeSignal().connect([&] { ++online; });
    push(17, {{"globalUserId", "p"}, {"isOnline", false}});
    push(17, {{"globalUserId", "stranger"}, {"isOnline", true}});
    EXPECT_EQ(online, 1);
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "user friend not found (change online): stranger"));

    me()->cancelFriendship(users()->getOrCreateUserBaseModel("p"));
    EXPECT_EQ(sentMethods().back(), "cancelFriendship");
    EXPECT_EQ(me()->friendsCount(), 1u);  // until push 9
    push(9, {{"globalUserId", "p"}});
    EXPECT_EQ(me()->friendsCount(), 0u);
}

TEST_F(FriendsTest, AcceptingListsTheRequesterAndSendsTheAcceptance) {
    // The same request is pushed before and after the subscriptions are set up. The command below
    // takes the first notification that is asking as its payload.
    push(7, {{"globalUserId", "r"}});
    injector.getInstance<FriendsService>()->initializeSubscriptions();
    push(7, {{"globalUserId", "r"}});
    direct.map<AcceptFriendshipCommand>().withPayload(notifications->asking.front()).execute();
    EXPECT_EQ(sentMethods().front(), "acceptFriendship");
    // No answer to the acceptance has been played yet, so the requester is listed as confirmed
    // without waiting for the server.
    EXPECT_EQ(listed(), std::vector<std::string>{"r confirmed"});
    // A blank id is refused with an error in the log.
    direct.map<DeclineFriendshipCommand>().withPayload(std::string(" ")).execute();
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "decline, invalid global user id"));
}

class FriendsLoadingTest : public FriendsTest, public ::testing::WithParamInterface<const char*> {};

// Preparing the friends runs as a chain: social friends where the realm has them, then the in-game
// lists, online states and tables. The same replies serve all realms, apart from the social part
// at the front.
TEST_P(FriendsLoadingTest, SocialFriendsLoadOnlyForRealmsThatHaveThem) {
    social->realmName = GetParam();
    social->ids = {"vk1"};
    // The parameter is a plain character pointer, so it is turned into a string to compare the
    // text and not the address.
    const bool withSocial = std::string(GetParam()) == "VK_MOBILE";
    // Stays empty until the command completes, which keeps "not finished" apart from "finished
    // without success".
    std::optional<bool> done;
    direct.map<PrepareFriendsCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    // The social step adds two exchanges before the common ones. They have to be answered here, or
    // the next reply would go to the wrong request.
    if (withSocial) {
        EXPECT_EQ(client.sent.back()->message(), (json{{"friendsSocialIds", {"vk1"}}}));
        answer(-1, json::object());
        answer(-1, {{"friendsGlobalIds", {"s"}}});
    }
    // Covers three odd items at once. The blank id gives no entry and logs an error, s is already
    // listed when the social step ran, and c comes a second time as unconfirmed but keeps its
    // confirmed entry. What remains is s, c, u, and the following requests carry exactly these
    // ids.
    answer(-1, {{"confirmedFriendsGlobalIds", {"s", "c", " "}}, {"unconfirmedFriendsGlobalIds", {"u", "c"}}});
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "s,c,u"}}));
    answer(-1, {{"usersListOnline", "c"}});
    EXPECT_EQ(sentMethods().back(), "getTablesByListGUID");
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "s,c,u"}}));
    answer(-1, json::parse(R"({"friendsTables": [{"globalUserId": "c", "gameType": "REGULAR", "tableId": 12,
                                                  "tableName": "T"}]})"));
    EXPECT_EQ(done, true);
    EXPECT_EQ(me()->getFriendByGlobalUserId("c")->tableModel()->tableId, 12);
    // Realms without social friends must not even start the lookup.
    EXPECT_EQ(social->lookups, withSocial ? 1 : 0);
    if (withSocial) {
        EXPECT_EQ(listed(), (std::vector<std::string>{"s social confirmed", "c confirmed", "u"}));
    } else {
        EXPECT_EQ(listed(), (std::vector<std::string>{"s confirmed", "c confirmed", "u"}));
    }
    EXPECT_TRUE(me()->getFriendByGlobalUserId("c")->isOnline());
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "cannot create user friend model (addPokerFriend)"));
}

// Runs the test once per realm; only VK_MOBILE takes the social branch.
INSTANTIATE_TEST_SUITE_P(Realms, FriendsLoadingTest, ::testing::Values("LOCAL_MOBILE", "GUEST", "VK_MOBILE"));

TEST_F(FriendsTest, ASocialLookupThatNeverAnswersEndsAfterThirtySeconds) {
    social->realmName = "VK_MOBILE";
    // The lookup stays open, so only the time-out can move the command on.
    social->answers = false;
    std::optional<bool> done;
    direct.map<PrepareFriendsCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    // The server steps wait for the lookup: before the time-out nothing has left.
    EXPECT_TRUE(client.sent.empty());
    runtime.advance(PrepareFriendsCommand::SOCIAL_LOOKUP_TIMEOUT_MS);
    EXPECT_EQ(sentMethods().front(), "updateSocialFriends");  // the later steps run all the same
    answer(-1, json::object());
    answer(-1, {{"friendsGlobalIds", json::array()}});
    answer(-1, {{"confirmedFriendsGlobalIds", json::array()}});
    // The steps after the time-out were all answered well, yet the command reports failure because
    // the social step did not succeed.
    EXPECT_EQ(done, false);
}

// The friends' tables: one request for all ids, 5 s, three attempts; the reply's items go
// to the listed friends only.
TEST_F(FriendsTest, FriendsTablesGoToListedFriendsAndOtherRepliesAreRetried) {
    me()->addPokerFriend(entry("a"), true);
    me()->addPokerFriend(entry("b"), true);
    // Gives b a table before the requests. The good reply does not mention b, so this table has to
    // survive every case.
    UserTableModel kept;
    kept.tableId = 3;
    kept.tableName = "Three";
    me()->getFriendByGlobalUserId("b")->changeTable(kept);

    // The replies run one after the other, each against the request last sent. The field sent is
    // the number of requests expected in all, and done is the expected outcome.
    struct Case {
        const char* what;
        std::vector<std::function<void()>> replies;
        std::optional<bool> done;
        int sent;
        bool connected = true;
    };
    // The stranger is not a friend, so the item must neither add an entry nor fail the reply.
    const json good = json::parse(R"({"friendsTables": [
        {"globalUserId": "a", "gameType": "REGULAR", "tableId": 9, "tableName": "Nine"},
        {"globalUserId": "stranger", "tableId": 4}]})");
    // A reply without the list costs an attempt just as an error does. In the third case an error,
    // 5000 ms of silence and another error use up the three attempts, and the command ends with
    // false.
    const Case cases[] = {
        {"good reply", {[&] { answer(-1, good); }}, true, 1},
        {"no friendsTables, then good",
         {[&] { answer(-1, json::object()); }, [&] { answer(-1, good); }},
         true,
         2},
        {"error, time-out, error",
         {[&] { answerError(-1); }, [&] { runtime.advance(5000); }, [&] { answerError(-1); }},
         false,
         3},
        {"no connection: refused before it leaves, not retried", {}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The client is shared by the cases, so the record is emptied to make the counts below
        // belong to one case.
        client.sent.clear();
        client.methods.clear();
        client.connected = c.connected;
        // Puts a back to table 0, so that a 9 found afterwards can only come from this case's
        // reply.
        me()->getFriendByGlobalUserId("a")->changeTable(UserTableModel{});
        std::optional<bool> done;
        direct.map<GetFriendsTableInfoCommand>()
            .withPayload(std::vector<std::string>{"a", "b"})
            .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
            .execute();
        for (const auto& reply : c.replies) {
            // Before each reply the command must still be running; completing too early would
            // leave no request to answer.
            ASSERT_FALSE(done.has_value());
            EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "a,b"}}));
            reply();
        }
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(std::count(sentMethods().begin(), sentMethods().end(), "getTablesByListGUID"), c.sent);
        EXPECT_EQ(me()->getFriendByGlobalUserId("a")->tableModel()->tableId, c.done == true ? 9 : 0);
        EXPECT_EQ(me()->getFriendByGlobalUserId("b")->tableModel()->tableName, "Three");  // left out: kept
        EXPECT_EQ(me()->friendsCount(), 2u);
    }
    // The connection is restored first, so the exception below comes from the empty id list and
    // not from the lost connection.
    client.connected = true;
    EXPECT_THROW(direct.map<GetFriendsTableInfoCommand>().withPayload(std::vector<std::string>{}).execute(),
                 Error);
}

// Decoding must cope with bad input field by field: a wrong type gives the default of that field
// and does not reject the record.
TEST(UsersListTableWrapperContractTest, DecodesItemsAndGivesDefaultsForBadFields) {
    struct Case {
        const char* what;
        json body;
        bool present;
        std::vector<std::string> tables;  // "id gameType tableId name minBlind"
    };
    // In the last case the id 7 is a number and counts as absent, shown as "-"; the table id "x"
    // and the blind true both become 0; the missing texts are empty, shown as "/". Together that
    // reads "- / 0 / 0".
    const Case cases[] = {
        {"good record",
         json::parse(R"({"friendsTables": [{"globalUserId": "a", "gameType": "SIT_N_GO", "tableId": 5,
                                            "tableName": "Five", "minBlind": 10}]})"),
         true,
         {"a SIT_N_GO 5 Five 10"}},
        {"empty list", json::parse(R"({"friendsTables": []})"), true, {}},
        {"missing list", json::object(), false, {}},
        {"list of the wrong type", json::parse(R"({"friendsTables": "a,b"})"), false, {}},
        {"missing and wrong fields",
         json::parse(R"({"friendsTables": [{"globalUserId": 7, "tableId": "x", "minBlind": true}]})"),
         true,
         {"- / 0 / 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsersListTableWrapperContract record;
        server::records::DecodeReport report;
        server::records::decodeInto(c.body, record, report);
        // A list of the wrong type counts as absent, which differs from an empty list that was
        // really sent. Code that retries on a missing list depends on this difference.
        ASSERT_EQ(record.friendsTables.has_value(), c.present);
        std::vector<std::string> tables;
        // The fallback list is returned by value, and the loop keeps that temporary alive until it
        // ends.
        for (const auto& t : record.friendsTables.value_or(std::vector<UserTableModel>{})) {
            tables.push_back(t.globalUserId.value_or("-") + " " + (t.gameType.empty() ? "/" : t.gameType) +
                             " " + std::to_string(t.tableId) + " " +
                             (t.tableName.empty() ? "/" : t.tableName) + " " + std::to_string(t.minBlind));
        }
        EXPECT_EQ(tables, c.tables);
    }
}

TEST_F(FriendsTest, EachFriendsPageGetsAListOfItsOwn) {
    me()->addPokerFriend(entry("a"), true);
    me()->addPokerFriend(entry("b"), true);
    // Copies each page as it arrives, so that a later page cannot alter what an earlier one
    // delivered.
    struct Page final : GetPullFriendsInfoListener {
        std::vector<std::vector<std::shared_ptr<UserFriendModel>>> pages;
        void onPullFriendsComplete(const std::vector<std::shared_ptr<UserFriendModel>>& page) override {
            pages.push_back(page);
        }
        void onPullFriendsError() override {}
    };
    auto listener = std::make_shared<Page>();
    // The id "gone" is not in the friends list and is left out of the request, so the page will
    // hold one entry.
    direct.map<GetPullFriendsAvatarCommand>()
        .withPayload(PullFriendsPayload{{"a", "gone"}, listener})
        .execute();
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "a"}}));
    answer(-1, {{"users", {{{"globalUserId", "a"}, {"nickName", "A"}}}}});
    // The data of a is loaded by now, so this page is delivered without a request: two pages, but
    // still one message sent.
    direct.map<GetPullFriendsAvatarCommand>()
        .withPayload(PullFriendsPayload{{"a"}, listener})
        .execute();  // ready
    ASSERT_EQ(listener->pages.size(), 2u);
    EXPECT_EQ(listener->pages[0].size(), 1u);
    EXPECT_EQ(listener->pages[0][0]->globalUserId(), "a");
    EXPECT_EQ(client.sent.size(), 1u);
}

TEST_F(FriendsTest, PollerTicksAfterAFullPeriodAndFollowsItsDelay) {
    const auto poller = injector.getInstance<UserOnlineStatusService>();
    const auto a = users()->getOrCreateUserBaseModel("a");
    const auto b = users()->getOrCreateUserBaseModel("b");
    a->setIsOnline(true);
    poller->addUser(a);
    // Adding a user twice is an error and is not ignored.
    EXPECT_THROW(poller->addUser(a), Error);
    poller->addUser(b);
    // Adding users sends nothing at once; the first request leaves after the full 15000 ms, here
    // split as 14999 and 1.
    runtime.advance(14999);
    EXPECT_TRUE(client.sent.empty());
    runtime.advance(1);
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "a,b"}}));
    // The reply is taken as the complete list of those online: b is named and goes online, while a
    // is not named and goes offline.
    answer(-1, {{"usersListOnline", "b"}});
    EXPECT_FALSE(a->isOnline());
    EXPECT_TRUE(b->isOnline());
    poller->setDelay(1000);  // while running
    // The new delay applies without a restart, so 1000 ms are enough for the second request.
    runtime.advance(1000);
    EXPECT_EQ(client.sent.size(), 2u);
    poller->removeUser(b.get());
    answer(-1, {{"usersListOnline", ""}});
    EXPECT_TRUE(b->isOnline());  // removed before the reply: not changed
    EXPECT_FALSE(a->isOnline());
    // With the last user removed the polling stops: 5000 ms would be five periods of the new
    // delay, yet no request is added.
    poller->removeUser(a.get());
    runtime.advance(5000);
    EXPECT_EQ(client.sent.size(), 2u);
}

TEST_F(FriendsTest, OnlineQueryOfThePrivateChatSetsOnlyTheFirstMatchOnline) {
    // The first two partners are different objects with the same id, a user model and a friend
    // entry. The query keeps both, hence "a,a,b".
    std::vector<std::shared_ptr<IUserModel>> partners{users()->getOrCreateUserBaseModel("a"), entry("a"),
                                                      users()->getOrCreateUserBaseModel("b")};
    int results = 0;
    bus->addEventListener(UserEvent::ON_GET_USERS_ONLINE_RESULT, [&](events::Event&) { ++results; });
    bus->dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USERS_ONLINE, partners);
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "a,a,b"}}));
    // The x matches no partner and is ignored; b is not named and stays offline.
    answer(-1, {{"usersListOnline", "a,x"}});
    EXPECT_TRUE(partners[0]->isOnline());
    EXPECT_FALSE(partners[2]->isOnline());
    // The result is announced once per query, not once per partner.
    EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace qx::users::test
