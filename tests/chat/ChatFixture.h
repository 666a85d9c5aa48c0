/*
 * Runs the chat services and both providers against a client that records requests and sends
 * nothing. The constructor maps recording doubles into the injector, then the chat services and
 * commands, and sets the own user and the server time. A test calls a service, finds the request
 * with last() or count(), and replies with answer(), which goes through the provider's real
 * message handling. Pushes take the same way in, and raised chat events are kept as text once
 * record() has named their types.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chat/ChatNeighbours.h"
#include "chat/model/ChatEvent.h"
#include "chat/model/ChatUserRecords.h"
#include "chat/model/PrivateChatEventData.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/ChatConfig.h"
#include "chat/service/GetBanReasonsCommand.h"
#include "chat/service/GetChatUserCommand.h"
#include "chat/service/GetPrivateChatUsersCommand.h"
#include "chat/service/GetUserBlackListCommand.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/IPrivateChatService.h"
#include "core/time/TimeUtil.h"
#include "device/Analytics.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "server/FakeProviderClient.h"
#include "server/providers/ChatProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingPrompts.h"
#include "users/UsersFixture.h"
#include "users/neighbours/Neighbours.h"

namespace qx::chat::test {

// The broker client of the tests: keeps each request with its method and body as it
// leaves, and the topics bound and unbound.
class RecordingClient final : public server::IProviderClient {
public:
    struct Sent {
        // Taken from the method_name header; empty when the request has no headers.
        std::string method;
        nlohmann::json body;
        // Kept alive so that a test can still reply to the request or read its time-out later.
        std::shared_ptr<server::IRequest> request;
    };

    void send(const std::shared_ptr<server::IRequest>& request) override {
        sent.push_back({request->headers() ? request->headers()->getText("method_name") : std::string(),
                        request->message(), request});
    }
    void subscribe(const std::shared_ptr<server::ISubscribe>& s) override {
        bound.push_back(s->destination());
    }
    void unSubscribe(const std::shared_ptr<server::IUnSubscribe>& u) override {
        unbound.push_back(u->destination());
    }
    void close() override {}
    // Reported as connected from the start, so no test has to open a connection first.
    bool isConnected() const override { return true; }
    server::SendHeaders sendHeaders() const override { return {}; }

    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const auto& s : sent) {
            out.push_back(s.method);
        }
        return out;
    }

    std::vector<Sent> sent;
    std::vector<std::string> bound;
    std::vector<std::string> unbound;
};

class RecordingMarket final : public IMarketView {
public:
    void showExchange(int currency) override { exchanges.push_back(currency); }
    std::vector<int> exchanges;
};

class RecordingInformer final : public IChatInformer {
public:
    // The test sets atTable to choose which answer the chat gets.
    bool hasTableGame() const override { return atTable; }
    void openPrivateChat(const std::string& topicId, bool table) override {
        opened.push_back(topicId + (table ? " at table" : " in lobby"));
    }
    bool atTable = false;
    std::vector<std::string> opened;
};

class RecordingNotices final : public IPrivateMessageNotices {
public:
    void addPrivateMessage(const std::shared_ptr<UserBaseModel>& user) override {
        added.push_back(user->globalUserId());
    }
    std::vector<std::string> added;
};

// A page that sends: counts the passed checks and keeps what came back from failed sends.
class CountingResponder final : public ISendMessageResponder {
public:
    void messageSendSuccess() override { ++passed; }
    void messageSendFailed(const std::string& message,
                           const std::optional<UserBasicContract>& receiver) override {
        // Both lists grow together, so index i of each belongs to the same failed send. No
        // receiver, or one without an id, gives an empty text.
        failed.push_back(message);
        failedTo.push_back(receiver ? receiver->globalUserId.value_or("") : "");
    }
    int passed = 0;
    std::vector<std::string> failed;
    std::vector<std::string> failedTo;
};

// The chat's services as the shell maps them, over the real chat and poker-user
// providers whose requests stop at a recording client; the test answers as the server.
class ChatFixture : public users::test::UsersFixture, public ::testing::Test {
public:
    static constexpr const char* ME = "me-1";

    // One client serves both providers, so sent holds the requests of both in the order they left.
    RecordingClient client;
    std::shared_ptr<server::ChatProvider> chatProvider = std::make_shared<server::ChatProvider>(runtime);
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime);
    std::shared_ptr<testing::RecordingPrompts> prompts = std::make_shared<testing::RecordingPrompts>();
    std::shared_ptr<testing::KeyTexts> texts = std::make_shared<testing::KeyTexts>();
    std::shared_ptr<RecordingMarket> market = std::make_shared<RecordingMarket>();
    std::shared_ptr<RecordingInformer> informer = std::make_shared<RecordingInformer>();
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<testing::RecordingAnalytics> analytics = std::make_shared<testing::RecordingAnalytics>();
    // Declared ahead of commands and direct, which both take it on construction; members are
    // initialised in declaration order.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    // Chat events raised, by type, with the ids or texts they carry.
    std::vector<std::string> events;

    ChatFixture() {
        chatProvider->setProviderClientFactory([this] { return &client; });
        pokerUser->setProviderClientFactory([this] { return &client; });
        injector.map<server::IChatProvider>().toValue(chatProvider);
        injector.map<server::IPokerUserProvider>().toValue(pokerUser);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<IMarketView>().toValue(market);
        injector.map<IChatInformer>().toValue(informer);
        injector.map<IPrivateMessageNotices>().toValue(notices);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        // The map is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; a normal one would try to delete a member.
        injector.map<inject::DirectCommandMap>().toValue(
            std::shared_ptr<inject::DirectCommandMap>(&direct, [](auto*) {}));
        mapChatServices(injector);
        mapChatCommands(commands);
        UserBasicContract own;
        own.globalUserId = ME;
        own.nickName = "Me";
        me()->profile().setBasicModel(&own);
        // serverNow has its value by now, since member initialisers run before the constructor
        // body. Changing it later in a test does not move the clock.
        clock->setServerUTCDateTime(serverNow);
        runtime.advance(1);
    }

    std::shared_ptr<IChatUserService> chatUser() { return injector.getInstance<IChatUserService>(); }
    std::shared_ptr<IChatBlackListService> blackList() {
        return injector.getInstance<IChatBlackListService>();
    }
    std::shared_ptr<BoardChatService> board() { return injector.getInstance<BoardChatService>(); }
    std::shared_ptr<BoardChatUsersService> boardUsers() {
        return injector.getInstance<BoardChatUsersService>();
    }
    std::shared_ptr<IPrivateChatService> privateChat() { return injector.getInstance<IPrivateChatService>(); }

    // Records these chat events: the type, then what each carries.
    void record(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            // A type that was not named here leaves no trace in events, so a test that expects
            // silence has to record the type first.
            bus->addEventListener(type, [this](events::Event& e) { events.push_back(describe(e)); });
        }
    }
    // Turns an event into one line by trying the known kinds of data in turn; data of another kind
    // leaves the type alone. A message list gives the type followed by " a1 a2", a private message
    // " topic:id", and a finished history " topic:id1,id2," with a comma after each id.
    static std::string describe(const events::Event& e) {
        std::string out = e.type();
        if (const auto* m = dataOf<ChatMessagePtr>(e)) {
            out += " " + (*m)->id();
        } else if (const auto* list = dataOf<ChatMessageList>(e)) {
            for (const auto& item : *list) {
                out += " " + item->id();
            }
        } else if (const auto* u = dataOf<UserChatModelPtr>(e)) {
            out += " " + (*u)->globalUserId();
        } else if (const auto* p = dataOf<PrivateMessageData>(e)) {
            out += " " + p->topic->id() + ":" + p->message->id();
        } else if (const auto* h = dataOf<PrivateMessagesCompleteData>(e)) {
            out += " " + h->topic->id() + ":";
            for (const auto& item : h->messages) {
                out += item->id() + ",";
            }
        }
        return out;
    }

    // The last request of a method, or none.
    const RecordingClient::Sent* last(const std::string& method) const {
        // Searches from the end, so after a retry the newest attempt is found. The result points
        // into client.sent and becomes invalid when another request is sent or the list is
        // cleared.
        for (auto it = client.sent.rbegin(); it != client.sent.rend(); ++it) {
            if (it->method == method) {
                return &*it;
            }
        }
        return nullptr;
    }
    // Each attempt is a request of its own, so retries are counted too. Clearing client.sent
    // restarts the count.
    std::size_t count(const std::string& method) const {
        std::size_t n = 0;
        for (const auto& s : client.sent) {
            n += s.method == method ? 1 : 0;
        }
        return n;
    }
    // Answers the last request of a method as the server would.
    void answer(const std::string& method, const nlohmann::json& body,
                std::optional<std::string> status = "ok") {
        const auto* sent = last(method);
        // A failed assert leaves only this helper, not the test that called it, so further
        // failures may follow from the missing reply.
        ASSERT_NE(sent, nullptr) << method;
        // The request's destination picks the provider; whatever is not for the chat provider goes
        // to the poker-user provider.
        server::Provider& provider = sent->request->destination() == "chat_provider"
                                         ? static_cast<server::Provider&>(*chatProvider)
                                         : static_cast<server::Provider&>(*pokerUser);
        // The reply may make a command send its next attempt from inside onMessage(), which can
        // move the elements of client.sent. The request is therefore read before the call, and the
        // pointer must not be used after it.
        provider.onMessage(server::testing::replyTo(*sent->request, std::move(status)), body.dump(),
                           std::nullopt);
    }
    void answerError(const std::string& method) { answer(method, {{"error", "bad"}}, "error"); }
    void chatPush(int key, const nlohmann::json& body, std::optional<std::string> topic = std::nullopt) {
        // The topic is given only for pushes that belong to a bound topic, such as a table's
        // messages; user activity comes without one.
        chatProvider->onMessage(server::testing::push(key), body.dump(), topic);
    }
    void pokerUserPush(int key, const nlohmann::json& body) {
        pokerUser->onMessage(server::testing::push(key), body.dump(), std::nullopt);
    }

    static nlohmann::json user(const std::string& id, const std::string& nick = {}, int role = 0) {
        // Without a nickname the id takes its place, so user("a") has "a" for both.
        return {{"globalUserId", id}, {"nickName", nick.empty() ? id : nick}, {"role", role}};
    }
    static nlohmann::json message(const std::string& id, const std::string& from,
                                  const std::string& text = "hi",
                                  std::optional<std::string> to = std::nullopt) {
        // The fixed timestamp lies two hours before serverNow. The receiver field is left out
        // altogether, not set to null, unless one is given.
        nlohmann::json m = {{"id", id},
                            {"kind", 0},
                            {"message", text},
                            {"timestamp", "2026-12-28T10:00:00Z"},
                            {"sender", user(from)}};
        if (to) {
            m["receiver"] = user(*to);
        }
        return m;
    }
    // Takes milliseconds on the same scale as serverNow, so a test can write a time relative to
    // it: serverNow - 7200000 is the moment that message() uses.
    static std::string iso(double ms) {
        return TimeUtil::formatBasicDateTimeIntoISO8601(dateFromMilliseconds(ms));
    }

    // 2026-12-28T12:00:00Z.
    double serverNow = 1798459200000.0;
};

}  // namespace qx::chat::test
