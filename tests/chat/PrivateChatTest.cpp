/*
 * Checks how private conversations are built from pushes, the partner list, histories and the
 * user's own sends. The fixture records the chat events and subscribes the private chat in its
 * constructor, so each test starts with the pushes already bound. Tests then play the server, and
 * compare topic ids, message ids and recorded events in order, since the place of a topic or
 * message is part of what is promised. Requests are retried by the code under test; the tests only
 * supply the errors, late answers and malformed replies.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/errors/Error.h"
#include "table/scene/seat/SeatNeighbours.h"

namespace qx::chat::test {
namespace {

using nlohmann::json;

class PrivateChatTest : public ChatFixture {
public:
    PrivateChatTest() {
        record({ChatEvent::ON_NEW_PRIVATE_MESSAGE, ChatEvent::SET_PRIVATE_MESSAGES_COMPLETE,
                ChatEvent::ON_PRIVATE_USER_ACTIVITY});
        privateChat()->subscribe();
    }
    // Ids in the order the model keeps them, the front topic first. A topic's id is its partner's
    // global id, which is why the tests compare with "p1" and the like.
    std::vector<std::string> topics() {
        std::vector<std::string> ids;
        for (const auto& t : privateChat()->topics()) {
            ids.push_back(t->id());
        }
        return ids;
    }
    // An empty result means either a topic without messages or no topic at all; a test that cares
    // which must look at the topics too.
    std::vector<std::string> messagesOf(const std::string& partner) {
        std::vector<std::string> ids;
        if (const auto topic = privateChat()->getTopicByReceiverGlobalId(partner)) {
            for (const auto& m : topic->messages()) {
                ids.push_back(m->id());
            }
        }
        return ids;
    }
    // A contract with nothing but the id is enough, as the black list matches by global id.
    void blackListed(const std::string& id) {
        ChatUserContract c;
        c.globalUserId = id;
        blackList()->addUserToBlackList(getOrCreateUserChatModelByContract(users().get(), c));
    }
    // Starts any mapped command that needs no arguments. The outcome is emptied first, so a false
    // seen later belongs to this run and not to the one before.
    template <class C>
    void run() {
        outcome.reset();
        direct.map<C>()
            .withCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
    }
    std::optional<bool> outcome;
};

TEST_F(PrivateChatTest, SubscribingBindsTheTopicAndTheTwoPushes) {
    EXPECT_EQ(client.bound, std::vector<std::string>{"chat_private"});
    // The three activities run in the order 1, 3, 2: the user is online after the first, still
    // online after 3, and offline after 2. Each push raises an event, even the one that leaves the
    // state as it was.
    chatPush(16, {{"activity", 1}, {"user", user("p1")}});
    EXPECT_TRUE(users()->getOrCreateUserBaseModel("p1")->isOnline());
    chatPush(16, {{"activity", 3}, {"user", user("p1")}});
    EXPECT_TRUE(users()->getOrCreateUserBaseModel("p1")->isOnline());
    chatPush(16, {{"activity", 2}, {"user", user("p1")}});
    EXPECT_FALSE(users()->getOrCreateUserBaseModel("p1")->isOnline());
    EXPECT_EQ(std::count(events.begin(), events.end(), "on_private_user_activity"), 3);
}

TEST_F(PrivateChatTest, PushedMessagesAreRoutedToThePartnersTopic) {
    blackListed("rude");
    // The arguments are id, sender, text and receiver. The partner is whichever of sender and
    // receiver is not the own user, and decides the topic.
    pokerUserPush(37, message("m1", "p1", "hi", ME));
    pokerUserPush(37, message("m2", "p2", "yo", ME));
    pokerUserPush(37, message("m1", "p1", "hi", ME));   // a listed id
    pokerUserPush(37, message("m3", "rude", "x", ME));  // a black-listed sender: no topic
    // The own message comes back into the receiver's topic; a new partner goes to the front.
    pokerUserPush(37, message("m4", ME, "hello", "p3"));
    pokerUserPush(37, message("m5", ME, "later", "rude"));  // to a black-listed partner: routed
    pokerUserPush(37, message("m6", ME, "again", "p1"));    // an existing topic keeps its place
    // Traced: p1 opens a topic, p2 goes before it, then p3, then rude. The message m6 to p1 moves
    // nothing. The black list stops what rude sends, not what is sent to him.
    EXPECT_EQ(topics(), (std::vector<std::string>{"rude", "p3", "p2", "p1"}));
    // The second m1 is missing here and in the events below: a message id already in the topic is
    // dropped without a trace.
    EXPECT_EQ(messagesOf("p1"), (std::vector<std::string>{"m1", "m6"}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"on_new_private_message p1:m1", "on_new_private_message p2:m2",
                                        "on_new_private_message p3:m4", "on_new_private_message rude:m5",
                                        "on_new_private_message p1:m6"}));
    // Incoming messages become notifications, the own ones pushed back do not.
    EXPECT_EQ(notices->added, (std::vector<std::string>{"p1", "p2"}));
    // A push with an id alone, without sender, receiver or text, is logged as an error instead of
    // throwing out of the push handler.
    pokerUserPush(37, {{"id", "m7"}});
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "invalid new message data"));
}

TEST_F(PrivateChatTest, ThePartnerListAppendsNewPartnersOnlyAndRetriesAsTheRequestFails) {
    pokerUserPush(37, message("m1", "p2", "hi", ME));
    run<GetPrivateChatUsersCommand>();
    EXPECT_EQ(last("getPrivateUsers")->request->timeOutSeconds(), 5);
    // The topic of p2 exists already and keeps its place at the front, the own user is passed
    // over, and p1 and p3 are appended in the order of the reply. This differs from a pushed
    // message, which puts a new partner first.
    answer("getPrivateUsers", {{"users", json::array({user("p1"), user(ME), user("p2"), user("p3")})}});
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(topics(), (std::vector<std::string>{"p2", "p1", "p3"}));

    // Time-outs: three attempts in all.
    client.sent.clear();
    run<GetPrivateChatUsersCommand>();
    // Each step is 1 ms longer than the 5-second time-out, so it fails the pending attempt and
    // lets the next one go out. The third ends the command.
    for (int i = 0; i < 3; ++i) {
        runtime.advance(5001);
    }
    EXPECT_EQ(count("getPrivateUsers"), 3u);
    EXPECT_EQ(outcome, false);
    // A connection error ends it at once.
    client.sent.clear();
    run<GetPrivateChatUsersCommand>();
    chatProvider->disconnect();
    EXPECT_EQ(count("getPrivateUsers"), 1u);
    EXPECT_EQ(outcome, false);
}

TEST_F(PrivateChatTest, TopicsAreMadeForOthersOnlyAndLogoutForgetsThemAll) {
    const auto p9 = users()->getOrCreateUserBaseModel("p9");
    const auto topic = privateChat()->createNewTopic(*p9);
    ASSERT_TRUE(topic);
    // Creating is not a look-up: a second topic for the same partner throws, and so does one with
    // the own user. Callers look for an existing topic first.
    EXPECT_THROW(privateChat()->createNewTopic(*p9), Error);
    EXPECT_THROW(privateChat()->createNewTopic(*me()), Error);
    privateChat()->removeAllTopics();
    EXPECT_TRUE(privateChat()->topics().empty());
    EXPECT_EQ(privateChat()->getTopicByReceiverGlobalId("p9"), nullptr);
}

TEST_F(PrivateChatTest, ASendIsCheckedThenTheReplyDecidesMarketOrAnalytics) {
    const auto topic = privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p1"));
    auto page = std::make_shared<CountingResponder>();
    // The text is trimmed before it is checked, so blanks and line breaks alone count as empty: no
    // request goes out and the responder is not told.
    privateChat()->sendPrivateMessage(" \n ", *topic->user(), page);
    EXPECT_EQ(page->passed, 0);
    EXPECT_TRUE(client.sent.empty());
    EXPECT_THROW(privateChat()->sendPrivateMessage("me", UserChatModel(me()), page), Error);

    struct Case {
        json reply;
        std::vector<int> exchanges;
        std::vector<std::string> analytics;
    };
    // Only an explicit false leads to the market. True and a reply without the field both count as
    // a paid message and go to analytics.
    const std::vector<Case> cases = {
        {{{"isComplete", false}}, {5}, {}},
        {{{"isComplete", true}}, {}, {"private_chat_send_pay"}},
        {json::object({{"other", 1}}), {}, {"private_chat_send_pay"}},
    };
    for (const auto& c : cases) {
        market->exchanges.clear();
        analytics->events.clear();
        privateChat()->sendPrivateMessage("  word  ", *topic->user(), page);
        ASSERT_NE(last("sendPrivateMessage"), nullptr);
        EXPECT_EQ(last("sendPrivateMessage")->body, (json{{"message", "word"}, {"receiverGlobalId", "p1"}}));
        EXPECT_EQ(last("sendPrivateMessage")->request->timeOutSeconds(), 5);
        answer("sendPrivateMessage", c.reply);
        EXPECT_EQ(market->exchanges, c.exchanges) << c.reply.dump();
        EXPECT_EQ(analytics->events, c.analytics) << c.reply.dump();
    }
    // One pass for each of the three sends that went out, whatever the reply said. The blank text
    // and the send to oneself added none.
    EXPECT_EQ(page->passed, 3);
}

TEST_F(PrivateChatTest, AHistoryFillsTheTopicOnceAfterTwoTimeOutsAndKeepsMessagesPushedMeanwhile) {
    const auto topic = privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p1"));
    // The request starts from the event, as a view would ask for it, with the topic itself as the
    // payload.
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::GET_PRIVATE_MESSAGE_HISTORY, topic);
    EXPECT_EQ(last("getPrivateMessageHistory")->body, (json{{"receiverGlobalId", "p1"}}));
    runtime.advance(5001);
    runtime.advance(5001);
    // Arrives while the third attempt is still waiting. Its own event is cleared on the next line,
    // so that the list below holds the completion alone.
    pokerUserPush(37, message("new", "p1", "meanwhile", ME));
    events.clear();
    answer("getPrivateMessageHistory",
           {{"messages", json::array({message("h1", "p1"), message("h2", ME, "x", "p1")})}});
    EXPECT_EQ(count("getPrivateMessageHistory"), 3u);
    // The history goes in front of what was pushed during the wait: h1, h2, then new. The single
    // event already carries the merged list.
    EXPECT_EQ(events, std::vector<std::string>{"get_private_message_history_complete p1:h1,h2,new,"});
    EXPECT_EQ(messagesOf("p1"), (std::vector<std::string>{"h1", "h2", "new"}));
}

TEST_F(PrivateChatTest, AHistoryThatFailsThreeTimesEndsTheWaitAndMayBeAskedAgain) {
    const auto topic = privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p1"));
    // The flag is raised by hand to stand for a load under way; the point is that the last failure
    // lowers it again, since otherwise the topic would stay in its waiting state.
    topic->setIsMessageLoadExecute(true);
    pokerUserPush(37, message("held", "p1", "x", ME));
    events.clear();
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::GET_PRIVATE_MESSAGE_HISTORY, topic);
    // Three different failures use up the three attempts: an error reply, a time-out, and an
    // object without messages. The completion event still comes and brings the message pushed
    // before.
    answerError("getPrivateMessageHistory");
    runtime.advance(5001);
    answer("getPrivateMessageHistory", json::object({{"x", 1}}));
    EXPECT_EQ(count("getPrivateMessageHistory"), 3u);
    EXPECT_FALSE(topic->isMessageLoadExecute());
    EXPECT_EQ(events, std::vector<std::string>{"get_private_message_history_complete p1:held,"});
}

TEST_F(PrivateChatTest, TheHistoryOfABlackListedPartnerIsEmpty) {
    const auto topic = privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p1"));
    // Listed after the topic was made, so the topic itself stays and the filter works on the
    // loaded messages. The completion event is raised even with nothing to show: no id follows the
    // colon.
    blackListed("p1");
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::GET_PRIVATE_MESSAGE_HISTORY, topic);
    answer("getPrivateMessageHistory", {{"messages", json::array({message("h1", "p1")})}});
    EXPECT_TRUE(messagesOf("p1").empty());
    EXPECT_EQ(events, std::vector<std::string>{"get_private_message_history_complete p1:"});
}

TEST_F(PrivateChatTest, OpeningAConversationPutsANewTopicFirstAndPicksTheInformer) {
    privateChat()->createNewTopic(*users()->getOrCreateUserBaseModel("p1"));
    const auto p2 = users()->getOrCreateUserBaseModel("p2");
    // A partner without a topic gets one at the front, so p2 stands before p1. Opening p1
    // afterwards finds his topic and leaves the order alone.
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::OPEN_PRIVATE_CHAT_POPUP, OpenPrivateChatData{p2});
    EXPECT_EQ(topics(), (std::vector<std::string>{"p2", "p1"}));
    informer->atTable = true;
    // The seat menu's data names the user through the table's view of him.
    bus->dispatchEventWith(ChatEvent::OPEN_PRIVATE_CHAT_POPUP,
                           table::scene::PrivateChatData{users()->getOrCreateUserBaseModel("p1")});
    // Opening a conversation with oneself is ignored rather than thrown: neither the informer nor
    // the topics change.
    bus->dispatchEventClassWith<ChatEvent>(ChatEvent::OPEN_PRIVATE_CHAT_POPUP, OpenPrivateChatData{me()});
    EXPECT_EQ(informer->opened, (std::vector<std::string>{"p2 in lobby", "p1 at table"}));
    EXPECT_EQ(topics(), (std::vector<std::string>{"p2", "p1"}));
}

}  // namespace
}  // namespace qx::chat::test
