/*
 * Checks how a connection attempt ends and who gets to hear of it, with the real connection code
 * running over fake sockets and a hand-driven clock. Each test lets the service open a socket,
 * plays the broker's side through the static helpers, then advances the runtime so that timers and
 * queued events run. The events recorded by the fixture are compared as a whole list, which
 * catches surplus events as well as missing ones. An attempt tells its outcome once, and a
 * connection prepared in advance tells nothing until a connect takes it over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/inject/Injector.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionEvent.h"
#include "server/connection/ConnectionService.h"

namespace qx::server {
namespace {

// The service over the real adapter and AMQP client, on fake sockets and manual time.
class ConnectionServiceTest : public ::testing::Test {
protected:
    ConnectionServiceTest() {
        // One listener for all four outcomes keeps them in a single list in the order they came,
        // so a second event after the expected one cannot go unnoticed.
        for (const char* type : {ConnectionEvent::CONNECTED, ConnectionEvent::CONNECTION_ERROR,
                                 ConnectionEvent::CONNECTION_TIME_OUT, ConnectionEvent::CONNECTION_CLOSE}) {
            service.addEventListener(type, [this](events::Event& e) { events.push_back(e.type()); });
        }
    }

    static amqp::ConnectionParameters parameters() {
        amqp::ConnectionParameters p;
        p.host = "127.0.0.1";
        p.port = 5999;
        p.login = "poker-serv";
        p.password = "secret";
        p.virtualHost = "poker";
        // The handshake has this limit of its own, apart from the service's time-out. It decides
        // the cases in which the service's time-out is below one second.
        p.handshakeTimeoutMs = 20'000;
        return p;
    }

    // A broker that takes the TCP connection and then says nothing, until it wakes
    // up with everything it had to say.
    static void wakeUp(net::FakeTcpSocket& socket) {
        std::vector<std::uint8_t> frames;
        amqp::method::ConnectionStart start;
        start.mechanisms = "AMQPLAIN";
        // Connection methods travel on channel 0, as AMQP requires. The broker's three messages
        // are put in one buffer and fed in one go, without waiting for the client's replies
        // between them.
        amqp::appendFrame(frames, amqp::FrameType::Method, 0, amqp::encodeMethod(start));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionTune{0, 131072, 0}));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionOpenOk{}));
        socket.feed(frames);
        // The close comes after the data, so a client still listening would see a complete
        // handshake and then a loss: two things it could wrongly report.
        socket.peerClose();
    }

    // A broker that has taken the TCP connection answers the whole handshake at once.
    static void answer(net::FakeTcpSocket& socket) {
        std::vector<std::uint8_t> frames;
        amqp::method::ConnectionStart start;
        start.mechanisms = "AMQPLAIN";
        amqp::appendFrame(frames, amqp::FrameType::Method, 0, amqp::encodeMethod(start));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionTune{0, 131072, 0}));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionOpenOk{}));
        socket.feed(frames);
    }
    // The TCP connection has to be accepted before the broker's bytes are fed, which is why
    // answer() alone is used only where a test has accepted it already.
    static void handshake(net::FakeTcpSocket& socket) {
        socket.acceptConnection();
        answer(socket);
    }

    // The service is built from the runtime, the sockets and the injector, so these are declared
    // first. Members are destroyed in reverse order, so the service goes while all three still
    // exist.
    runtime::ManualRuntime runtime;
    net::FakeTcpSocketFactory sockets;
    inject::Injector injector;
    ConnectionService service{runtime, std::make_unique<AMQConnection>(runtime, sockets),
                              std::make_unique<InjectionProviderManager>(injector)};
    std::vector<std::string> events;
};

TEST_F(ConnectionServiceTest, ATimedOutAttemptIsClosedAndHeardFromNoMore) {
    struct Case {
        double timeOut;
        std::int64_t endsAfterMs;
        const char* event;
    };
    // Whole seconds count; below one second only the handshake's own bound ends it.
    const std::vector<Case> cases = {{5, 5000, ConnectionEvent::CONNECTION_TIME_OUT},
                                     {5.9, 5000, ConnectionEvent::CONNECTION_TIME_OUT},
                                     {0.5, 20'000, ConnectionEvent::CONNECTION_ERROR},
                                     {0, 20'000, ConnectionEvent::CONNECTION_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeOut);
        events.clear();
        service.setConnectionTimeOutSeconds(c.timeOut);
        service.connect(parameters(), "reply.q");
        net::FakeTcpSocket& socket = *sockets.last();
        // Accepted but never answered, so the attempt hangs in the handshake and only a timer can
        // end it.
        socket.acceptConnection();
        EXPECT_TRUE(service.isConnected()) << "the socket is up during the handshake";
        // Stops one millisecond short, at 4,999 for a limit of 5,000, to show that the end comes
        // neither early nor late.
        runtime.advance(c.endsAfterMs - 1);
        EXPECT_TRUE(events.empty());
        runtime.advance(1);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_TRUE(socket.aborted());
        EXPECT_FALSE(service.isConnected());

        wakeUp(socket);
        // A minute is longer than both limits, so a timer left running from the ended attempt
        // would fire here and add an event.
        runtime.advance(60'000);
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << "nothing of the attempt after its end";
    }
    // The next attempt starts afresh.
    const std::size_t made = sockets.sockets().size();
    EXPECT_NO_THROW(service.connect(parameters(), "reply.q"));
    EXPECT_EQ(sockets.sockets().size(), made + 1);
}

TEST_F(ConnectionServiceTest, ConnectTakesOverTheConnectionPreparedForItUnlessItFailedOrIsAnother) {
    using Broker = std::function<void(net::FakeTcpSocket&)>;
    // The broker acts twice: before the connect on the prepared socket, and after it on whichever
    // socket the connect uses. When the prepared one is taken over, both are the same socket.
    struct Case {
        const char* name;
        Broker before;  // on the prepared connection, before connect()
        amqp::ConnectionParameters connectWith;
        bool takenOver;
        Broker after;  // on the connection connect() uses
    };
    // A different port alone makes it another broker, so the open connection must not be used for
    // it.
    amqp::ConnectionParameters otherPort = parameters();
    otherPort.port = 6000;
    const Broker nothing = [](net::FakeTcpSocket&) {};
    const std::vector<Case> cases = {
        {"open before the connect", handshake, parameters(), true, nothing},
        {"still in its handshake", [](net::FakeTcpSocket& s) { s.acceptConnection(); }, parameters(), true,
         answer},
        {"refused", [](net::FakeTcpSocket& s) { s.refuseConnection(); }, parameters(), false, handshake},
        {"lost after its handshake",
         [](net::FakeTcpSocket& s) {
             handshake(s);
             s.peerClose();
         },
         parameters(), false, handshake},
        {"another broker", handshake, otherPort, false, handshake},
    };
    service.setConnectionTimeOutSeconds(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        service.prepare(parameters());
        c.before(*sockets.last());
        // Advancing by zero runs what is already due without moving the clock, so an event queued
        // by the prepared connection would show up now.
        runtime.advance(0);
        EXPECT_TRUE(events.empty()) << "nothing of a prepared connection is told";
        EXPECT_FALSE(service.isConnected());
        // Counted after prepare(), so a takeover leaves the number as it is and a fresh connection
        // adds exactly one.
        const std::size_t made = sockets.sockets().size();

        service.connect(c.connectWith, "reply.q");
        EXPECT_TRUE(events.empty()) << "\"connected\" never comes inside connect()";
        EXPECT_EQ(sockets.sockets().size(), c.takenOver ? made : made + 1);
        net::FakeTcpSocket& used = *sockets.last();
        // Throws away the bytes written so far. What is found below was therefore written after
        // connect() returned.
        used.takeWritten();
        c.after(used);
        runtime.advance(0);
        EXPECT_EQ(events, std::vector<std::string>{ConnectionEvent::CONNECTED});
        EXPECT_TRUE(service.isConnected());
        EXPECT_FALSE(used.takeWritten().empty()) << "the session goes on over it";
        // Six seconds pass the five-second time-out set above, so a timer that outlived the
        // success would add a second event.
        runtime.advance(6000);
        EXPECT_EQ(events, std::vector<std::string>{ConnectionEvent::CONNECTED})
            << "the connect's time-out ended with its \"connected\"";
        // The service is shared by all cases, so the connection is closed and its remaining work
        // run before the next case prepares its own. Events this causes are cleared at the top of
        // the loop.
        service.disconnect();
        runtime.advance(0);
    }
}

TEST_F(ConnectionServiceTest, APreparedConnectionNoConnectTookIsClosedByDropOrDisconnect) {
    for (const bool byDisconnect : {false, true}) {
        SCOPED_TRACE(byDisconnect ? "disconnect" : "drop");
        service.prepare(parameters());
        net::FakeTcpSocket& prepared = *sockets.last();
        handshake(prepared);
        // Proves that the finished handshake left the connection open, so the closing seen below
        // is the work of the call under test.
        EXPECT_FALSE(prepared.closeRequested() || prepared.aborted());
        if (byDisconnect) {
            service.disconnect();
        } else {
            service.dropPrepared();
        }
        // Either an orderly close or an abort will do; what matters is that the socket is not left
        // open.
        EXPECT_TRUE(prepared.closeRequested() || prepared.aborted());
        runtime.advance(0);
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace qx::server
