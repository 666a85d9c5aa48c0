// The server connection over the test broker and the sandbox game server.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventDataOf.h"
#include "core/logging/CapturingLogger.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionError.h"
#include "server/connection/ConnectionEvent.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/GameProvider.h"
#include "server/providers/PokerUserProvider.h"

namespace qx::server {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::connectionParameters;
using qx::testing::runLoopUntil;

// One client as the application has it: a connection service with the game and
// poker user providers, on the Qt loop.
class Session {
public:
    // Members are built in the order they are declared, not the order used here: the runtime,
    // sockets, injector and logger stand above service_ and are ready when it is constructed. The
    // listeners are attached before any connect, so no event of an attempt is missed.
    Session()
        : service_(runtime_, std::make_unique<AMQConnection>(runtime_, sockets_),
                   std::make_unique<InjectionProviderManager>(injector_)) {
        service_.setLogger(logger_);
        for (const char* type : {ConnectionEvent::CONNECTED, ConnectionEvent::CONNECTION_ERROR,
                                 ConnectionEvent::CONNECTION_TIME_OUT, ConnectionEvent::PROVIDER_NOT_FOUND,
                                 ConnectionEvent::OPERATION_ERROR}) {
            service_.addEventListener(type, [this](events::Event& e) {
                events_.push_back(e.type());
                // Added together with the type, so times_[i] is the moment at which events_[i]
                // arrived.
                times_.push_back(std::chrono::steady_clock::now());
                // Null for an event that carries other data, so notFound_ grows only with pushes
                // whose provider was unknown.
                if (const auto* missing = qx::dataOf<ProviderNotFound>(e)) {
                    notFound_.push_back(*missing);
                }
            });
        }
        // Registered under the interface type, while the test keeps the concrete provider and can
        // look at its pending requests and stored pushes.
        service_.addProvider<IGameProvider>(game);
        service_.addProvider<IPokerUserProvider>(pokerUser);
    }

    // Signs in as a new guest on each call, under a unique name. It returns the queue without
    // storing it, so a test that uses its own sandbox must put the result into queue_ itself.
    std::string lookUpReplyQueue(const std::string& url = qx::testing::sharedSandbox().lookupUrl) {
        return qx::testing::lookUpGuestQueue(runtime_, qx::testing::uniqueName("srv"), url);
    }

    // Leaves queue_ untouched. seenRequests and direct pushes read that field, so it has to be set
    // separately when this overload is used.
    bool connect(const amqp::ConnectionParameters& parameters, const std::string& queue) {
        return qx::testing::connectService(service_, parameters, queue);
    }
    // The usual way in, over the shared broker and sandbox. An empty queue name means that the
    // lookup failed, and then no connection is tried.
    bool connect() {
        queue_ = lookUpReplyQueue();
        return !queue_.empty() && connect(connectionParameters(qx::testing::sharedBroker()), queue_);
    }

    std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), type));
    }
    // The sandbox's view of the requests of this client, by correlation id, in arrival order.
    std::vector<json> seenRequests() const { return qx::testing::requestsFrom(queue_); }
    // Asks the sandbox over HTTP to publish a push. Status 202 says only that the order was
    // accepted, so callers still have to run the loop until the push arrives.
    void pushToClient(const std::string& providerName, int key, const json& body,
                      const std::optional<std::string>& topic = std::nullopt) {
        json push{{"providerName", providerName}, {"methodName", key}};
        // A string goes out as raw text, which lets a test send a body that isn't JSON; other
        // values are sent as JSON.
        if (body.is_string()) {
            push["bodyText"] = body;
        } else {
            push["body"] = body;
        }
        // A push is addressed either to a topic, reaching whoever is bound to it, or straight to
        // this client's queue, never to both.
        if (topic) {
            push["topic"] = *topic;
        } else {
            push["replyQueue"] = queue_;
        }
        EXPECT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, push.dump()), 202);
    }
    // Runs the loop for the full time, as the condition is never true. Tests call it before
    // claiming that nothing more arrives, because without it a late event would go unseen.
    void settle(std::chrono::milliseconds time = 200ms) {
        runLoopUntil([] { return false; }, time);
    }

    // Keep these above service_: its constructor takes them, and the reverse order of destruction
    // lets them outlive it.
    runtime::QtRuntime runtime_;
    net::QtTcpSocketFactory sockets_;
    inject::Injector injector_;
    std::shared_ptr<logging::CapturingLogger> logger_ = std::make_shared<logging::CapturingLogger>();
    ConnectionService service_;
    // Declared below service_, so the providers don't exist yet while it is constructed; they are
    // added in the constructor's body.
    std::shared_ptr<GameProvider> game = std::make_shared<GameProvider>(runtime_);
    std::shared_ptr<PokerUserProvider> pokerUser = std::make_shared<PokerUserProvider>(runtime_);
    std::vector<std::string> events_;
    std::vector<std::chrono::steady_clock::time_point> times_;  // of each event
    std::vector<ProviderNotFound> notFound_;
    // Empty until connect() or the test fills it. Both the filter on seen requests and the direct
    // pushes depend on it.
    std::string queue_;
};

// What one request ended with.
struct Outcome {
    std::vector<Result> results;
    std::vector<int> errors;
    int timeOuts = 0;
    // 1 means that the request ended exactly once, 0 that it is still open, and 2 that it was
    // reported twice, for example by an error and then a time-out.
    std::size_t total() const { return results.size() + errors.size() + static_cast<std::size_t>(timeOuts); }
    // The handlers keep a pointer to this Outcome, so it must neither move nor die while the
    // request can still end; that is why the tests size their vectors up front. The builder passed
    // in is handed on by reference, so either execute it in the same statement or move it into a
    // variable of its own.
    RequestBuilder&& on(RequestBuilder&& builder) {
        return std::move(builder)
            .addResultHandler([this](const Result& r) { results.push_back(r); })
            .addErrorHandler([this](const OperationError& e) { errors.push_back(e.errorID()); })
            .addTimeOutHandler([this] { ++timeOuts; });
    }
};

// Holds nothing but the shared Qt application; each test makes its own Session, so connections and
// recorded events are not carried over.
class ServerConnection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_F(ServerConnection, RequestsWaitForTheConsumerAndGoOutInOrder) {
    Session s;
    // Slots 0 to 2 are sent from the "connected" handler, 3 is sent later, and 4 is the request
    // that is kept after its end.
    std::vector<Outcome> outcomes(5);
    std::shared_ptr<IRequest> disposed, keepAlive;
    // Sent from "connected", before the broker has confirmed the consumer.
    s.service_.addEventListener(ConnectionEvent::CONNECTED, [&](events::Event&) {
        for (int i = 0; i < 3; ++i) {
            outcomes[i].on(s.game->send("sandboxEcho", {{"n", i}})).execute();
        }
        disposed = s.game->send("sandboxEcho", {{"n", "gone"}}).execute();
        // Destroyed in the same handler, while the requests are still waiting for the consumer, so
        // it has to vanish from the waiting line without upsetting the order of the others.
        disposed->destroy();
        keepAlive =
            outcomes[4].on(s.game->send("sandboxEcho", {{"n", "kept"}})).isDisposable(false).execute();
    });
    ASSERT_TRUE(s.connect());
    // The first answer proves that the consumer works. The request after it therefore takes the
    // direct way, not the waiting line, and must still come last.
    ASSERT_TRUE(runLoopUntil([&] { return outcomes[0].total() == 1; }, 10s));
    outcomes[3].on(s.game->send("sandboxEcho", {{"n", 3}})).execute();
    ASSERT_TRUE(runLoopUntil([&] { return outcomes[3].total() == 1 && outcomes[4].total() == 1; }, 10s));
    s.settle();

    std::vector<json> bodies;
    for (const auto& line : s.seenRequests()) {
        bodies.push_back(line.at("body").at("n"));
    }
    EXPECT_EQ(bodies, (std::vector<json>{0, 1, 2, "kept", 3})) << "the destroyed one is never published";
    for (int i = 0; i < 5; ++i) {
        // Must hold before the first result is read in the next two lines.
        ASSERT_EQ(outcomes[i].results.size(), 1u) << i;
        EXPECT_EQ(outcomes[i].results[0].as<json>().at("answer"), 42);
        EXPECT_EQ(outcomes[i].results[0].as<json>().at("name"), "Ёлка");
    }
    // The request was marked as not disposable, so it can still be asked for its time after it has
    // ended. Zero is allowed, as a quick answer may take less than the unit counted.
    EXPECT_GT(keepAlive->totalTime(), -1);
    s.service_.disconnect();
}

// Six requests run side by side, each heading for a different end, to show that one ending doesn't
// leak into another request.
TEST_F(ServerConnection, EachRequestEndsOnceByResultErrorOrTimeOut) {
    Session s;
    ASSERT_TRUE(s.connect());
    Outcome echo, fails, noStatus, unknown, silent, slow;
    echo.on(s.game->send("sandboxEcho")).execute();
    fails.on(s.game->send("sandboxFails")).execute();
    noStatus.on(s.game->send("sandboxNoStatus")).execute();
    unknown.on(s.game->send("noSuchOperation")).execute();
    silent.on(s.game->send("sandboxSilent")).timeOut(1).execute();
    slow.on(s.game->send("sandboxSlow")).timeOut(2).execute();
    // These two are expected to end last: one by its time-out of a second, the other by a slow
    // answer that must still beat its limit of two.
    ASSERT_TRUE(runLoopUntil([&] { return silent.total() == 1 && slow.total() == 1; }, 10s));
    s.settle(1200ms);  // past the other time-outs: nothing more may come

    EXPECT_EQ(echo.results.size(), 1u);
    // A failure reported by the server, a reply without a status and an operation the server
    // doesn't know all reach the caller as the same error, 5.
    EXPECT_EQ(fails.errors, std::vector<int>{5});
    EXPECT_EQ(noStatus.errors, std::vector<int>{5});
    EXPECT_EQ(unknown.errors, std::vector<int>{5});
    EXPECT_EQ(silent.timeOuts, 1);
    EXPECT_EQ(slow.results.size(), 1u);
    for (const Outcome* o : {&echo, &fails, &noStatus, &unknown, &silent, &slow}) {
        EXPECT_EQ(o->total(), 1u);
    }
    // At least one event for each of the three failures above; more are allowed, so this is a
    // lower bound.
    EXPECT_GE(s.count(ConnectionEvent::OPERATION_ERROR), 3u);
    s.service_.disconnect();
}

TEST_F(ServerConnection, TwoRequestsBuiltBeforeEitherIsExecutedBothGoOut) {
    Session s;
    ASSERT_TRUE(s.connect());
    Outcome first, second;
    // Both builders are alive at once, so neither may keep its handlers or body in a place the
    // other would overwrite. They are then executed in reverse, which separates the order of
    // building from the order of sending.
    RequestBuilder a = first.on(s.game->send("sandboxEcho", {{"n", "a"}}));
    RequestBuilder b = second.on(s.game->send("sandboxEcho", {{"n", "b"}}));
    b.execute();
    a.execute();
    ASSERT_TRUE(runLoopUntil([&] { return first.total() == 1 && second.total() == 1; }, 10s));
    EXPECT_EQ(first.results.size(), 1u);
    EXPECT_EQ(second.results.size(), 1u);
    std::vector<json> bodies;
    for (const auto& line : s.seenRequests()) {
        bodies.push_back(line.at("body").at("n"));
    }
    // The order of execute decides, not the order in which the requests were built.
    EXPECT_EQ(bodies, (std::vector<json>{"b", "a"}));
    s.service_.disconnect();
}

TEST_F(ServerConnection, AReplyToADestroyedRequestIsStoredNotDelivered) {
    Session s;
    ASSERT_TRUE(s.connect());
    Outcome late;
    auto request = late.on(s.game->send("sandboxSlow")).execute();
    // Long enough for the request to leave and short enough that the slow answer isn't back yet.
    // Destroying it any earlier would test a request that was never sent.
    s.settle(50ms);
    request->destroy();
    // Gives the late reply time to arrive, so that the zero below means "ignored" and not "not
    // here yet".
    s.settle(600ms);
    EXPECT_EQ(late.total(), 0u);
    // Shows that the reply did come in and found no request waiting for it.
    EXPECT_TRUE(s.logger_->contains(logging::LogLevel::Warn, "operation not found"));
    // The sandbox's replies carry no "method_name", so there is nothing to store either.
    EXPECT_EQ(s.game->storedPushes().size(), 0u);
    s.service_.disconnect();
}

TEST_F(ServerConnection, PushesReachTheirListenersByKeyAndTopic) {
    Session s;
    ASSERT_TRUE(s.connect());
    const std::int32_t table = 90000 + static_cast<std::int32_t>(qx::testing::uniqueName("").size() % 1000);
    bool bound = false;
    s.game->subscribeOnGameTableTopic(table).addResultHandler([&](const Result&) { bound = true; }).execute();
    // The pushes must wait for this: a message published to a topic that nothing is bound to is
    // dropped by the broker.
    ASSERT_TRUE(runLoopUntil([&] { return bound; }, 10s));

    std::vector<json> onTable, anyTable, cards;
    // Three listeners with different reach: key 3 for this table's topic only, key 3 from
    // anywhere, and the player's cards.
    s.game->gameUpdateListener(table)
        .addResultHandler([&](const Result& r) { onTable.push_back(r.as<json>()); })
        .execute();
    s.game->getListener(3)
        .addResultHandler([&](const Result& r) { anyTable.push_back(r.as<json>()); })
        .execute();
    s.game->gamePlayerCardsUpdateListener()
        .addResultHandler([&](const Result& r) { cards.push_back(r.as<json>()); })
        .execute();

    const std::string topic = GameProvider::tableTopic(table);
    // The first push reaches both listeners for key 3, the second has no topic and so reaches only
    // the general one, and the third has key 4 and goes to the cards alone.
    s.pushToClient("GameProvider", 3, {{"via", "topic"}}, topic);
    s.pushToClient("GameProvider", 3, {{"via", "direct"}});
    s.pushToClient("GameProvider", 4, {{"cards", 2}}, topic);
    ASSERT_TRUE(runLoopUntil([&] { return anyTable.size() == 2 && cards.size() == 1; }, 10s));
    // The wait above ends as soon as enough has arrived; this pause would bring out a push
    // delivered twice or to the wrong listener.
    s.settle();
    EXPECT_EQ(onTable, (std::vector<json>{{{"via", "topic"}}}));
    EXPECT_EQ(anyTable, (std::vector<json>{{{"via", "topic"}}, {{"via", "direct"}}}));

    std::vector<int> errors;
    s.game->subscribeOnGameTableTopic(table)
        .addErrorHandler([&](const OperationError& e) { errors.push_back(e.errorID()); })
        .execute();
    // Checked without running the loop: a second subscription to a topic that is already taken is
    // refused with error 8 inside execute.
    EXPECT_EQ(errors, std::vector<int>{8});

    bool unbound = false;
    s.game->unSubscribeOnGameTopic(table).addResultHandler([&](const Result&) { unbound = true; }).execute();
    // The topic is free again only after the unbinding is confirmed, so subscribing before that
    // could still meet error 8.
    ASSERT_TRUE(runLoopUntil([&] { return unbound; }, 10s));
    // Reset because the flag is still true from the first binding, and the last wait would
    // otherwise end at once.
    bound = false;
    s.game->subscribeOnGameTableTopic(table).addResultHandler([&](const Result&) { bound = true; }).execute();
    EXPECT_TRUE(runLoopUntil([&] { return bound; }, 10s)) << "bound again on a fresh channel";
    s.service_.disconnect();
}

TEST_F(ServerConnection, UnclaimedPushesAreStoredAndReplayedOnce) {
    Session s;
    ASSERT_TRUE(s.connect());
    // Nobody listens for key 19 yet, so both pushes have to be kept by the provider.
    s.pushToClient("PokerUserProvider", 19, {{"bonus", 1}});
    s.pushToClient("PokerUserProvider", 19, {{"bonus", 2}});
    ASSERT_TRUE(runLoopUntil([&] { return s.pokerUser->storedPushes().countOf(19) == 2; }, 10s));

    std::vector<json> plain, replayed;
    // A listener for another key, present to show that stored pushes are not handed to whoever
    // subscribes first.
    s.pokerUser->getListener(77)
        .addResultHandler([&](const Result& r) { plain.push_back(r.as<json>()); })
        .execute();
    s.pokerUser->onNotificationBonusListener()
        .addResultHandler([&](const Result& r) { replayed.push_back(r.as<json>()); })
        .fromCache(true)
        .execute();
    // No loop runs in between, so the replay happens inside execute, in the order of arrival.
    EXPECT_EQ(replayed, (std::vector<json>{{{"bonus", 1}}, {{"bonus", 2}}}));
    EXPECT_EQ(s.pokerUser->storedPushes().countOf(19), 0u);
    // The store is empty by now, so asking for the cache a second time finds nothing and the count
    // stays at 2.
    s.pokerUser->onNotificationBonusListener().fromCache(true).execute();
    EXPECT_EQ(replayed.size(), 2u) << "a replayed push is not delivered again";
    EXPECT_TRUE(plain.empty());
    s.service_.disconnect();
}

TEST_F(ServerConnection, MalformedPushesFailOnlyThemselves) {
    Session s;
    ASSERT_TRUE(s.connect());
    std::vector<json> heard;
    s.game->getListener(61)
        .addResultHandler([&](const Result& r) { heard.push_back(r.as<json>()); })
        .execute();
    // Three pushes that can't be delivered, each for its own reason: a body that isn't JSON, a
    // provider that doesn't exist and a key without a listener. The good one goes last, so once it
    // is heard the others have been dealt with.
    s.pushToClient("GameProvider", 61, "not json at all");
    s.pushToClient("NoSuchProvider", 61, {{"lost", true}});
    s.pushToClient("GameProvider", 62, {{"unclaimed", true}});
    s.pushToClient("GameProvider", 61, {{"fine", true}});
    ASSERT_TRUE(runLoopUntil([&] { return heard.size() == 1; }, 10s));
    EXPECT_EQ(heard[0], (json{{"fine", true}}));
    // Only the push for the unknown provider raises this event. The size must be checked before
    // the element is read below.
    ASSERT_EQ(s.notFound_.size(), 1u);
    EXPECT_EQ(s.notFound_[0].providerName, "NoSuchProvider");
    // The body is passed on as text, so a push that nobody could take can still be seen in full.
    EXPECT_EQ(s.notFound_[0].stream, R"({"lost":true})");
    EXPECT_TRUE(s.logger_->contains(logging::LogLevel::Fatal, "Provider not found"));
    EXPECT_TRUE(s.logger_->contains(logging::LogLevel::Warn, "push for listener.61 not delivered"));
    // Having no listener is not an error: the push is stored under its key, as in the test above.
    EXPECT_EQ(s.game->storedPushes().countOf(62), 1u);
    s.service_.disconnect();
}

TEST_F(ServerConnection, DisconnectFailsEveryPendingRequestOnceAndConnectTwiceThrows) {
    Session s;
    ASSERT_TRUE(s.connect());
    // Tried while connected, and it must not disturb the connection, since the rest of the test
    // goes on using it.
    EXPECT_THROW(s.service_.connect(connectionParameters(qx::testing::sharedBroker()), s.queue_),
                 ConnectionError);
    std::vector<Outcome> pending(3);
    for (auto& o : pending) {
        // Sent with a time-out of 0 to an operation that never answers, so the disconnect is left
        // as the one thing that ends them.
        o.on(s.game->send("sandboxSilent")).timeOut(0).execute();
    }
    s.settle(100ms);
    s.service_.disconnect();
    // Time for a second report of the same loss, which the totals of 1 below would show.
    s.settle(100ms);
    for (const auto& o : pending) {
        EXPECT_EQ(o.errors, std::vector<int>{2});
        EXPECT_EQ(o.total(), 1u);
    }
    // The provider must forget the failed requests as well, or a later loss of connection would
    // report them again.
    EXPECT_EQ(s.game->pending().size(), 0u);
    Outcome after;
    after.on(s.game->send("sandboxEcho")).execute();
    // No loop runs after execute: without a connection the request is refused with the same error
    // 2 at once, not queued for the next connection.
    EXPECT_EQ(after.errors, std::vector<int>{2}) << "fails at once, inside execute";
}

TEST_F(ServerConnection, AReconnectKeepsProvidersAndTheSharedHeaders) {
    Session s;
    ASSERT_TRUE(s.connect());
    // Set once on the service and never again, so finding it on a request after the reconnect
    // shows that the headers survived.
    s.service_.sendHeaders().socialNetType("GUEST");
    s.service_.sendHeaders().sessionId("session-before");
    s.service_.disconnect();
    s.settle(100ms);
    // The spaces are put there on purpose. An untrimmed name would point to a queue that doesn't
    // exist, and the reply below would never come.
    ASSERT_TRUE(s.connect(connectionParameters(qx::testing::sharedBroker()), "  " + s.queue_ + " "));
    Outcome echo;
    echo.on(s.game->send("sandboxEcho")).execute();
    ASSERT_TRUE(runLoopUntil([&] { return echo.total() == 1; }, 10s));
    EXPECT_EQ(echo.results.size(), 1u);
    const auto seen = s.seenRequests();
    // Must hold before the last element is read. That last one is the echo sent after the
    // reconnect.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().at("headers").at("social_net_type"), "GUEST");
    EXPECT_EQ(seen.back().at("headers").at("message_type_prop"), 2);
    // The type tags of AMQP header fields: "I" is a signed 32-bit integer and "S" a long string.
    // The value alone wouldn't show that a number had been sent as text.
    EXPECT_EQ(seen.back().at("headerTypes").at("message_type_prop"), "I");
    EXPECT_EQ(seen.back().at("headerTypes").at("method_name"), "S");
    EXPECT_EQ(seen.back().at("replyTo"), s.queue_) << "the queue name is trimmed";
    s.service_.disconnect();
}

TEST_F(ServerConnection, ConnectTimeOutClosesTheAttemptAndCountsWholeSeconds) {
    // Each accepts and never speaks; five's server sees whether its socket is closed.
    QTcpServer silent, silentForFive;
    // Listening is enough for the connection to be accepted by the system, but nothing ever
    // answers the AMQP handshake, so the attempt stays open until a time-out ends it.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(silentForFive.listen(QHostAddress::LocalHost));
    amqp::ConnectionParameters p = connectionParameters(qx::testing::sharedBroker());
    p.port = silent.serverPort();
    // A copy with its own port, so that the socket seen by this server can only belong to the
    // session with the 5 s limit.
    amqp::ConnectionParameters pFive = p;
    pFive.port = silentForFive.serverPort();
    Session five, half, none;
    five.service_.setConnectionTimeOutSeconds(5);
    // Half a second holds no whole second, so it counts as 0 and behaves like the session below,
    // which has no time-out at all.
    half.service_.setConnectionTimeOutSeconds(0.5);
    none.service_.setConnectionTimeOutSeconds(0);
    const auto start = std::chrono::steady_clock::now();
    five.service_.connect(pFive, "q");
    half.service_.connect(p, "q");
    none.service_.connect(p, "q");
    ASSERT_TRUE(runLoopUntil([&] { return silentForFive.hasPendingConnections(); }, 5s));
    // The socket still belongs to its server, which deletes it at the end of the test.
    QTcpSocket* fiveSeenByServer = silentForFive.nextPendingConnection();
    ASSERT_TRUE(runLoopUntil([&] { return five.count(ConnectionEvent::CONNECTION_TIME_OUT) == 1; }, 8s));
    const auto waited = std::chrono::steady_clock::now() - start;
    // A tenth of a second below 5 s, because a timer may fire slightly early.
    EXPECT_GE(waited, 4900ms);
    // The closing by the client is seen here only while the loop runs, hence a wait and not a
    // plain check.
    EXPECT_TRUE(
        runLoopUntil([&] { return fiveSeenByServer->state() == QAbstractSocket::UnconnectedState; }, 2s))
        << "the timed-out attempt's socket is closed";
    // By now more than 5 s have passed, ten times the half second, so a time-out for that session
    // would have shown up long ago.
    five.settle(600ms);
    EXPECT_EQ(half.count(ConnectionEvent::CONNECTION_TIME_OUT), 0u);
    EXPECT_EQ(none.count(ConnectionEvent::CONNECTION_TIME_OUT), 0u);
    // The whole list is compared: closing the socket must not add a connection error after the
    // time-out.
    EXPECT_EQ(five.events_, std::vector<std::string>{ConnectionEvent::CONNECTION_TIME_OUT})
        << "the closed attempt reports nothing more";
    EXPECT_FALSE(five.service_.isConnected());
}

// A node that hangs (SIGSTOP) while clients connect to it: the kernel still takes the
// connections, the node answers nothing until it is continued.
TEST_F(ServerConnection, AnAttemptOnAHungNodeEndsOnceAndIsNotHeardFromAfterTheNodeWakes) {
    // A broker of its own, because stopping the shared one would hold up the other tests.
    qx::testing::PrivateBroker broker("hung-connect");
    const amqp::ConnectionParameters p = connectionParameters(broker.account());
    amqp::ConnectionParameters bounded = p;
    bounded.handshakeTimeoutMs = 3000;  // the AMQP layer's own bound, 30 s unless set
    // Stopped before either attempt starts, so neither of them gets any part of the handshake
    // answered.
    broker.pause();
    Session five, none;
    // One attempt is bounded by the service and the other only by the handshake limit set above,
    // so each of the two limits is seen working alone.
    five.service_.setConnectionTimeOutSeconds(5);
    none.service_.setConnectionTimeOutSeconds(0);
    const auto start = std::chrono::steady_clock::now();
    five.service_.connect(p, "q");
    none.service_.connect(bounded, "q");
    ASSERT_TRUE(runLoopUntil([&] { return five.events_.size() == 1 && none.events_.size() == 1; }, 10s));
    EXPECT_EQ(five.events_, std::vector<std::string>{ConnectionEvent::CONNECTION_TIME_OUT});
    EXPECT_GE(five.times_[0] - start, 4900ms);
    EXPECT_EQ(none.events_, std::vector<std::string>{ConnectionEvent::CONNECTION_ERROR})
        << "with no time-out of the service the handshake's bound ends it";
    // The 3 s of the handshake limit, less the same tenth of a second for the timer.
    EXPECT_GE(none.times_[0] - start, 2900ms);

    // The node wakes and works through what came meanwhile; a new client gets in.
    broker.resume();
    Session later;
    // Getting in proves that the node answers again, so the silence of the two old sessions isn't
    // due to a node still asleep.
    ASSERT_TRUE(later.connect(p, "q"));
    // Time for late answers to the abandoned attempts. A session that still listened would add a
    // second event to its list.
    later.settle(2s);
    EXPECT_EQ(five.events_, std::vector<std::string>{ConnectionEvent::CONNECTION_TIME_OUT});
    EXPECT_EQ(none.events_, std::vector<std::string>{ConnectionEvent::CONNECTION_ERROR});
    EXPECT_FALSE(five.service_.isConnected());
    EXPECT_FALSE(none.service_.isConnected());
    later.service_.disconnect();
}

TEST_F(ServerConnection, AHungNodeProposingNoHeartbeatIsLostWithinTwoOfOurs) {
    qx::testing::PrivateBroker broker("hung-open", 0);
    qx::testing::PrivateSandbox sandbox(broker, "hung-open");
    Session s;
    amqp::ConnectionParameters p = connectionParameters(broker.account());
    // Our own interval, in seconds. It sets the expected limit below: two intervals of 2 s make 4
    // s.
    p.heartbeatSeconds = 2;
    s.queue_ = s.lookUpReplyQueue(sandbox.lookupUrl());
    ASSERT_FALSE(s.queue_.empty());
    ASSERT_TRUE(s.connect(p, s.queue_));
    Outcome echo, silent;
    echo.on(s.game->send("sandboxEcho")).execute();
    ASSERT_TRUE(runLoopUntil([&] { return echo.total() == 1; }, 10s));
    // The connection must work before the node is stopped; otherwise the error waited for below
    // could have another cause.
    ASSERT_EQ(echo.results.size(), 1u);
    // Left unanswered so that a request is pending when the loss is noticed. It has to end with
    // error 2, exactly once.
    silent.on(s.game->send("sandboxSilent")).timeOut(0).execute();
    s.settle(300ms);

    broker.pause();
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(runLoopUntil([&] { return s.count(ConnectionEvent::CONNECTION_ERROR) == 1; }, 10s));
    const auto noticed = s.times_.back() - stopped;
    EXPECT_LE(noticed, 4000ms + 300ms) << "twice our heartbeat of 2 s, and the loop's latency";
    EXPECT_GE(noticed, 2000ms) << "not before the broker has been silent a while";
    EXPECT_EQ(silent.errors, std::vector<int>{2});
    EXPECT_EQ(silent.total(), 1u);
    // The node is set going again before the sandbox and the broker are torn down at the end of
    // the scope.
    broker.resume();
}

TEST_F(ServerConnection, AKilledNodeFailsPendingRequestsOnceAndARestartedOneIsReconnectedTo) {
    qx::testing::PrivateBroker broker("restarted");
    const amqp::ConnectionParameters p = connectionParameters(broker.account());
    Session s;
    {
        // Lives only in this block, so it is gone before the broker is restarted, while the
        // session outside the block carries on.
        qx::testing::PrivateSandbox sandbox(broker, "before-restart");
        s.queue_ = s.lookUpReplyQueue(sandbox.lookupUrl());
        ASSERT_TRUE(s.connect(p, s.queue_));
        std::vector<Outcome> pending(3);
        for (auto& o : pending) {
            o.on(s.game->send("sandboxSilent")).timeOut(0).execute();
        }
        // Lets the requests go out, so they are lost while waiting for an answer and not while
        // waiting to be sent.
        s.settle(300ms);
        broker.kill();
        // Waits for at least one event, then lets the loop run on and asks for exactly one, so a
        // loss that is reported twice fails the test.
        ASSERT_TRUE(runLoopUntil([&] { return s.count(ConnectionEvent::CONNECTION_ERROR) >= 1; }, 10s));
        s.settle(300ms);
        EXPECT_EQ(s.count(ConnectionEvent::CONNECTION_ERROR), 1u);
        for (const auto& o : pending) {
            EXPECT_EQ(o.errors, std::vector<int>{2});
            EXPECT_EQ(o.total(), 1u);
        }
        EXPECT_EQ(s.game->pending().size(), 0u);
        EXPECT_FALSE(s.service_.isConnected());
    }

    broker.restart();
    qx::testing::PrivateSandbox sandbox(broker, "after-restart");
    // A new sandbox means a new sign-in and a new reply queue; the name from before the restart is
    // not used again.
    s.queue_ = s.lookUpReplyQueue(sandbox.lookupUrl());
    ASSERT_FALSE(s.queue_.empty());
    // The service and its providers are the ones from before the loss, with nothing registered
    // again, and the echo below shows that they still work.
    ASSERT_TRUE(s.connect(p, s.queue_)) << "the same service connects again to the same address";
    Outcome echo;
    echo.on(s.game->send("sandboxEcho")).execute();
    ASSERT_TRUE(runLoopUntil([&] { return echo.total() == 1; }, 10s));
    ASSERT_EQ(echo.results.size(), 1u);
    EXPECT_EQ(echo.results[0].as<json>().at("answer"), 42);
    s.service_.disconnect();
}

TEST_F(ServerConnection, ARefusedBindIsErrorSevenAndTheTopicStaysTaken) {
    // A node without the game server: no exchange "qxv", no reply queue.
    qx::testing::PrivateBroker broker("server-bind");
    Session s;
    // The connection is reported as made although the queue doesn't exist; the refusal comes only
    // with the bind that follows.
    ASSERT_TRUE(s.connect(connectionParameters(broker.account()), "no-such-queue"));
    std::vector<OperationError> errors;
    auto record = [&](const OperationError& e) { errors.push_back(e); };
    s.game->subscribeOnTourneyStatusTopic().addErrorHandler(record).execute();
    // The refusal comes from the broker, so it takes a run of the loop, unlike the second one
    // below, which is there as soon as execute returns.
    ASSERT_TRUE(runLoopUntil([&] { return errors.size() == 1; }, 10s));
    EXPECT_EQ(errors[0].errorID(), 7);
    // The broker's own text is part of the message, so the cause can be read from the error and
    // not just its number.
    EXPECT_NE(errors[0].message().find("NOT_FOUND"), std::string::npos) << errors[0].message();
    s.game->subscribeOnTourneyStatusTopic().addErrorHandler(record).execute();
    ASSERT_EQ(errors.size(), 2u);
    // The refused bind did not free the topic: the second try is turned down with 8, "already
    // taken", and not with another 7.
    EXPECT_EQ(errors[1].errorID(), 8);
    s.service_.disconnect();
}

}  // namespace
}  // namespace qx::server
