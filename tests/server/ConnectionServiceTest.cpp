#include <gtest/gtest.h>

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
        p.handshakeTimeoutMs = 20'000;
        return p;
    }

    // A broker that takes the TCP connection and then says nothing, until it wakes
    // up with everything it had to say.
    static void wakeUp(net::FakeTcpSocket& socket) {
        std::vector<std::uint8_t> frames;
        amqp::method::ConnectionStart start;
        start.mechanisms = "AMQPLAIN";
        amqp::appendFrame(frames, amqp::FrameType::Method, 0, amqp::encodeMethod(start));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionTune{0, 131072, 0}));
        amqp::appendFrame(frames, amqp::FrameType::Method, 0,
                          amqp::encodeMethod(amqp::method::ConnectionOpenOk{}));
        socket.feed(frames);
        socket.peerClose();
    }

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
        socket.acceptConnection();
        EXPECT_TRUE(service.isConnected()) << "the socket is up during the handshake";
        runtime.advance(c.endsAfterMs - 1);
        EXPECT_TRUE(events.empty());
        runtime.advance(1);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_TRUE(socket.aborted());
        EXPECT_FALSE(service.isConnected());

        wakeUp(socket);
        runtime.advance(60'000);
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << "nothing of the attempt after its end";
    }
    // The next attempt starts afresh.
    const std::size_t made = sockets.sockets().size();
    EXPECT_NO_THROW(service.connect(parameters(), "reply.q"));
    EXPECT_EQ(sockets.sockets().size(), made + 1);
}

}  // namespace
}  // namespace qx::server
