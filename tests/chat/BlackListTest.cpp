/*
 * Checks the chat black list and the ban reasons from request to stored state. A test starts a
 * command with run() or calls the service, then plays the server with answer(), answerError() or a
 * clock step, and reads the outcome, the list and the recorded events. A reply must come after the
 * call that sends its request, because answer() looks up the last request of that method. The last
 * test fills several chat services and checks that one logout call empties them.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "base/StartupErrors.h"
#include "social/commands/LogoutNeighbours.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

class BlackListTest : public ChatFixture {
public:
    BlackListTest() { record({ChatEvent::ON_ADD_USER_TO_BLACKLIST}); }
    template <class C>
    void run() {
        // Clears what the last run left, so an old result cannot pass for the new one when a
        // command has not completed yet.
        outcome.reset();
        failure = nullptr;
        direct.map<C>()
            .withCompleteCallback([this](const inject::CommandOutcome& o) {
                outcome = o.success;
                failure = o.error;
            })
            .execute();
    }
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const auto& u : blackList()->chatBlackList()) {
            ids.push_back(u->globalUserId());
        }
        return ids;
    }
    // Empty while the command is still running; the complete callback sets it to true or false.
    std::optional<bool> outcome;
    async::Error failure;
};

TEST_F(BlackListTest, ReasonsLeaveOutThoseNotForChatAndComeInDescendingOrder) {
    struct Case {
        // Either an object, of which only the values count, or an array of reasons.
        json reasons;
        std::vector<std::string> expected;
    };
    // In the first row porn, video and gestures are dropped, and the rest is sorted from z to a:
    // unfair, spam, insults. The second row loses all its reasons, which still counts as a success
    // with an empty list.
    const std::vector<Case> cases = {
        {{{"1", "spam"}, {"2", "porn"}, {"3", "unfair"}, {"4", "video"}, {"5", "gestures"}, {"6", "insults"}},
         {"unfair", "spam", "insults"}},
        {{{"a", "porn"}, {"b", "video"}, {"c", "gestures"}}, {}},
        {json::array({"unfair", "spam", "obscene", "insults", "harassment", "dumping", "porn", "gestures",
                      "wrangle", "video"}),
         {"wrangle", "unfair", "spam", "obscene", "insults", "harassment", "dumping"}},
    };
    // The address is kept to show that each load refills the same vector, so a reference taken
    // earlier goes on showing the current reasons.
    const auto* list = &blackList()->banReasons();
    for (const auto& c : cases) {
        run<GetBanReasonsCommand>();
        EXPECT_EQ(last("getBanReasons")->request->timeOutSeconds(), 5);
        answer("getBanReasons", {{"banReasons", c.reasons}});
        EXPECT_EQ(outcome, true);
        EXPECT_EQ(blackList()->banReasons(), c.expected) << c.reasons.dump();
    }
    EXPECT_EQ(&blackList()->banReasons(), list);  // one list for the run
}

TEST_F(BlackListTest, TheReasonsFailWithTheConfigErrorAtOnceOnAConnectionErrorElseAfterThree) {
    const auto configError = [this] {
        try {
            std::rethrow_exception(failure);
        } catch (const ServerError& e) {
            return e.errorID() == ServerError::GET_CONFIG;
        } catch (...) {
            return false;
        }
    };
    run<GetBanReasonsCommand>();
    chatProvider->disconnect();  // fails what is pending with "not connected"
    EXPECT_EQ(count("getBanReasons"), 1u);
    EXPECT_EQ(outcome, false);
    EXPECT_TRUE(configError());
}

TEST_F(BlackListTest, TheReasonsRetryThreeTimesThenFailWithTheConfigError) {
    // Three kinds of failure use up the three attempts: an error reply, a time-out and a reply
    // without banReasons. Each one but the last sends the next request at once.
    run<GetBanReasonsCommand>();
    answerError("getBanReasons");
    // One millisecond past the request's time-out of 5 seconds.
    runtime.advance(5001);
    answer("getBanReasons", json::object({{"other", 1}}));
    EXPECT_EQ(count("getBanReasons"), 3u);
    EXPECT_EQ(outcome, false);
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const ServerError& e) {
        EXPECT_EQ(e.errorID(), ServerError::GET_CONFIG);
    }
}

TEST_F(BlackListTest, LoadsAddOnlyNewUsersAndEachAddedOneIsAnnounced) {
    run<GetUserBlackListCommand>();
    EXPECT_EQ(last("getUserBlackList")->body, json::object());
    // The user with an empty id is left out of the list and raises no event.
    answer("getUserBlackList", {{"users", json::array({user("a"), user("b"), user("")})}});
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
    // The reconnect's load.
    run<GetUserBlackListCommand>();
    // Only c is new, and it goes to the end: the order stays a, b, c although the reply has b, c,
    // a.
    answer("getUserBlackList", {{"users", json::array({user("b"), user("c"), user("a")})}});
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(events, (std::vector<std::string>{"on_add_user_to_blacklist a", "on_add_user_to_blacklist b",
                                                "on_add_user_to_blacklist c"}));
    // A reply without a users list is a failed attempt.
    run<GetUserBlackListCommand>();
    // Each pass answers a newer request, since a failed attempt sends the next before answer()
    // returns.
    for (int i = 0; i < 3; ++i) {
        answer("getUserBlackList", json::object({{"x", 1}}));
    }
    EXPECT_EQ(outcome, false);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "result with error, contract"));
}

TEST_F(BlackListTest, AddingAndRemovingSendAtOnceAndOnlyWhenTheyChangeTheList) {
    ChatUserContract record;
    record.globalUserId = "x";
    const auto first = getOrCreateUserChatModelByContract(users().get(), record);
    // Made from the same record, so both models carry the id x, and adding or removing the second
    // counts as the same user.
    const auto second = getOrCreateUserChatModelByContract(users().get(), record);
    blackList()->addUserToBlackList(first);
    blackList()->addUserToBlackList(second);
    EXPECT_EQ(count("addUserToBlackList"), 1u);
    EXPECT_EQ(events.size(), 1u);
    blackList()->removeUserFromBlackList(*second);
    blackList()->removeUserFromBlackList(*first);
    EXPECT_EQ(count("removeUserFromBlackList"), 1u);
    EXPECT_EQ(last("removeUserFromBlackList")->body, (json{{"targetUserId", "x"}}));
    EXPECT_TRUE(listed().empty());
    // A failed request is not undone.
    blackList()->addUserToBlackList(first);
    answerError("addUserToBlackList");
    EXPECT_EQ(listed(), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace qx::chat::test

namespace qx::chat::test {
namespace {

TEST_F(BlackListTest, ALogoutForgetsTheAccountsChatWithoutEvents) {
    run<GetUserBlackListCommand>();
    answer("getUserBlackList", {{"users", json::array({user("a"), user("b")})}});
    direct.map<GetChatUserCommand>().execute();
    // Role 4 is loaded so that the 0 expected after the logout shows a real reset.
    answer("getChatUser", user("x", "x", 4));
    boardUsers()->getChatBoardUsers(7);
    answer("getBoardUsers", {{"users", json::array({user("c")})}});
    privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p"));
    events.clear();
    // Additions are recorded since the constructor; leaves are added here, so that emptying the
    // table's user list could not raise them unnoticed.
    record({ChatEvent::ON_BOARD_USER_LEAVE});

    // This single call on the social interface has to empty the black list, the own user and role,
    // the table's users and the private topics.
    injector.getInstance<social::IPrivateChatService>()->removeAllTopics();
    EXPECT_TRUE(blackList()->chatBlackList().empty());
    EXPECT_EQ(chatUser()->myUserChatModel(), nullptr);
    EXPECT_EQ(chatUser()->myUserChatRole(), 0);
    EXPECT_TRUE(boardUsers()->boardChatUsers().empty());
    EXPECT_TRUE(privateChat()->topics().empty());
    EXPECT_TRUE(events.empty());
    // The next account's load lists its users afresh.
    run<GetUserBlackListCommand>();
    // User a was listed before the logout. Were it still held, this load would find nothing new
    // and announce nothing.
    answer("getUserBlackList", {{"users", json::array({user("a")})}});
    EXPECT_EQ(events, std::vector<std::string>{"on_add_user_to_blacklist a"});
}

}  // namespace
}  // namespace qx::chat::test
