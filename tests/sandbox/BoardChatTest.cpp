// The sandbox's table chat: a line the client sends comes back on the table's topic under
// the name the sandbox gave the player, as the game server sends it to everyone there.
#include <gtest/gtest.h>

#include <string>

#include "dealer/BoardChat.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

// The time is passed into every call to sent, so the timestamp can be compared as exact text, down
// to the milliseconds.
constexpr std::int64_t kNoon = 1'798'027'200'000;  // 2026-12-23T12:00:00Z

class SandboxChatTest : public ::testing::Test {
protected:
    // The chat learns who is who only by being shown the answers to other requests. Each test here
    // starts with the profile, the chat user and the table's users already seen, in that order.
    SandboxChatTest() {
        chat.answered("poker_user_provider", "getMyUserInfo",
                      {{"profile", {{"globalUserId", "u-1"}, {"nickName", "Profile name"}}}});
        chat.answered("chat_provider", "getChatUser", {{"globalUserId", "u-1"}, {"nickName", "Chatter"}});
        chat.answered("chat_provider", "getBoardUsers",
                      {{"users",
                        {{{"globalUserId", "u-1"}, {"nickName", "Chatter"}},
                         {{"globalUserId", "ana"}, {"nickName", "Ana"}}}}});
    }
    BoardChat chat;
};

TEST_F(SandboxChatTest, ALineComesBackOnItsTablesTopicFromThePlayerWithAFreshId) {
    // A null receiver counts as a line to everyone, so the body must carry no receiver key at all.
    const auto first =
        chat.sent({{"receiverGlobalId", nullptr}, {"message", "hello table (h)"}, {"boardId", 7001}}, kNoon);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->topic, "chat_board_7001");
    EXPECT_EQ(first->body.at("message"), "hello table (h)");
    EXPECT_EQ(first->body.at("kind"), 0);
    EXPECT_EQ(first->body.at("timestamp"), "2026-12-23T12:00:00.000Z");
    EXPECT_EQ(first->body.at("sender"), (json{{"globalUserId", "u-1"}, {"nickName", "Chatter"}}));
    EXPECT_FALSE(first->body.contains("receiver")) << "a line to everyone names no addressee";

    // Both lines are sent at the same instant, so an id made from the time alone would repeat. The
    // addressee's nickname comes from the getBoardUsers answer.
    const auto second = chat.sent({{"receiverGlobalId", "ana"}, {"message", "gl"}, {"boardId", 7001}}, kNoon);
    ASSERT_TRUE(second);
    EXPECT_NE(second->body.at("id"), first->body.at("id"));
    EXPECT_EQ(second->body.at("receiver"), (json{{"globalUserId", "ana"}, {"nickName", "Ana"}}));
}

TEST_F(SandboxChatTest, TheProfileNamesThePlayerUntilTheChatUserIsKnown) {
    // The fixture's chat already knows the player, so this test needs one that has seen no answer.
    BoardChat fresh;
    EXPECT_FALSE(fresh.sent({{"message", "hi"}, {"boardId", 1}}, kNoon)) << "no player known yet";
    fresh.answered("poker_user_provider", "getMyUserInfo",
                   {{"profile", {{"globalUserId", "u-1"}, {"nickName", "Profile name"}}}});
    EXPECT_EQ(fresh.sent({{"message", "hi"}, {"boardId", 1}}, kNoon)->body.at("sender").at("nickName"),
              "Profile name");
    fresh.answered("chat_provider", "getChatUser", {{"globalUserId", "u-1"}, {"nickName", "Chatter"}});
    EXPECT_EQ(fresh.sent({{"message", "hi"}, {"boardId", 1}}, kNoon)->body.at("sender").at("nickName"),
              "Chatter");
}

TEST_F(SandboxChatTest, ABodyThatIsNoLineSendsNothing) {
    // In turn: no object, an array, no board, a message that is a number, and a board id given as
    // text. A numeric string is not converted.
    for (const json& body :
         {json(nullptr), json::array(), json{{"message", "hi"}}, json{{"message", 5}, {"boardId", 7001}},
          json{{"message", "hi"}, {"boardId", "7001"}}}) {
        EXPECT_FALSE(chat.sent(body, kNoon)) << body.dump();
    }
    // An unknown addressee still gets the line, under the id the client named.
    const auto line = chat.sent({{"receiverGlobalId", "ghost"}, {"message", "hi"}, {"boardId", 7001}}, kNoon);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->body.at("receiver").at("globalUserId"), "ghost");
}

}  // namespace
}  // namespace sandbox::dealer
