/*
 * Runs the AMQP client over real sockets against a live broker and a sandbox that plays the server
 * side, checking login, publishing, consuming, topic bindings, refusals, heartbeats and connection
 * loss. Nothing arrives unless the Qt loop runs, so the tests start an operation, let its callback
 * set a captured local, and spin runLoopUntil on that local under a time limit. The usual order is
 * to look up a reply queue, open the connection, open a channel, wait for the consumer or binding
 * to be confirmed, and only then send. The shared broker and sandbox serve several tests, so names
 * are made with uniqueName and log lines are filtered by reply queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/amqp/Connection.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"

namespace qx::amqp {
namespace {

using namespace std::chrono_literals;
using qx::testing::runLoopUntil;

ConnectionParameters parametersOf(const qx::testing::BrokerAccount& account) {
    ConnectionParameters p = qx::testing::connectionParameters(account);
    p.product = "qx integration tests";
    return p;
}

// Gives an empty string for a missing header table, a missing header and a header that is not a
// string alike. A test that must prove a header is absent therefore has to call find on the table
// itself.
std::string headerText(const Delivery& d, const std::string& name) {
    if (!d.properties.headers) {
        return {};
    }
    const FieldValue* v = d.properties.headers->find(name);
    return v != nullptr && v->get<std::string>() != nullptr ? *v->get<std::string>() : std::string();
}

// One real client on the Qt loop.
class Client {
public:
    // Both handlers are attached before open() can run, so neither outcome can be missed. They
    // capture this, so the object must stay where it was built.
    explicit Client(ConnectionParameters parameters)
        : connection_(runtime_, std::make_unique<net::QtTcpSocket>(), std::move(parameters)) {
        connection_.opened().connect([this] { opened_ = true; });
        connection_.failed().connect([this](const ConnectionError& e) { failure_ = e; });
    }

    // A reported failure ends the wait early. False can also mean that 15 seconds passed with no
    // outcome, and then failure() is still empty, so callers check it before reading the message.
    bool open() {
        connection_.open();
        return runLoopUntil([this] { return opened_ || failure_.has_value(); }, 15s) && opened_;
    }

    // Waits for the channel to leave Opening, whether it opened or was closed. The expectation
    // only records a failure: the channel is returned even if it is not open, and the test carries
    // on with it.
    std::unique_ptr<Channel> channel() {
        auto channel = connection_.openChannel();
        runLoopUntil([&] { return channel->state() != Channel::State::Opening; }, 10s);
        EXPECT_TRUE(channel->isOpen());
        return channel;
    }

    Connection& connection() { return connection_; }
    const std::optional<ConnectionError>& failure() const { return failure_; }
    runtime::QtRuntime& runtime() { return runtime_; }

private:
    // Must stay declared before connection_, which is constructed with it: members are built in
    // declaration order and destroyed in reverse, so the runtime outlives the connection.
    runtime::QtRuntime runtime_;
    Connection connection_;
    bool opened_ = false;
    std::optional<ConnectionError> failure_;
};

// Holds no broker state of its own. Each test makes its own Client, so closing or losing one
// connection does not carry over to the next test.
class AmqpClient : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because the Qt loop the tests spin needs an
    // application object.
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }

    // The reply-queue lookup of the sandbox, which also declares the queue.
    std::string lookUpReplyQueue(runtime::IRuntime& runtime) {
        std::string queue = qx::testing::lookUpGuestQueue(runtime, qx::testing::uniqueName("dev"));
        // Does not stop the calling test. A test that cannot go on with an empty queue name has to
        // assert on the result itself.
        EXPECT_FALSE(queue.empty()) << "the lookup failed (its reason is on the error stream)";
        return queue;
    }
};

// Builds a request the way the sandbox tests expect to see it logged. The correlation id travels
// twice, as the standard property that replies are matched by and as a header.
BasicProperties requestProperties(const std::string& operation, const std::string& correlationId,
                                  const std::string& replyQueue) {
    BasicProperties p;
    p.contentType = "application/json";
    // Delivery mode 1 is non-persistent: the broker need not write the message to disk.
    p.deliveryMode = 1;
    p.priority = 0;
    p.correlationId = correlationId;
    p.replyTo = replyQueue;
    FieldTable headers;
    // The exact C++ type matters, since it selects the field type on the wire: the 32-bit integer
    // is logged as "I", the strings as "S" and Void as "V".
    headers.set("message_type_prop", std::int32_t{2});
    headers.set("method_name", operation);
    headers.set("correlation_id", correlationId);
    headers.set("request_key", Void{});
    p.headers = std::move(headers);
    return p;
}

// Reads the broker's first frame through a bare socket, then repeats the login with the full
// client and checks the values the two sides settled on.
TEST_F(AmqpClient, TheBrokerOffersOnlyAmqplainAndTheClientLogsInWithIt) {
    const auto account = qx::testing::sharedBroker();
    runtime::QtRuntime runtime;
    // What the broker offers, read off the wire.
    net::QtTcpSocket raw;
    FrameDecoder decoder(1 << 20);
    std::optional<method::ConnectionStart> start;
    // In AMQP the client speaks first: the broker sends its Start method only after it has
    // received the protocol header.
    raw.connected().connect([&] { raw.write(std::span<const std::uint8_t>(kProtocolHeader)); });
    raw.received().connect([&](std::span<const std::uint8_t> bytes) {
        decoder.feed(bytes);
        FrameView frame;
        // The bytes of one read may end in the middle of a frame. In that case start stays empty
        // and a later read completes it.
        if (decoder.next(frame) == FrameDecoder::Status::Frame) {
            Decoded<Method> m = decodeMethod(frame.payload);
            // Inside a lambda this returns from the lambda only. The test itself then fails at the
            // wait below, because start is never set.
            ASSERT_TRUE(m.ok());
            start = std::get<method::ConnectionStart>(m.value());
        }
    });
    raw.connectToHost(account.host, account.port);
    ASSERT_TRUE(runLoopUntil([&] { return start.has_value(); }, 10s));
    // The mechanisms come as one space-separated list, so equality with a single name also proves
    // that no other is offered.
    EXPECT_EQ(start->mechanisms, "AMQPLAIN");
    // The handshake is dropped half-way on purpose: the offer was all this socket was needed for.
    raw.abort();

    Client client(parametersOf(account));
    ASSERT_TRUE(client.open()) << (client.failure() ? client.failure()->message : "timed out");
    EXPECT_EQ(client.connection().heartbeatSeconds(), 1);
    EXPECT_EQ(client.connection().frameMax(), 131072u);
    EXPECT_GT(client.connection().channelMax(), 0);
    client.connection().close();
}

// A refused login must surface as a typed failure carrying the broker's own code and text, not as
// a plain time-out.
TEST_F(AmqpClient, AWrongPasswordIsReportedAsARefusedLogin) {
    auto parameters = parametersOf(qx::testing::sharedBroker());
    parameters.password = "wrong-password";
    Client client(parameters);
    EXPECT_FALSE(client.open());
    // open() is false after a time-out too, so this check is what shows that the broker really
    // answered. It must also pass before the failure is dereferenced below.
    ASSERT_TRUE(client.failure().has_value());
    EXPECT_EQ(client.failure()->kind, ConnectionError::Kind::AccessRefused);
    EXPECT_EQ(client.failure()->replyCode, 403);
    EXPECT_NE(client.failure()->message.find("ACCESS_REFUSED"), std::string::npos)
        << client.failure()->message;
}

// Sends seven requests over one channel, then checks the result from both ends: the deliveries
// that came back and the sandbox's log of what it received.
TEST_F(AmqpClient, ConsumesAndPublishesThroughTheSandbox) {
    Client client(parametersOf(qx::testing::sharedBroker()));
    const std::string queue = lookUpReplyQueue(client.runtime());
    ASSERT_FALSE(queue.empty());
    ASSERT_TRUE(client.open());
    auto channel = client.channel();

    std::vector<Delivery> deliveries;
    std::string tag;
    ConsumeOptions options;
    // The broker counts a message as settled once it is sent, so the handlers here never
    // acknowledge anything.
    options.noAck = true;
    channel->basicConsume(
        queue, options, [&](const Delivery& d) { deliveries.push_back(d); },
        [&](const std::string& t) { tag = t; });
    // The tag arrives with the broker's confirmation of the consumer, so a non-empty tag means
    // that replies can now be delivered.
    ASSERT_TRUE(runLoopUntil([&] { return !tag.empty(); }, 10s));

    const std::string prefix = qx::testing::uniqueName("c");
    // The destination is the routing key on the "qxv" exchange. The prefix keeps this run's
    // correlation ids apart from those of other runs in the shared sandbox.
    auto send = [&](const std::string& destination, const std::string& operation, const std::string& id,
                    const std::string& body) {
        channel->basicPublish("qxv", destination, requestProperties(operation, prefix + id, queue), body);
    };
    // The body is 300,011 bytes: 9 before the blob, 300,000 in it and 2 after. With the frame
    // limit of 131,072 bytes that the login test expects, it has to be split over three body
    // frames.
    const std::string big = "{\"blob\":\"" + std::string(300'000, 'b') + "\"}";
    send("auth_provider", "authUser", "1",
         R"({"realm":"GUEST","socialId":"dev","authKey":"k","isMobile":true})");
    send("game_provider", "sandboxSlow", "2", "{}");
    send("game_provider", "sandboxEcho", "3", "{}");
    send("game_provider", "sandboxNoStatus", "4", "{}");
    send("game_provider", "sandboxPushAfter", "5", "{}");
    send("game_provider", "sandboxSilent", "6", "{}");
    send("game_provider", "sandboxEcho", "7", big);

    // Six replies and one push; the silent operation answers nothing.
    ASSERT_TRUE(runLoopUntil([&] { return deliveries.size() >= 7; }, 15s)) << deliveries.size();
    // Maps each correlation id to its place in the order of arrival. A message without an id is
    // filed under "push", and at() throws on a missing reply, which fails the test.
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        position[deliveries[i].properties.correlationId.value_or("push")] = i;
    }
    const Delivery& auth = deliveries[position.at(prefix + "1")];
    EXPECT_EQ(headerText(auth, "providerName"), "AuthProvider");
    EXPECT_EQ(headerText(auth, "status"), "ok");
    EXPECT_EQ(auth.routingKey, queue);
    EXPECT_NE(auth.body.find("sandbox-session-1"), std::string::npos);
    const Delivery& echo = deliveries[position.at(prefix + "3")];
    EXPECT_EQ(headerText(echo, "providerName"), "GameProvider");
    EXPECT_NE(echo.body.find("Ёлка"), std::string::npos);
    // Request 2 was sent before request 3, so a later position for its reply shows that a slow
    // answer does not hold up the ones behind it.
    EXPECT_GT(position.at(prefix + "2"), position.at(prefix + "3")) << "the delayed reply came first";
    // Looks the header up directly, because headerText would give an empty string for an absent
    // status and for an empty one.
    EXPECT_EQ(deliveries[position.at(prefix + "4")].properties.headers->find("status"), nullptr);
    EXPECT_EQ(position.count(prefix + "6"), 0u);
    ASSERT_EQ(position.count("push"), 1u);
    const Delivery& push = deliveries[position.at("push")];
    EXPECT_EQ(push.routingKey, queue);
    // A push carries its method as a number, while the requests sent above carry theirs as a
    // string under the same header name.
    EXPECT_EQ(push.properties.headers->find("method_name")->toInteger(), 4242);
    EXPECT_EQ(headerText(push, "providerName"), "GameProvider");

    // What the sandbox saw of the requests.
    std::map<std::string, nlohmann::json> seen;
    for (const auto& line : qx::testing::readSandboxLog()) {
        if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
            seen[line.at("correlationId").get<std::string>()] = line;
        }
    }
    // Seven, not six: the silent request gets no reply but is still logged.
    ASSERT_EQ(seen.size(), 7u);
    const nlohmann::json& signIn = seen.at(prefix + "1");
    EXPECT_EQ(signIn.at("provider"), "auth_provider");
    EXPECT_EQ(signIn.at("exchange"), "qxv");
    EXPECT_EQ(signIn.at("operation"), "authUser");
    EXPECT_EQ(signIn.at("contentType"), "application/json");
    EXPECT_EQ(signIn.at("deliveryMode"), 1);
    EXPECT_EQ(signIn.at("priority"), 0);
    EXPECT_EQ(signIn.at("headerTypes").at("message_type_prop"), "I");
    EXPECT_EQ(signIn.at("headers").at("message_type_prop"), 2);
    EXPECT_EQ(signIn.at("headerTypes").at("method_name"), "S");
    EXPECT_EQ(signIn.at("headerTypes").at("request_key"), "V");
    EXPECT_EQ(signIn.at("headers").at("correlation_id"), prefix + "1");
    EXPECT_EQ(signIn.at("body").at("authKey"), "***");
    // The logged size equals the 300,011 bytes sent, so the large body was put together again
    // without loss.
    EXPECT_EQ(seen.at(prefix + "7").at("bodySize"), big.size());
    client.connection().close();
}

// Follows one queue through three pushes: by topic while bound, by topic after the unbind, and
// straight to the queue. The first and third must arrive, the second must not.
TEST_F(AmqpClient, BindsAndUnbindsATopic) {
    Client client(parametersOf(qx::testing::sharedBroker()));
    const std::string queue = lookUpReplyQueue(client.runtime());
    ASSERT_TRUE(client.open());
    auto requests = client.channel();
    std::vector<Delivery> deliveries;
    ConsumeOptions options;
    options.noAck = true;
    bool consuming = false;
    requests->basicConsume(
        queue, options, [&](const Delivery& d) { deliveries.push_back(d); },
        [&](const std::string&) { consuming = true; });
    ASSERT_TRUE(runLoopUntil([&] { return consuming; }, 10s));

    // Bindings are made on a channel of their own, while the consumer on the first channel
    // receives what they route.
    auto topics = client.channel();
    const std::string topic = qx::testing::uniqueName("GameTable");
    bool bound = false;
    topics->queueBind(queue, "qxv", topic, [&] { bound = true; });
    // The push must wait for this confirmation: a message published before the binding exists has
    // no route to the queue.
    ASSERT_TRUE(runLoopUntil([&] { return bound; }, 10s));

    const auto sandbox = qx::testing::sharedSandbox();
    // Picks the address field by route: "topic" goes through the binding, "replyQueue" straight to
    // the queue. Status 202 only says that the push was accepted, so its delivery still has to be
    // waited for.
    auto push = [&](int n, bool viaTopic) {
        nlohmann::json body{{"providerName", "GameProvider"}, {"methodName", 7}, {"body", {{"n", n}}}};
        body[viaTopic ? "topic" : "replyQueue"] = viaTopic ? topic : queue;
        EXPECT_EQ(qx::testing::postJson(sandbox.pushUrl, body.dump()), 202);
    };
    push(1, true);
    ASSERT_TRUE(runLoopUntil([&] { return deliveries.size() == 1; }, 10s));
    EXPECT_EQ(deliveries[0].routingKey, topic);
    EXPECT_EQ(deliveries[0].body, R"({"n":1})");

    bool unbound = false;
    topics->queueUnbind(queue, "qxv", topic, [&] { unbound = true; });
    ASSERT_TRUE(runLoopUntil([&] { return unbound; }, 10s));
    // The sandbox sends these in order: once the direct push is in, the topic push
    // would have been too.
    push(2, true);
    push(3, false);
    ASSERT_TRUE(runLoopUntil([&] { return deliveries.size() >= 2; }, 10s));
    // The condition is never true, so the loop runs for the full 50 ms and a late extra message
    // would still be counted by the next check.
    runLoopUntil([] { return false; }, 50ms);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].body, R"({"n":3})");
    EXPECT_EQ(deliveries[1].routingKey, queue);
    client.connection().close();
}

// The account the client ships may send requests and follow topics, not speak as the
// server: another client logged in with it can neither put a message on a player's
// reply queue or a table topic nor bind that queue where it could publish.
TEST_F(AmqpClient, ASecondClientOnTheShippedAccountCannotDeliverAPushToTheFirst) {
    const auto account = qx::testing::sharedBroker();
    Client player(parametersOf(account));
    const std::string queue = lookUpReplyQueue(player.runtime());
    ASSERT_TRUE(player.open());
    auto requests = player.channel();
    std::vector<Delivery> deliveries;
    ConsumeOptions options;
    options.noAck = true;
    bool consuming = false;
    requests->basicConsume(
        queue, options, [&](const Delivery& d) { deliveries.push_back(d); },
        [&](const std::string&) { consuming = true; });
    ASSERT_TRUE(runLoopUntil([&] { return consuming; }, 10s));
    auto topics = player.channel();
    const std::string topic = qx::testing::uniqueName("GameTable");
    bool bound = false;
    topics->queueBind(queue, "qxv", topic, [&] { bound = true; });
    ASSERT_TRUE(runLoopUntil([&] { return bound; }, 10s));

    // A second connection with the same credentials, so the refusals below rest on what the
    // account may do and not on who is logged in.
    Client other(parametersOf(account));
    ASSERT_TRUE(other.open());
    BasicProperties forged;
    FieldTable headers;
    headers.set("providerName", std::string("GameProvider"));
    headers.set("method_name", std::int32_t{7});
    forged.headers = std::move(headers);
    // Two attempts publish directly, by queue name through the default exchange and by topic, and
    // two try to widen the queue's bindings. The lambdas hold references to this test's locals and
    // must not outlive them.
    const struct {
        const char* what;
        std::function<void(Channel&)> attempt;
    } attempts[] = {
        {"a push on the reply queue",
         [&](Channel& c) { c.basicPublish("", queue, forged, "{\"forged\":1}"); }},
        {"a push on the table topic",
         [&](Channel& c) { c.basicPublish("qxv", topic, forged, "{\"forged\":2}"); }},
        {"the reply queue bound to a provider's key",
         [&](Channel& c) { c.queueBind(queue, "qxv", "game_provider", [] {}); }},
        {"the reply queue bound to every key", [&](Channel& c) { c.queueBind(queue, "qxv", "#", [] {}); }},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        // Each attempt needs a fresh channel, because the broker answers a refusal by closing the
        // channel it came on.
        auto channel = other.channel();
        std::optional<ChannelCloseInfo> closed;
        // Connected before the attempt, so the close cannot slip by unseen.
        channel->closed().connect([&](const ChannelCloseInfo& info) { closed = info; });
        attempt.attempt(*channel);
        ASSERT_TRUE(runLoopUntil([&] { return closed.has_value(); }, 10s)) << "the broker let it through";
        EXPECT_EQ(closed->initiator, ChannelCloseInfo::Initiator::Broker);
        EXPECT_EQ(closed->replyCode, 403);
        EXPECT_NE(closed->replyText.find("ACCESS_REFUSED"), std::string::npos) << closed->replyText;
    }
    EXPECT_TRUE(other.connection().isOpen()) << "a refusal ends the channel only";
    // The client's own requests still go out on the account.
    auto mine = other.channel();
    // Stays empty unless the broker closes this channel. It is read only after the waits below,
    // which give a refusal time to arrive.
    std::optional<ChannelCloseInfo> refused;
    mine->closed().connect([&](const ChannelCloseInfo& info) { refused = info; });
    // The silent operation is chosen because it sends no reply. Any other would add a message to
    // the player's queue and upset the count of one below.
    mine->basicPublish("qxv", "game_provider", requestProperties("sandboxSilent", "s", queue), "{}");

    // The server's push is the one that arrives.
    const nlohmann::json push{
        {"providerName", "GameProvider"}, {"methodName", 7}, {"body", {{"n", 1}}}, {"topic", topic}};
    ASSERT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, push.dump()), 202);
    ASSERT_TRUE(runLoopUntil([&] { return !deliveries.empty(); }, 10s));
    runLoopUntil([] { return false; }, 200ms);
    // Exactly one message after a further 200 ms: had a forged publish or a binding got through,
    // its message would be counted here as well.
    ASSERT_EQ(deliveries.size(), 1u) << deliveries.back().body;
    EXPECT_EQ(deliveries[0].body, R"({"n":1})");
    // The text after << is evaluated only when the expectation fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(refused.has_value()) << refused->replyText;
    other.connection().close();
    player.connection().close();
}

// Binds to an exchange that does not exist, to see that the close names the method that caused it
// and leaves the rest of the connection working.
TEST_F(AmqpClient, AChannelClosedByTheBrokerIsReportedWithTheFailedMethod) {
    Client client(parametersOf(qx::testing::sharedBroker()));
    const std::string queue = lookUpReplyQueue(client.runtime());
    ASSERT_TRUE(client.open());
    auto channel = client.channel();
    std::optional<ChannelCloseInfo> closed;
    channel->closed().connect([&](const ChannelCloseInfo& info) { closed = info; });
    bool bound = false;
    channel->queueBind(queue, qx::testing::uniqueName("missing_exchange"), "key", [&] { bound = true; });
    ASSERT_TRUE(runLoopUntil([&] { return closed.has_value(); }, 10s));
    // The confirmation callback must not run for a bind that failed. The close is the only answer.
    EXPECT_FALSE(bound);
    EXPECT_EQ(closed->initiator, ChannelCloseInfo::Initiator::Broker);
    EXPECT_EQ(closed->replyCode, 404);
    // The class and method ids in the close tell the caller which of its requests was rejected.
    EXPECT_EQ(closed->classId, method::QueueBind::kClassId);
    EXPECT_EQ(closed->methodId, method::QueueBind::kMethodId);
    EXPECT_NE(closed->replyText.find("NOT_FOUND"), std::string::npos);

    // The connection and its other channels go on.
    EXPECT_TRUE(client.connection().isOpen());
    // The closed channel cannot be used again, so the check that work goes on needs a new one.
    auto other = client.channel();
    bool rebound = false;
    other->queueBind(queue, "qxv", qx::testing::uniqueName("t"), [&] { rebound = true; });
    EXPECT_TRUE(runLoopUntil([&] { return rebound; }, 10s));
    client.connection().close();
}

TEST_F(AmqpClient, HeartbeatsKeepAnIdleConnectionOpenPastTwoIntervals) {
    Client client(parametersOf(qx::testing::sharedBroker()));
    ASSERT_TRUE(client.open());
    // Asserted rather than expected, because the idle time and the beat counts below are worked
    // out for an interval of one second.
    ASSERT_EQ(client.connection().heartbeatSeconds(), 1);
    // Idle for well over two heartbeat intervals of one second.
    runLoopUntil([&] { return client.failure().has_value(); }, 3500ms);
    EXPECT_FALSE(client.failure().has_value()) << client.failure()->message;
    EXPECT_TRUE(client.connection().isOpen());
    EXPECT_GE(client.connection().stats().heartbeatsSent, 3u);
    EXPECT_GE(client.connection().stats().heartbeatsReceived, 3u);
    client.connection().close();
}

// Losing the broker must reach both levels: the connection reports a failure, and its open channel
// reports that it was closed along with it.
TEST_F(AmqpClient, ABrokerKilledMidRunIsReportedAsALostConnection) {
    // A node of its own, so the shared one stays up for the other tests.
    qx::testing::PrivateBroker broker("killed");
    Client client(parametersOf(broker.account()));
    ASSERT_TRUE(client.open());
    auto channel = client.channel();
    std::optional<ChannelCloseInfo> channelClosed;
    channel->closed().connect([&](const ChannelCloseInfo& info) { channelClosed = info; });

    broker.kill();
    ASSERT_TRUE(runLoopUntil([&] { return client.failure().has_value(); }, 10s));
    const auto kind = client.failure()->kind;
    // Either kind is right, since a killed process can show up as the peer closing the stream or
    // as a socket error, depending on how the system ends it.
    EXPECT_TRUE(kind == ConnectionError::Kind::PeerClosed || kind == ConnectionError::Kind::Socket)
        << toString(kind) << ": " << client.failure()->message;
    EXPECT_FALSE(client.connection().isSocketConnected());
    // There is no second wait here, so the channel must have been told by the time the loop
    // returns with the connection's failure.
    ASSERT_TRUE(channelClosed.has_value());
    EXPECT_EQ(channelClosed->initiator, ChannelCloseInfo::Initiator::Connection);
}

// The sandbox's request log holds no secret of the run, in whatever form a request carries it.
TEST_F(AmqpClient, TheSandboxLogsNoSecret) {
    Client client(parametersOf(qx::testing::sharedBroker()));
    const std::string queue = lookUpReplyQueue(client.runtime());
    ASSERT_FALSE(queue.empty());
    ASSERT_TRUE(client.open());
    auto channel = client.channel();

    const std::string prefix = qx::testing::uniqueName("m");
    // Covers secrets at the top level, in a nested object, inside a list, several in one body, and
    // in form-encoded text that is not JSON.
    const std::vector<std::string> bodies = {
        R"({"receiptId":"SECRET-1","userId":"u1"})",
        R"({"purchaseID":"SECRET-2"})",
        R"({"signedRequest":"SECRET-3","nested":{"password":"SECRET-4","list":[{"passCode":"SECRET-5"}]}})",
        R"({"receipt":"SECRET-6","purchaseToken":"SECRET-7","access_token":"SECRET-8","session_secret_key":"SECRET-9"})",
        "authKey=SECRET-10&sessionKey=SECRET-11",
    };
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        BasicProperties properties = requestProperties("verifyPayment", prefix + std::to_string(i), queue);
        // Puts a secret in a header too. The dereference relies on requestProperties always
        // filling in the header table.
        properties.headers->set("sessionId", std::string("SECRET-12"));
        channel->basicPublish("qxv", "billing_provider", properties, bodies[i]);
    }
    // Lives outside the polling lambda, which reads the whole log again on each pass. Keying by
    // correlation id keeps a line read twice from counting twice, so the wait ends at five
    // distinct requests.
    std::map<std::string, nlohmann::json> seen;
    ASSERT_TRUE(runLoopUntil(
        [&] {
            for (const auto& line : qx::testing::readSandboxLog()) {
                if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
                    seen[line.at("correlationId").get<std::string>()] = line;
                }
            }
            return seen.size() == bodies.size();
        },
        10s));
    // Only the receipt is masked and userId stays readable, so masking goes by field and does not
    // blank the whole body.
    EXPECT_EQ(seen.at(prefix + "0").at("body"), (nlohmann::json{{"receiptId", "***"}, {"userId", "u1"}}));
    EXPECT_EQ(seen.at(prefix + "0").at("headers").at("sessionId"), "***");
    EXPECT_EQ(seen.at(prefix + "2").at("body").at("nested").at("list")[0].at("passCode"), "***");
    // A body that is not JSON is logged under bodyText and masked as a whole. Its size is still
    // recorded, here 38 bytes.
    EXPECT_EQ(seen.at(prefix + "4").at("bodyText"), "***");
    EXPECT_EQ(seen.at(prefix + "4").at("bodySize"), bodies[4].size());

    // The whole log of the run: these requests, the lookups' auth keys, the broker login.
    std::ifstream file(qx::testing::sharedSandbox().requestLog);
    std::stringstream text;
    text << file.rdbuf();
    // The common prefix "SECRET-" catches all twelve numbered values in one search, whichever
    // field they were sent in.
    for (const std::string& secret :
         {std::string("SECRET-"), std::string("not-a-secret"), qx::testing::sharedBroker().password}) {
        EXPECT_EQ(text.str().find(secret), std::string::npos) << secret;
    }
    client.connection().close();
}

}  // namespace
}  // namespace qx::amqp
