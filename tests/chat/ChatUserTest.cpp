/*
 * Checks how the signed-in user's own chat record is loaded and how its role and ban then steer
 * the chat. The fixture starts the load command, plays the server by answering the request, and
 * keeps the command's result in an optional that stays empty until completion. Tests about sends
 * and pushes go through enterWith, which loads the user first, then adds the ban listeners and
 * joins the board chat. The last test leaves the load aside and looks at role codes and at how two
 * models of one user are matched.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "chat/model/ChatRole.h"
#include "theme/popups/PromptIcon.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

class ChatUserTest : public ChatFixture {
public:
    // Clears the result first, so that a value left by an earlier load cannot satisfy the next
    // check. The command only sends its request here; the result arrives once the test answers or
    // lets time run out.
    void loadChatUser() {
        outcome.reset();
        direct.map<GetChatUserCommand>()
            .withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
    }
    std::optional<bool> outcome;
    // The board chat of table 7 with the own user loaded from reply.
    void enterWith(const json& reply) {
        // The request has to be out before it can be answered, and the ban is in the model by the
        // time the listeners and the board subscription come.
        loadChatUser();
        answer("getChatUser", reply);
        chatUser()->addViolationsUserListener();
        chatUser()->addUserUnbannedListener();
        board()->subscribe(7);
    }
    // A banEndMs of 0 leaves out all three ban fields, which is how the tests describe a user
    // without a ban; the tag and the reason are then ignored.
    json chatUserReply(double banEndMs, const std::string& tag, const std::string& reason) const {
        json reply = user("server-side-id", "someone", 1);
        if (banEndMs > 0) {
            reply["banDate"] = iso(banEndMs);
            reply["banReasonTag"] = tag;
            reply["banReason"] = reason;
        }
        return reply;
    }
};

TEST_F(ChatUserTest, TheOwnChatUserIsTheSignedInUserWithTheRepliesRoleAndBan) {
    loadChatUser();
    EXPECT_EQ(last("getChatUser")->request->timeOutSeconds(), 5);
    answer("getChatUser", chatUserReply(serverNow + 3600000, "spam", "x"));
    EXPECT_EQ(outcome, true);
    const auto my = chatUser()->myUserChatModel();
    ASSERT_TRUE(my);
    // The reply names "server-side-id", yet the model carries ME: identity comes from the
    // signed-in user, and the reply contributes role and ban.
    EXPECT_EQ(my->globalUserId(), ME);
    EXPECT_EQ(my->userModel(), me());
    EXPECT_EQ(my->role(), ChatRole::MODERATOR_ROLE);
    EXPECT_EQ(chatUser()->myUserChatRole(), 1);
    EXPECT_TRUE(my->isBanned());

    // A reload after a reconnect without a ban date ends the ban on the client.
    loadChatUser();
    answer("getChatUser", chatUserReply(0, "", ""));
    EXPECT_FALSE(chatUser()->myUserChatModel()->isBanned());
}

TEST_F(ChatUserTest, ThreeFailedAttemptsEndTheLoadWithoutAnError) {
    loadChatUser();
    // Each failure starts the next attempt by itself: an error reply, then 5001 ms against a
    // time-out of 5 seconds, then an array where an object is expected. The third failure
    // completes the command with false and leaves no model.
    answerError("getChatUser");
    runtime.advance(5001);                    // the second attempt times out
    answer("getChatUser", json::array({1}));  // a reply of another kind fails too
    EXPECT_EQ(count("getChatUser"), 3u);
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(chatUser()->myUserChatModel(), nullptr);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "time out"));
}

TEST_F(ChatUserTest, TheOwnBanDecidesWhetherASendGoesOut) {
    struct Case {
        const char* name;
        double endOffsetMs;
        std::string tag;
        std::string reason;
        bool sent;
        std::string toast;  // the reason part of the ban toast; empty: no toast
    };
    // A tag wins over the free text: "spam" with "free text" shows the phrase key of spam. Only an
    // empty tag lets the reason through, so "flooding" appears as it was written.
    const std::vector<Case> cases = {
        {"past ban", -60000, "spam", "", true, ""},
        {"running ban with a tag", 3600000, "spam", "free text", false, "[view.chat.reasonsViolation.spam]"},
        {"running ban in free text", 3600000, "", "flooding", false, "[flooding]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so requests and toasts of the round before must go, or the
        // counts of 0 and 1 below would add up.
        client.sent.clear();
        prompts->shown.clear();
        enterWith(chatUserReply(serverNow + c.endOffsetMs, c.tag, c.reason));
        auto page = std::make_shared<CountingResponder>();
        board()->sendMessage("hello", std::nullopt, page);
        EXPECT_EQ(count("sendBoardMessage"), c.sent ? 1u : 0u);
        EXPECT_EQ(page->passed, c.sent ? 1 : 0);  // a refused send keeps the page's text
        if (c.toast.empty()) {
            EXPECT_TRUE(prompts->shown.empty());
            EXPECT_FALSE(chatUser()->myUserChatModel()->isBanned());
        } else {
            ASSERT_EQ(prompts->shown.size(), 1u);
            // A find from the back limited to position 0 is a starts-with test. What stands
            // between the title and the reason is not compared.
            EXPECT_EQ(prompts->shown[0].rfind("view.chat.banTitle [", 0), 0u) << prompts->shown[0];
            EXPECT_NE(prompts->shown[0].find(c.toast + " prompt_iconWarning"), std::string::npos)
                << prompts->shown[0];
        }
        board()->unSubscribe(7);
    }
}

TEST_F(ChatUserTest, PushesBanWarnAndUnbanTheOwnUser) {
    enterWith(chatUserReply(0, "", ""));
    // A warning changes nothing.
    chatPush(3, {{"banReasonTag", "insults"}});
    EXPECT_EQ(prompts->shown.back(),
              "view.chat.warningTitle [view.chat.reasonsViolation.insults] prompt_iconWarning");
    EXPECT_FALSE(chatUser()->myUserChatModel()->isBanned());

    // The same push code as the warning above; the banDate is what turns it into a ban. With the
    // tag empty, the reason "caps" is shown.
    chatPush(3, {{"banDate", iso(serverNow + 600000)}, {"banReasonTag", ""}, {"banReason", "caps"}});
    EXPECT_TRUE(chatUser()->myUserChatModel()->isBanned());
    EXPECT_NE(prompts->shown.back().find("[caps] prompt_iconWarning"), std::string::npos);

    // A warning during a ban leaves it running.
    chatPush(3, {{"banReason", "again"}});
    EXPECT_EQ(prompts->shown.back(), "view.chat.warningTitle [again] prompt_iconWarning");
    EXPECT_TRUE(chatUser()->myUserChatModel()->isBanned());

    chatPush(4, json::object());
    EXPECT_EQ(prompts->shown.back(), "view.chat.unbannedTitle prompt_iconInfo");
    // The count is taken after the unban toast, so an equal count after the send proves that the
    // send raised no further toast. The send also works without a responder.
    const auto toasts = prompts->shown.size();
    board()->sendMessage("hello", std::nullopt, nullptr);
    EXPECT_EQ(count("sendBoardMessage"), 1u);
    EXPECT_EQ(prompts->shown.size(), toasts);
}

TEST_F(ChatUserTest, RolesAndTheIdentityOfChatUsers) {
    // Valid codes are single values, not flags to be combined: 3, which would be 1 and 2 together,
    // is refused, as are 5, 6 and 7.
    for (std::uint32_t code = 0; code < 8; ++code) {
        EXPECT_EQ(ChatRole::isValid(code), code == 0 || code == 1 || code == 2 || code == 4) << code;
    }
    // Two chat models of one id are one user for every look-up.
    ChatUserContract record;
    record.globalUserId = "u-9";
    record.nickName = "Nine";
    auto a = getOrCreateUserChatModelByContract(users().get(), record);
    auto b = getOrCreateUserChatModelByContract(users().get(), record);
    ASSERT_TRUE(a && b);
    // The factory hands out a new chat model per call, so pointers cannot be compared to tell
    // users apart. The black list goes by global id: a is found through b's id and removed by
    // passing b.
    EXPECT_NE(a, b);
    blackList()->addUserToBlackList(a);
    EXPECT_EQ(blackList()->getUserById(b->globalUserId()), a);
    blackList()->removeUserFromBlackList(*b);
    EXPECT_TRUE(blackList()->chatBlackList().empty());
    // Without an id there is nothing to match by, so the factory returns null and callers have to
    // expect that.
    record.globalUserId = "";
    EXPECT_EQ(getOrCreateUserChatModelByContract(users().get(), record), nullptr);
}

}  // namespace
}  // namespace qx::chat::test
