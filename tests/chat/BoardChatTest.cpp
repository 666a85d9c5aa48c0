/*
 * Follows a table's chat from entering to leaving: the message list, sending, moderation, the cap
 * on kept lines and the list of users at the table. The fixtures push messages and user activity
 * as the server would, then compare the listed ids, the recorded events and the requests that went
 * out. BoardChatTest subscribes to table 7 in its constructor, so each of its tests starts with
 * one history request already sent and still unanswered. TopicMessages, the list underneath, is
 * also tested alone, without services or a server.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

class BoardChatTest : public ChatFixture {
public:
    // The events are recorded before subscribing, so that nothing raised while entering the table
    // is missed.
    BoardChatTest() {
        record({ChatEvent::ON_NEW_MESSAGE, ChatEvent::ON_DELETE_MESSAGES,
                ChatEvent::ON_MODERATOR_DELETE_MESSAGE});
        board()->subscribe(7);
    }
    // Pushes under the topic that subscribe(7) bound; key 2 is the one these tests use for a new
    // table message.
    void pushMessage(const json& body) { chatPush(2, body, "chat_board_7"); }
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const auto& m : injector.getInstance<BoardChatService>()->messages()) {
            // A star marks a deleted message, so one comparison checks order and deletion
            // together: "m2*" is m2, still in the list but deleted.
            ids.push_back(m->id() + (m->isDeleted() ? "*" : ""));
        }
        return ids;
    }
};

TEST_F(BoardChatTest, EnteringAsksTheLastMessagesAndBindsTheTopicLeavingUndoesItWithoutEvents) {
    EXPECT_EQ(client.methods(), std::vector<std::string>{"getBoardLastMessages"});
    EXPECT_EQ(client.sent[0].body, (json{{"boardId", 7}, {"lastMessageId", 0}}));
    EXPECT_EQ(client.bound, std::vector<std::string>{"chat_board_7"});
    // Arrives while the history request is still open, so the later reply has to merge with a list
    // that is not empty.
    pushMessage(message("m2", "u-2"));
    // The earlier messages go first, checked as pushes are, and mark nothing unread.
    answer(
        "getBoardLastMessages",
        {{"messages", json::array({message("m1", "u-1"), message("m2", "u-2"), message("mx", "nobody")})}});
    // m2 is already listed and is skipped from the reply; m1 and mx keep their order and go in
    // front of it.
    EXPECT_EQ(listed(), (std::vector<std::string>{"m1", "mx", "m2"}));
    EXPECT_EQ(events, std::vector<std::string>{"on_new_message m2"});

    board()->unSubscribe(7);
    EXPECT_EQ(client.methods().back(), "leaveBoard");
    EXPECT_EQ(client.sent.back().body, (json{{"boardId", 7}}));
    EXPECT_EQ(client.unbound, std::vector<std::string>{"chat_board_7"});
    EXPECT_TRUE(listed().empty());
    // Still the one event from m2: emptying the list on leaving raises no delete event.
    EXPECT_EQ(events.size(), 1u);
    // The handlers are gone with the table.
    pushMessage(message("m3", "u-2"));
    EXPECT_TRUE(listed().empty());
}

TEST_F(BoardChatTest, PushedMessagesAreCheckedBeforeTheyAreListed) {
    // Only the id is filled in, which is enough for the check on the sender.
    blackList()->setUserBlackList(ChatUsersVectorContract{std::vector<ChatUserContract>{[] {
        ChatUserContract c;
        c.globalUserId = "rude";
        return c;
    }()}});
    pushMessage(message("m1", "u-1"));
    pushMessage(message("m1", "u-1", "again"));  // a listed id
    pushMessage(message("m2", "rude"));          // a black-listed sender
    // A message without a sender is not listed, as there is nobody to check against the black
    // list.
    pushMessage({{"id", "m3"}, {"message", "no sender"}});
    // A numeric id is accepted and kept as text, so it is listed and announced as "4".
    pushMessage({{"id", 4}, {"message", "numeric id"}, {"sender", user("u-1")}});
    EXPECT_EQ(listed(), (std::vector<std::string>{"m1", "4"}));
    EXPECT_EQ(events, (std::vector<std::string>{"on_new_message m1", "on_new_message 4"}));
}

TEST_F(BoardChatTest, BlackListingTakesTheSendersMessagesAwayInOneAnnouncement) {
    for (const auto& [id, from] : std::vector<std::pair<std::string, std::string>>{
             {"a1", "u-a"}, {"b1", "u-b"}, {"a2", "u-a"}, {"a3", "u-a"}, {"b2", "u-b"}}) {
        pushMessage(message(id, from));
    }
    // Drops the five new-message events, leaving only what the black-listing raises.
    events.clear();
    ChatUserContract a;
    a.globalUserId = "u-a";
    blackList()->addUserToBlackList(getOrCreateUserChatModelByContract(users().get(), a));
    // The three messages of u-a go in one event, in list order, although those of u-b stood
    // between them.
    EXPECT_EQ(events, std::vector<std::string>{"on_delete_messages a1 a2 a3"});
    EXPECT_EQ(listed(), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(last("addUserToBlackList")->body, (json{{"targetUserId", "u-a"}}));
    // A user with no message raises nothing.
    ChatUserContract c;
    c.globalUserId = "u-c";
    blackList()->addUserToBlackList(getOrCreateUserChatModelByContract(users().get(), c));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BoardChatTest, AModeratorDeleteMarksListedMessagesEachTimeAndKeepsThemInPlace) {
    pushMessage(message("m1", "u-1"));
    pushMessage(message("m2", "u-2"));
    events.clear();
    // zz is not listed and is passed over without an event, while m2 in the same push is still
    // marked.
    chatPush(9, {{"messages", json::array({"m2", "zz"})}});
    // m2 is marked already, but the event is raised again; a listener must cope with repeats.
    chatPush(9, {{"messages", json::array({"m2"})}});
    chatPush(9, json::object());
    EXPECT_EQ(events,
              (std::vector<std::string>{"on_moderator_delete_message m2", "on_moderator_delete_message m2"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"m1", "m2*"}));
    // The message keeps its place at index 1 and only its text is replaced by the moderator
    // notice.
    EXPECT_EQ(board()->messages()[1]->message(), "view.chat.removedByModerator");
}

TEST_F(BoardChatTest, ASendIsTrimmedRefusedWhenBlankAndToastedWhenItFails) {
    struct Case {
        std::string text;
        // Empty when nothing may be sent; otherwise the trimmed text expected in the request.
        std::optional<std::string> sent;
    };
    const std::vector<Case> cases = {
        {" \t\n \r\n", std::nullopt}, {"", std::nullopt}, {"  hi :) \n", "hi :)"}};
    for (const auto& c : cases) {
        // Without this, the request made on entering the table would break the check that a blank
        // text sends nothing.
        client.sent.clear();
        auto page = std::make_shared<CountingResponder>();
        board()->sendMessage(c.text, std::nullopt, page);
        // The page hears of the passed check before the server has answered, so this means
        // accepted for sending and not delivered.
        EXPECT_EQ(page->passed, c.sent ? 1 : 0) << c.text;
        if (c.sent) {
            ASSERT_NE(last("sendBoardMessage"), nullptr);
            EXPECT_EQ(last("sendBoardMessage")->body,
                      (json{{"receiverGlobalId", nullptr}, {"message", *c.sent}, {"boardId", 7}}));
            answer("sendBoardMessage", json::object());
        } else {
            EXPECT_TRUE(client.sent.empty()) << c.text;
        }
    }
    EXPECT_TRUE(prompts->shown.empty());

    UserBasicContract to;
    to.globalUserId = "u-5";
    board()->sendMessage("psst", to, nullptr);
    EXPECT_EQ(last("sendBoardMessage")->body["receiverGlobalId"], "u-5");
    EXPECT_EQ(last("sendBoardMessage")->request->timeOutSeconds(), 10);
    // Any reply is success; a time-out over 10 s is toasted once.
    answer("sendBoardMessage", json::object());
    board()->sendMessage("late", std::nullopt, nullptr);
    // One millisecond past the 10-second time-out. The next send comes after it, so answerError()
    // finds "refused" as the last request.
    runtime.advance(10001);
    board()->sendMessage("refused", std::nullopt, nullptr);
    answerError("sendBoardMessage");
    EXPECT_EQ(prompts->shown, (std::vector<std::string>{"view.chat.promptSendError prompt_iconError",
                                                        "view.chat.promptSendError prompt_iconError"}));
    // The requests since the last clear are "hi :)", "psst", "late" and "refused". Four means that
    // neither failed send was repeated.
    EXPECT_EQ(count("sendBoardMessage"), 4u);
}

TEST_F(BoardChatTest, AFailedSendGivesThePageBackItsTextAndAddresseeOnceAndAPassedOneNothing) {
    UserBasicContract to;
    to.globalUserId = "u-5";
    const auto page = std::make_shared<CountingResponder>();
    board()->sendMessage(" gone ", std::nullopt, page);
    // Answered before the clock moves, so that only "late" runs into the time-out below.
    answer("sendBoardMessage", json::object());
    board()->sendMessage("late", to, page);
    runtime.advance(10001);
    board()->sendMessage("refused", std::nullopt, page);
    answerError("sendBoardMessage");
    // All three texts passed the checks, including the two that failed later; passing and failing
    // are counted apart.
    EXPECT_EQ(page->passed, 3);
    EXPECT_EQ(page->failed, (std::vector<std::string>{"late", "refused"}));
    // The entries match those of failed by position; the empty one belongs to "refused", which had
    // no addressee.
    EXPECT_EQ(page->failedTo, (std::vector<std::string>{"u-5", ""}));
}

TEST_F(BoardChatTest, AFloodKeepsTheNewestLinesInOrderAndCountsTheRestInTheLog) {
    const std::size_t limit = BoardChatModel::MESSAGE_LIMIT;
    // Goes past the limit by one logging step plus 7, so the drop count passes a second logging
    // point and then ends between two of them. With a step of 1000 that is 1007 drops, logged at 1
    // and at 1001.
    const std::size_t flood = limit + BoardChatService::DROPS_LOGGED_EVERY + 7;
    for (std::size_t i = 0; i < flood; ++i) {
        pushMessage(message("f" + std::to_string(i), "u-1"));
    }
    const auto ids = listed();
    ASSERT_EQ(ids.size(), limit);
    for (std::size_t i = 0; i < limit; ++i) {
        // The oldest line kept is number flood - limit, and the rest follow without gaps. The
        // assert stops at the first mismatch and so avoids one report per line.
        ASSERT_EQ(ids[i], "f" + std::to_string(flood - limit + i)) << i;
    }
    EXPECT_EQ(events.size(), flood) << "every line was announced as it came";
    EXPECT_EQ(board()->model().topic().getMessageById("f0"), nullptr);
    EXPECT_NE(board()->model().topic().getMessageById("f" + std::to_string(flood - 1)), nullptr);
    // A listed id still counts as listed, and a moderator still finds the newest.
    pushMessage(message("f" + std::to_string(flood - 1), "u-1", "again"));
    EXPECT_EQ(listed().size(), limit);
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "table 7: 1 oldest lines dropped"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "table 7: 1001 oldest lines dropped"));
    board()->unSubscribe(7);
    // Leaving the table logs the full total. The repeated id above must not add to it, so the
    // number is exactly flood - limit.
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn,
                              "table 7: " + std::to_string(flood - limit) + " oldest lines dropped"));
}

// The list's lookups stay right through every change of the list.
TEST(TopicMessagesTest, LookupsFollowSetsRemovalsAndASendersDeletion) {
    const auto make = [](const std::string& id, const std::string& from) {
        ChatMessageContract record;
        record.id = id;
        record.sender = UserBasicContract{};
        record.sender->globalUserId = from;
        return std::make_shared<ChatMessageModel>(record);
    };
    TopicMessages topic;
    // a and twin share an id but differ in sender and object, which tells apart lookup by id and
    // removal by object.
    const auto a = make("a", "u-1"), twin = make("a", "u-2"), b = make("b", "u-2"), c = make("c", "u-1");
    topic.setMessages({a, twin, b});
    EXPECT_EQ(topic.getMessageById("a"), a) << "the first of an id";
    topic.removeMessage(a);
    EXPECT_EQ(topic.getMessageById("a"), twin) << "the next of that id takes its place";
    topic.addNewMessage(c);
    // Takes out twin and b, both from u-2, and must clear their ids from the lookup too; c from
    // u-1 stays.
    topic.deleteMessagesBySender("u-2");
    EXPECT_EQ(topic.getMessageById("a"), nullptr);
    EXPECT_EQ(topic.getMessageById("b"), nullptr);
    EXPECT_EQ(topic.getMessageById("c"), c);
    // Adding a listed id throws, whereas setMessages() above accepted two messages with the same
    // id.
    EXPECT_THROW(topic.addNewMessage(make("c", "u-3")), Error);
    topic.clearAllMessages();
    EXPECT_EQ(topic.getMessageById("c"), nullptr);
    // The same id is accepted again, which shows that clearing the list also forgot its ids.
    topic.addNewMessage(make("c", "u-3"));
    EXPECT_EQ(topic.messages().size(), 1u);

    // Earlier messages go in front, listed ids skipped, announced as one list; beyond a
    // limit the oldest of them go.
    std::vector<std::string> announced;
    // Connected only now, so the earlier setMessages() call leaves nothing in announced.
    topic.setMessagesSignal.connect([&](const TopicMessages::MessageList& list) {
        for (const auto& m : list) {
            announced.push_back(m->id());
        }
    });
    topic.setLimit(3);
    // c is listed and skipped. That leaves x, y, z in front of c, four messages for a limit of 3,
    // so x as the oldest is dropped and counted. The signal carries the whole resulting list, old
    // message included.
    topic.prependMessages({make("x", "u-1"), make("y", "u-1"), make("z", "u-1"), make("c", "u-1")});
    EXPECT_EQ(announced, (std::vector<std::string>{"y", "z", "c"}));
    EXPECT_EQ(topic.droppedCount(), 1u);
    EXPECT_EQ(topic.getMessageById("x"), nullptr);
    announced.clear();
    topic.prependMessages({make("y", "u-1")});
    EXPECT_TRUE(announced.empty()) << "nothing new, nothing announced";
}

TEST_F(BoardChatTest, AComplaintNamesTheMessageAndTheReason) {
    // No message m9 is listed here; the complaint goes out with the id and reason just as given.
    board()->claimMessage("m9", "Spam");
    EXPECT_EQ(last("claimMessage")->body, (json{{"messageId", "m9"}, {"reason", "Spam"}}));
}

class BoardUsersTest : public ChatFixture {
public:
    BoardUsersTest() { record({ChatEvent::ON_BOARD_USER_JOIN, ChatEvent::ON_BOARD_USER_LEAVE}); }
    void load(std::int32_t table, const json& users) {
        // The request has to be sent first, as the answer is matched to the last getBoardUsers
        // request.
        boardUsers()->getChatBoardUsers(table);
        answer("getBoardUsers", {{"users", users}});
    }
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const auto& u : injector.getInstance<BoardChatUsersService>()->boardChatUsers()) {
            ids.push_back(u->globalUserId());
        }
        return ids;
    }
};

TEST_F(BoardUsersTest, ALoadReplacesTheListQuietlyMarksAllOnlineAndThenActivityIsFollowed) {
    load(7, json::array({user("a"), user("b"), user("c")}));
    EXPECT_EQ(last("getBoardUsers")->body, (json{{"boardId", 7}}));
    // None of the first three users is in this reply and all of them disappear without a leave
    // event; the entry with an empty id is skipped.
    load(7, json::array({user("d"), user("e", "E", 1), user(""), user("f"), user("g"), user("h")}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"d", "e", "f", "g", "h"}));
    EXPECT_TRUE(events.empty());
    for (const auto& u : boardUsers()->boardChatUsers()) {
        EXPECT_TRUE(u->isOnline()) << u->globalUserId();
    }
    EXPECT_EQ(boardUsers()->boardChatUsers()[1]->role(), 1u);

    chatPush(6, {{"activity", 1}, {"user", user("d")}});   // listed: nothing
    chatPush(6, {{"activity", 2}, {"user", user("zz")}});  // not listed: nothing
    // Activities 3 and 4 neither add nor remove. The users are chosen to show it: n is not listed
    // and could join, d is listed and could leave.
    chatPush(6, {{"activity", 3}, {"user", user("n")}});
    chatPush(6, {{"activity", 4}, {"user", user("d")}});
    EXPECT_TRUE(events.empty());
    chatPush(6, {{"activity", 1}, {"user", user("n")}});
    chatPush(6, {{"activity", 2}, {"user", user("n")}});
    EXPECT_EQ(events, (std::vector<std::string>{"on_chat_user_join n", "on_chat_user_leave n"}));
    // A push without a user is logged as an error and otherwise ignored.
    chatPush(6, {{"activity", 1}});
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "invalid contract"));

    // Leaving the table stops following and lists nobody for the next table.
    boardUsers()->removeUserBoardActivityListener();
    EXPECT_TRUE(listed().empty());
    chatPush(6, {{"activity", 1}, {"user", user("late")}});
    EXPECT_TRUE(listed().empty());
}

TEST_F(BoardUsersTest, ThreeFailedAttemptsEndTheLoadAndFollowNothing) {
    boardUsers()->getChatBoardUsers(9);
    EXPECT_EQ(last("getBoardUsers")->request->timeOutSeconds(), 5);
    answerError("getBoardUsers");
    runtime.advance(5001);
    // The third failure, after an error reply and a time-out; the load then gives up.
    answer("getBoardUsers", json::object());  // no users list
    EXPECT_EQ(count("getBoardUsers"), 3u);
    // Activity is followed only after a successful load, so this join must not put n in the list.
    chatPush(6, {{"activity", 1}, {"user", user("n")}});
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "time out, table id: 9"));
}

}  // namespace
}  // namespace qx::chat::test
