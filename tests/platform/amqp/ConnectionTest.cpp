/*
 * Drives a client-side AMQP connection through a fake socket and a hand-driven clock, so login,
 * channels, deliveries and time-outs are tested without a network or real waiting. What the broker
 * side sends is fed into the socket and the connection reacts before the call returns, which is
 * why tests check results on the next line. What the client writes piles up in the socket until it
 * is taken and decoded back into frames. Tests therefore have to drain earlier output before they
 * count frames, and move the clock themselves for anything that depends on a timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amqp/Connection.h"
#include "platform/amqp/Wire.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::amqp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One decoded client frame that outlives the decoder's view. Just the field matching the type is
// filled: method, header or body; a heartbeat leaves all three empty.
struct PeerFrame {
    FrameType type = FrameType::Heartbeat;
    std::uint16_t channel = 0;
    std::optional<Method> method;
    std::optional<ContentHeader> header;
    std::string body;
};

// Plays the broker on a FakeTcpSocket: reads the client's frames and sends its own.
class FakeBroker {
public:
    explicit FakeBroker(net::FakeTcpSocket& socket) : socket_(socket) {}

    // Drains everything the client wrote since the last call, so frames returned here are gone for
    // a later expect(). A test that wants to see one particular frame has to take the earlier ones
    // first.
    std::vector<PeerFrame> take() {
        Bytes bytes = socket_.takeWritten();
        std::span<const std::uint8_t> data(bytes);
        // The 8-byte protocol header is not a frame, so it is checked and cut off once before the
        // decoder sees the stream. A call made before the client has written anything leaves the
        // flag unset, and a later call still strips the header.
        if (!headerSeen_ && data.size() >= 8) {
            EXPECT_EQ(Bytes(data.begin(), data.begin() + 8),
                      Bytes(std::begin(kProtocolHeader), std::end(kProtocolHeader)));
            headerSeen_ = true;
            data = data.subspan(8);
        }
        decoder_.feed(data);
        std::vector<PeerFrame> frames;
        FrameView view;
        while (decoder_.next(view) == FrameDecoder::Status::Frame) {
            PeerFrame frame{view.type, view.channel, {}, {}, {}};
            if (view.type == FrameType::Method) {
                Decoded<Method> m = decodeMethod(view.payload);
                EXPECT_TRUE(m.ok()) << m.error().message;
                frame.method = m.value();
            } else if (view.type == FrameType::Header) {
                Decoded<ContentHeader> h = decodeContentHeader(view.payload);
                EXPECT_TRUE(h.ok());
                frame.header = h.value();
            } else if (view.type == FrameType::Body) {
                frame.body.assign(view.payload.begin(), view.payload.end());
            }
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    // Takes the pending output and demands that it is exactly one method frame of type M on the
    // given channel. A wrong or absent method records a failure and returns a default M, so the
    // test runs on instead of reading a wrong variant alternative.
    template <class M>
    M expect(std::uint16_t channel = 0) {
        auto frames = take();
        EXPECT_EQ(frames.size(), 1u);
        if (frames.empty() || !frames[0].method || !std::holds_alternative<M>(*frames[0].method)) {
            ADD_FAILURE() << "expected " << methodName({M::kClassId, M::kMethodId});
            return M{};
        }
        EXPECT_EQ(frames[0].channel, channel);
        return std::get<M>(*frames[0].method);
    }

    void send(std::uint16_t channel, const Method& m) {
        Bytes frame;
        appendFrame(frame, FrameType::Method, channel, encodeMethod(m));
        socket_.feed(frame);
    }

    void sendRaw(const Bytes& bytes) { socket_.feed(bytes); }

    // Feeds the content header and all body frames in one piece; the deliver or return method that
    // announces them has to be sent first. The chunk must be above zero or the loop never
    // advances.
    void sendContent(std::uint16_t channel, const BasicProperties& properties, const std::string& body,
                     std::size_t chunk) {
        Bytes frames;
        ContentHeader header;
        header.bodySize = body.size();
        header.properties = properties;
        appendFrame(frames, FrameType::Header, channel, encodeContentHeader(header));
        // A body of 5000 with chunk 4088 gives frames of 4088 and 912 bytes. An empty body gives
        // no body frame at all, so the header alone ends the message.
        for (std::size_t at = 0; at < body.size(); at += chunk) {
            const std::string part = body.substr(at, chunk);
            appendFrame(frames, FrameType::Body, channel, Bytes(part.begin(), part.end()));
        }
        socket_.feed(frames);
    }

    // Accepts the TCP connection and sends connection.start. The take() in between checks and
    // discards the client's protocol header, so that the next take() begins with the reply to
    // start.
    void start(const std::string& mechanisms = "AMQPLAIN") {
        socket_.acceptConnection();
        method::ConnectionStart start;
        start.serverProperties.set("product", "FakeBroker");
        start.mechanisms = mechanisms;
        start.locales = "en_US";
        take();
        send(0, start);
    }

    // Runs the login up to open-ok. The tuning values are channel-max, frame-max and heartbeat, in
    // that order. A failed ASSERT returns from this helper but not from the calling test, so tests
    // that depend on the result check isOpen() themselves.
    void handshake(method::ConnectionTune tune = {2047, 131072, 0}) {
        start();
        expect<method::ConnectionStartOk>();
        send(0, tune);
        auto frames = take();
        // The client answers tune with two frames in a row, tune-ok and connection.open, without
        // waiting in between.
        ASSERT_EQ(frames.size(), 2u);
        send(0, method::ConnectionOpenOk{});
    }

private:
    // Borrowed: the connection owns the socket, so the broker must not be used once that
    // connection is gone.
    net::FakeTcpSocket& socket_;
    // Decodes with the hard limit and not the negotiated frame-max, so an oversized client frame
    // is not rejected here; tests that care compare the body sizes.
    FrameDecoder decoder_{FrameDecoder::kHardLimit};
    bool headerSeen_ = false;
};

// Gives each test a connection on which open() has already been called and whose socket is still
// waiting to be accepted or refused.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { make(); }

    // Replaces the connection, socket and broker, so table-driven tests call it once per case. The
    // runtime is kept, which means a timer left behind by an earlier case would still show up in
    // pendingTimers().
    void make(ConnectionParameters parameters = defaults()) {
        auto socket = std::make_unique<net::FakeTcpSocket>();
        // The raw pointer has to be taken before the move hands the socket to the connection.
        socket_ = socket.get();
        connection_ = std::make_unique<Connection>(runtime_, std::move(socket), std::move(parameters));
        broker_ = std::make_unique<FakeBroker>(*socket_);
        // Cleared after the old connection has been destroyed, so nothing from the previous case
        // counts in the next one.
        failures_.clear();
        opened_ = 0;
        // Both handlers are attached before open(), so even an immediate result would be recorded.
        connection_->opened().connect([this] { ++opened_; });
        connection_->failed().connect([this](const ConnectionError& e) { failures_.push_back(e); });
        connection_->open();
    }

    // The login test compares the socket and the client's frames with these same literals; change
    // them together.
    static ConnectionParameters defaults() {
        ConnectionParameters p;
        p.host = "127.0.0.1";
        p.port = 5999;
        p.login = "poker-serv";
        p.password = "secret";
        p.virtualHost = "poker";
        return p;
    }

    // Needs an open connection and no unread client output, because expect() insists on
    // channel.open being the sole pending frame.
    std::unique_ptr<Channel> openChannel() {
        auto channel = connection_->openChannel();
        broker_->expect<method::ChannelOpen>(channel->id());
        broker_->send(channel->id(), method::ChannelOpenOk{});
        EXPECT_TRUE(channel->isOpen());
        return channel;
    }

    // Declared first and so destroyed last, after the connection that was built on it.
    runtime::ManualRuntime runtime_;
    net::FakeTcpSocket* socket_ = nullptr;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<FakeBroker> broker_;
    std::vector<ConnectionError> failures_;
    int opened_ = 0;
};

TEST_F(ConnectionTest, LogsInWithAmqplainAndTakesTheBrokersTuningAsProposed) {
    EXPECT_EQ(socket_->host(), "127.0.0.1");
    EXPECT_EQ(socket_->port(), 5999);
    // The mechanisms form a space-separated list; AMQPLAIN comes second here to show that the
    // client searches the list and does not just look at its start.
    broker_->start("PLAIN AMQPLAIN");
    EXPECT_TRUE(connection_->isSocketConnected());
    const auto startOk = broker_->expect<method::ConnectionStartOk>();
    EXPECT_EQ(startOk.mechanism, "AMQPLAIN");
    // AMQPLAIN's response is the entries of a field table without its length.
    Bytes response(startOk.response.begin(), startOk.response.end());
    Bytes sized;
    // readTable() wants the 32-bit length in front, so it is put back before the entries are
    // parsed.
    wire::Writer(sized).u32(static_cast<std::uint32_t>(response.size()));
    sized.insert(sized.end(), response.begin(), response.end());
    wire::Reader reader(sized);
    const FieldTable login = codec::readTable(reader);
    EXPECT_EQ(*login.find("LOGIN")->get<std::string>(), "poker-serv");
    EXPECT_EQ(*login.find("PASSWORD")->get<std::string>(), "secret");
    const FieldValue* caps = startOk.clientProperties.find("capabilities");
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(*caps->get<FieldTable>()->find("authentication_failure_close"), FieldValue(true));

    broker_->send(0, method::ConnectionTune{0, 8192, 30});
    const auto frames = broker_->take();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::get<method::ConnectionTuneOk>(*frames[0].method), (method::ConnectionTuneOk{0, 8192, 30}));
    EXPECT_EQ(std::get<method::ConnectionOpen>(*frames[1].method).virtualHost, "poker");
    // Having sent connection.open is not enough: opened fires when the broker's open-ok arrives.
    EXPECT_EQ(opened_, 0);
    broker_->send(0, method::ConnectionOpenOk{});
    EXPECT_EQ(opened_, 1);
    EXPECT_TRUE(connection_->isOpen());
    // A proposed channel-max of 0 means no limit. It is echoed as 0 in tune-ok but reported as
    // 65535, the largest 16-bit channel number.
    EXPECT_EQ(connection_->channelMax(), 65535);
    EXPECT_EQ(connection_->frameMax(), 8192u);
    EXPECT_EQ(connection_->heartbeatSeconds(), 30);
    EXPECT_EQ(*connection_->serverProperties().find("product")->get<std::string>(), "FakeBroker");
    EXPECT_TRUE(failures_.empty());
}

// Each case plays a broker script on a fresh connection that ends in one failure. Whatever the
// cause, the connection must report it exactly once, end up Closed and never signal opened.
TEST_F(ConnectionTest, ReportsEveryWayTheHandshakeCanFail) {
    struct Case {
        const char* name;
        std::function<void(FakeBroker&, net::FakeTcpSocket&)> broker;
        ConnectionError::Kind kind;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"refused login",
         [](FakeBroker& b, net::FakeTcpSocket&) {
             b.start();
             // Removes start-ok, so that the first frame taken after the close is the client's
             // close-ok.
             b.take();
             b.send(0, method::ConnectionClose{403, "ACCESS_REFUSED - Login was refused", 0, 0});
             EXPECT_TRUE(std::holds_alternative<method::ConnectionCloseOk>(*b.take().at(0).method));
         },
         ConnectionError::Kind::AccessRefused, "ACCESS_REFUSED - Login was refused"},
        {"no AMQPLAIN offered", [](FakeBroker& b, net::FakeTcpSocket&) { b.start("PLAIN"); },
         ConnectionError::Kind::AccessRefused, "the broker offers no AMQPLAIN login (it offers \"PLAIN\")"},
        {"virtual host refused",
         [](FakeBroker& b, net::FakeTcpSocket&) {
             b.start();
             b.send(0, method::ConnectionTune{0, 131072, 0});
             // Class 10, method 40 is connection.open, the request being refused. Unlike the 403
             // during login, this counts as ServerClosed and not as AccessRefused.
             b.send(0, method::ConnectionClose{530, "NOT_ALLOWED - vhost poker not found", 10, 40});
         },
         ConnectionError::Kind::ServerClosed, "NOT_ALLOWED - vhost poker not found"},
        {"socket closed during the handshake",
         [](FakeBroker& b, net::FakeTcpSocket& s) {
             b.start();
             s.peerClose();
         },
         ConnectionError::Kind::PeerClosed, "the broker closed the connection during the handshake"},
        {"connection refused", [](FakeBroker&, net::FakeTcpSocket& s) { s.refuseConnection(); },
         ConnectionError::Kind::Socket, "Connection refused"},
        {"other protocol version",
         [](FakeBroker& b, net::FakeTcpSocket& s) {
             s.acceptConnection();
             // The broker's counter-proposal arrives in two halves, so the client has to collect
             // all 8 bytes before it can tell a protocol header from a frame.
             b.sendRaw({'A', 'M', 'Q', 'P'});
             b.sendRaw({1, 1, 0, 10});
         },
         ConnectionError::Kind::VersionMismatch, "the broker speaks AMQP 1-1-0-10, not 0-9-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        c.broker(*broker_, *socket_);
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0].kind, c.kind);
        EXPECT_EQ(failures_[0].message, c.message);
        EXPECT_EQ(connection_->state(), Connection::State::Closed);
        EXPECT_EQ(opened_, 0);
    }
    // After the loop failures_ still holds the last case, the version mismatch, which has no
    // socket error behind it.
    EXPECT_EQ(failures_[0].socketError.has_value(), false);
}

TEST_F(ConnectionTest, SendsHeartbeatsWhenIdleAndFailsWhenTheBrokerFallsSilent) {
    broker_->handshake({0, 131072, 2});
    ASSERT_TRUE(connection_->isOpen());
    // The broker keeps talking for 10 s; the client keeps sending heartbeats.
    for (int i = 0; i < 5; ++i) {
        runtime_.advance(2000);
        // A complete heartbeat frame: type 8, channel 0, length 0 and the end byte 0xCE.
        broker_->sendRaw({8, 0, 0, 0, 0, 0, 0, 0xCE});
    }
    std::size_t heartbeats = 0;
    for (const PeerFrame& f : broker_->take()) {
        heartbeats += f.type == FrameType::Heartbeat ? 1 : 0;
    }
    // A lower bound, because the exact moment of each client heartbeat is not fixed by this test.
    // The count of received ones is exact, since the test sent them.
    EXPECT_GE(heartbeats, 5u);
    EXPECT_TRUE(connection_->isOpen());
    EXPECT_EQ(connection_->stats().heartbeatsReceived, 5u);

    // Then silence: two intervals later the connection counts as lost.
    runtime_.advance(3500);
    EXPECT_TRUE(failures_.empty());
    // The last broker bytes came at 10 s, so with a 2 s interval the limit lies at 14 s. The clock
    // stood at 13.5 s before this step and stands at 14.5 s after it.
    runtime_.advance(1000);
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_EQ(failures_[0].kind, ConnectionError::Kind::HeartbeatTimeout);
    EXPECT_TRUE(socket_->aborted());
    // Losing the connection must also cancel the timer that sends heartbeats.
    EXPECT_EQ(runtime_.pendingTimers(), 0u);
}

TEST_F(ConnectionTest, AsksForTheSmallerHeartbeatOrOursWhenTheBrokerProposesNone) {
    struct Case {
        std::uint16_t proposed;
        std::uint16_t ours;
        std::uint16_t expected;
    };
    // Two non-zero values give the smaller one. A broker's 0 leaves the choice to the client, so
    // {0, 10} gives 10, while the client's own 0 switches heartbeats off even against a proposal
    // of 30.
    const std::vector<Case> cases = {{30, 60, 30}, {30, 10, 10}, {0, 10, 10}, {0, 0, 0}, {30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("proposed " + std::to_string(c.proposed) + ", ours " + std::to_string(c.ours));
        ConnectionParameters p = defaults();
        p.heartbeatSeconds = c.ours;
        make(p);
        broker_->start();
        broker_->expect<method::ConnectionStartOk>();
        broker_->send(0, method::ConnectionTune{0, 131072, c.proposed});
        const auto frames = broker_->take();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(std::get<method::ConnectionTuneOk>(*frames[0].method).heartbeat, c.expected);
        broker_->send(0, method::ConnectionOpenOk{});
        ASSERT_TRUE(connection_->isOpen());
        EXPECT_EQ(connection_->heartbeatSeconds(), c.expected);
        if (c.expected == 0) {
            // This also covers the handshake timer, which must be gone once the connection is
            // open.
            EXPECT_EQ(runtime_.pendingTimers(), 0u) << "no heartbeat, no time-out left";
            runtime_.advance(600'000);
            EXPECT_TRUE(failures_.empty());
            continue;
        }
        // A broker that falls silent is lost two intervals after the last bytes it sent,
        // wherever those fall between our own heartbeats.
        runtime_.advance(1234);
        broker_->sendRaw({8, 0, 0, 0, 0, 0, 0, 0xCE});
        // For an interval of 10 s this stops 19999 ms after the heartbeat fed at 1234 ms, and the
        // next millisecond must bring the failure. A check made just on ticks 10 s apart could not
        // hit 21234 ms.
        runtime_.advance(2 * c.expected * 1000 - 1);
        EXPECT_TRUE(failures_.empty());
        runtime_.advance(1);
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0].kind, ConnectionError::Kind::HeartbeatTimeout);
    }
}

// The message depends on how far the attempt got: one text while TCP is not yet accepted, another
// for any silence after that.
TEST_F(ConnectionTest, AnAttemptNotOpenWithinTheHandshakeTimeOutFailsOnceAndHearsNothingLater) {
    struct Case {
        const char* name;
        std::function<void(FakeBroker&, net::FakeTcpSocket&)> broker;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"TCP never accepted", [](FakeBroker&, net::FakeTcpSocket&) {},
         "the broker did not accept the connection within 5000 ms"},
        {"accepted, never a word", [](FakeBroker&, net::FakeTcpSocket& s) { s.acceptConnection(); },
         "the broker did not complete the handshake within 5000 ms"},
        {"silent after start", [](FakeBroker& b, net::FakeTcpSocket&) { b.start(); },
         "the broker did not complete the handshake within 5000 ms"},
        {"silent after tune",
         [](FakeBroker& b, net::FakeTcpSocket&) {
             b.start();
             b.take();
             b.send(0, method::ConnectionTune{0, 131072, 0});
         },
         "the broker did not complete the handshake within 5000 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionParameters p = defaults();
        p.handshakeTimeoutMs = 5000;
        // With heartbeats off, the handshake timer is the one timer expected, so the zero counts
        // below speak for it alone.
        p.heartbeatSeconds = 0;
        make(p);
        c.broker(*broker_, *socket_);
        // The clock stands still while the broker script runs, so the whole 5000 ms are still
        // ahead and the limit is checked to the millisecond.
        runtime_.advance(4999);
        EXPECT_TRUE(failures_.empty());
        runtime_.advance(1);
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0].kind, ConnectionError::Kind::HandshakeTimeout);
        EXPECT_EQ(failures_[0].message, c.message);
        EXPECT_TRUE(socket_->aborted());
        EXPECT_EQ(connection_->state(), Connection::State::Closed);
        EXPECT_EQ(runtime_.pendingTimers(), 0u);
        // The broker wakes up: the attempt is over.
        socket_->acceptConnection();
        broker_->send(0, method::ConnectionOpenOk{});
        socket_->peerClose();
        // Late accept, open-ok and close must neither open the dead attempt nor report a second
        // failure.
        EXPECT_EQ(opened_, 0);
        EXPECT_EQ(failures_.size(), 1u);
    }
    // Open in time: the bound is gone with the handshake.
    ConnectionParameters p = defaults();
    p.handshakeTimeoutMs = 5000;
    p.heartbeatSeconds = 0;
    make(p);
    broker_->handshake();
    // The timer has to be cancelled on open, not merely ignored when it fires.
    EXPECT_EQ(runtime_.pendingTimers(), 0u);
    runtime_.advance(10'000);
    EXPECT_TRUE(failures_.empty());
    EXPECT_TRUE(connection_->isOpen());
}

TEST_F(ConnectionTest, ClosesWithAReplyCodeOnAnythingMalformedFromTheBroker) {
    auto frame = [](FrameType type, std::uint16_t channel, const Bytes& payload) {
        Bytes out;
        appendFrame(out, type, channel, payload);
        return out;
    };
    // Announces a 3-byte body on channel 1. Sent alone it is unexpected; after a deliver it sets
    // the length that the body case exceeds.
    Bytes header;
    {
        ContentHeader h;
        h.bodySize = 3;
        header = frame(FrameType::Header, 1, encodeContentHeader(h));
    }
    Bytes deliver = frame(FrameType::Method, 1, encodeMethod(method::BasicDeliver{"t", 1, false, "", "q"}));
    struct Case {
        const char* name;
        Bytes bytes;
        std::uint16_t code;
    };
    // Hand-written frames are type, 2-byte channel, 4-byte length, payload and end byte. In the
    // frame-max case the length is 0x2000, or 8192; with 8 bytes of framing that makes 8200, over
    // the 8192 agreed. It must be refused from the length alone, as the payload never arrives. The
    // unknown method is class 10, method 99, and the truncated one is connection.close with a
    // single argument byte.
    const std::vector<Case> cases = {
        {"wrong frame end", {8, 0, 0, 0, 0, 0, 0, 0x00}, reply::kFrameError},
        {"unknown frame type", {5, 0, 0, 0, 0, 0, 0, 0xCE}, reply::kFrameError},
        {"frame over the negotiated frame-max", {3, 0, 1, 0, 0, 0x20, 0, 0}, reply::kFrameError},
        {"unknown method", frame(FrameType::Method, 0, {0, 10, 0, 99}), reply::kNotImplemented},
        {"truncated arguments", frame(FrameType::Method, 0, {0, 10, 0, 50, 0}), reply::kSyntaxError},
        {"content header with no deliver", header, reply::kUnexpectedFrame},
        {"frame on a channel never opened",
         frame(FrameType::Method, 9, encodeMethod(method::ChannelOpenOk{})), reply::kChannelError},
        {"body longer than its header",
         [&] {
             Bytes b = deliver;
             Bytes h = header;
             // Four bytes against the three announced. No consumer is registered, so the error has
             // to come from assembling the body and not from delivering it.
             Bytes body = frame(FrameType::Body, 1, {'a', 'b', 'c', 'd'});
             b.insert(b.end(), h.begin(), h.end());
             b.insert(b.end(), body.begin(), body.end());
             return b;
         }(),
         reply::kFrameError},
        {"heartbeat on a channel", {8, 0, 1, 0, 0, 0, 0, 0xCE}, reply::kFrameError},
        {"a second connection.start", frame(FrameType::Method, 0, encodeMethod(method::ConnectionStart{})),
         reply::kCommandInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        broker_->handshake({0, 8192, 0});
        // Opens channel 1, so that the frames on it fail for their own fault. Channel 9 is left
        // unopened for the case that needs it.
        auto channel = openChannel();
        broker_->sendRaw(c.bytes);
        const auto frames = broker_->take();
        ASSERT_FALSE(frames.empty());
        // The close must be the last thing the client writes, whatever came before it.
        ASSERT_TRUE(frames.back().method.has_value());
        const auto* close = std::get_if<method::ConnectionClose>(&*frames.back().method);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->replyCode, c.code) << close->replyText;
        // An orderly close and not an abort, in contrast to the time-outs, since a reply has just
        // been written for the broker to read.
        EXPECT_TRUE(socket_->closeRequested());
        ASSERT_EQ(failures_.size(), 1u);
        EXPECT_EQ(failures_[0].kind, ConnectionError::Kind::ProtocolError);
        EXPECT_EQ(failures_[0].replyCode, c.code);
        EXPECT_FALSE(failures_[0].message.empty());
        EXPECT_EQ(channel->state(), Channel::State::Closed);
    }
}

TEST_F(ConnectionTest, ChannelHoldsRequestsUntilOpenAndReportsTheBrokersClose) {
    broker_->handshake();
    auto channel = connection_->openChannel();
    EXPECT_EQ(channel->id(), 1);
    broker_->expect<method::ChannelOpen>(1);
    int bound = 0;
    channel->queueBind("reply.q", "qxv", "GameTable_1", [&] { ++bound; });
    // Before open-ok the bind is held back; it goes out by itself when the channel opens.
    EXPECT_TRUE(broker_->take().empty());
    broker_->send(1, method::ChannelOpenOk{});
    const auto bind = broker_->expect<method::QueueBind>(1);
    EXPECT_EQ(bind.queue, "reply.q");
    EXPECT_EQ(bind.exchange, "qxv");
    EXPECT_EQ(bind.routingKey, "GameTable_1");
    broker_->send(1, method::QueueBindOk{});
    EXPECT_EQ(bound, 1);

    std::vector<ChannelCloseInfo> closes;
    channel->closed().connect([&](const ChannelCloseInfo& info) { closes.push_back(info); });
    channel->queueBind("reply.q", "missing", "k", [&] { ++bound; });
    broker_->take();
    broker_->send(1, method::ChannelClose{404, "NOT_FOUND - no exchange 'missing'", 50, 20});
    broker_->expect<method::ChannelCloseOk>(1);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].initiator, ChannelCloseInfo::Initiator::Broker);
    EXPECT_EQ(closes[0].replyCode, 404);
    EXPECT_EQ(closes[0].classId, 50);
    EXPECT_EQ(closes[0].methodId, 20);
    // The refused bind must not run its callback, so the count stays at the one that succeeded.
    EXPECT_EQ(bound, 1);
    EXPECT_FALSE(channel->isOpen());
    // A request on a closed channel is dropped without an exception and without a frame.
    channel->queueBind("reply.q", "qxv", "k");
    EXPECT_TRUE(broker_->take().empty());

    // Numbers are not reused; a late frame for the old number is dropped.
    auto second = connection_->openChannel();
    EXPECT_EQ(second->id(), 2);
    // Contrast with a channel number never opened, where a frame closes the whole connection with
    // a channel error.
    broker_->send(1, method::QueueBindOk{});
    EXPECT_TRUE(connection_->isOpen());

    // The client's own close waits for close-ok.
    broker_->send(2, method::ChannelOpenOk{});
    broker_->take();
    std::vector<ChannelCloseInfo> secondCloses;
    second->closed().connect([&](const ChannelCloseInfo& info) { secondCloses.push_back(info); });
    second->close();
    EXPECT_EQ(broker_->expect<method::ChannelClose>(2).replyCode, 200);
    EXPECT_TRUE(secondCloses.empty());
    broker_->send(2, method::ChannelCloseOk{});
    ASSERT_EQ(secondCloses.size(), 1u);
    EXPECT_EQ(secondCloses[0].initiator, ChannelCloseInfo::Initiator::Client);
}

TEST_F(ConnectionTest, AssemblesDeliveriesAndSplitsPublishedBodiesByFrameMax) {
    // A frame-max of 4096 leaves 4088 bytes of payload, after 7 bytes of frame header and 1 end
    // byte.
    broker_->handshake({0, 4096, 0});
    auto channel = openChannel();
    std::vector<Delivery> deliveries;
    std::string tag;
    ConsumeOptions options;
    options.noAck = true;
    channel->basicConsume(
        "reply.q", options, [&](const Delivery& d) { deliveries.push_back(d); },
        [&](const std::string& t) { tag = t; });
    const auto consume = broker_->expect<method::BasicConsume>(1);
    EXPECT_EQ(consume.queue, "reply.q");
    EXPECT_TRUE(consume.noAck);
    // An empty tag asks the broker to choose one; the chosen tag comes back in consume-ok and
    // reaches the second callback.
    EXPECT_TRUE(consume.consumerTag.empty());
    broker_->send(1, method::BasicConsumeOk{"amq.ctag-1"});
    EXPECT_EQ(tag, "amq.ctag-1");

    BasicProperties props;
    props.correlationId = "c-1";
    props.headers =
        FieldTable{{"providerName", std::string("GameProvider")}, {"method_name", std::int32_t{7}}};
    const std::string body(5000, 'z');
    broker_->send(1, method::BasicDeliver{"amq.ctag-1", 1, false, "qxv", "GameTable_3"});
    broker_->sendContent(1, props, body, 4088);
    broker_->send(1, method::BasicDeliver{"amq.ctag-1", 2, false, "", "reply.q"});
    // With no body frame to follow, the header has to complete the delivery. Empty properties also
    // show whether those of the first message leak through.
    broker_->sendContent(1, {}, "", 4088);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].routingKey, "GameTable_3");
    EXPECT_EQ(deliveries[0].body, body);
    EXPECT_EQ(deliveries[0].properties, props);
    EXPECT_EQ(deliveries[1].body, "");
    EXPECT_EQ(deliveries[1].properties, BasicProperties{}) << "nothing of the message before";
    EXPECT_EQ(deliveries[1].routingKey, "reply.q");
    EXPECT_EQ(deliveries[1].deliveryTag, 2u);

    BasicProperties out;
    out.contentType = "application/json";
    out.deliveryMode = 1;
    out.priority = 0;
    out.correlationId = "c-2";
    out.replyTo = "reply.q";
    out.headers = FieldTable{{"method_name", std::string("authUser")}};
    std::string big(10000, 'a');
    // Index 4087 is the last byte that fits in the first body frame, so a split that is off by one
    // would move the mark.
    big[4087] = 'X';
    channel->basicPublish("qxv", "auth_provider", out, big);
    const auto frames = broker_->take();
    // One publish method, one content header and three body frames.
    ASSERT_EQ(frames.size(), 5u);
    const auto& publish = std::get<method::BasicPublish>(*frames[0].method);
    EXPECT_EQ(publish.exchange, "qxv");
    EXPECT_EQ(publish.routingKey, "auth_provider");
    EXPECT_FALSE(publish.mandatory);
    EXPECT_EQ(frames[1].header->bodySize, 10000u);
    EXPECT_EQ(frames[1].header->properties, out);
    EXPECT_EQ(frames[2].body.size(), 4088u);
    EXPECT_EQ(frames[3].body.size(), 4088u);
    // 10000 - 2 * 4088 = 1824 bytes remain for the last frame.
    EXPECT_EQ(frames[4].body.size(), 1824u);
    EXPECT_EQ(frames[2].body.back(), 'X');
    EXPECT_EQ(frames[2].body + frames[3].body + frames[4].body, big);

    // AMQP short strings hold at most 255 bytes. The key has to be rejected before anything is
    // written, because a half-sent message would spoil the channel.
    EXPECT_THROW(channel->basicPublish("qxv", std::string(256, 'k'), out, "{}"), std::invalid_argument);
    EXPECT_TRUE(broker_->take().empty());
}

TEST_F(ConnectionTest, CloseSendsCode200WithoutWaitingAndReportsNothing) {
    broker_->handshake();
    auto channel = openChannel();
    int channelCloses = 0;
    channel->closed().connect([&](const ChannelCloseInfo&) { ++channelCloses; });
    connection_->close();
    const auto close = broker_->expect<method::ConnectionClose>();
    EXPECT_EQ(close.replyCode, 200);
    EXPECT_TRUE(socket_->closeRequested());
    // The client counts itself as disconnected at once, although no close-ok has come.
    EXPECT_FALSE(connection_->isSocketConnected());
    socket_->peerClose();
    EXPECT_TRUE(failures_.empty());
    // The owner's own close moves channels to Closed without firing their closed signal; a lost
    // connection does fire it.
    EXPECT_EQ(channelCloses, 0);
    EXPECT_EQ(channel->state(), Channel::State::Closed);
}

TEST_F(ConnectionTest, CloseBeforeOpenDropsTheAttemptWithoutAWord) {
    const std::vector<std::pair<const char*, std::function<void(FakeBroker&)>>> stages = {
        {"socket not connected yet", [](FakeBroker&) {}},
        {"after start", [](FakeBroker& b) { b.start(); }},
        {"after tune",
         [](FakeBroker& b) {
             b.start();
             b.send(0, method::ConnectionTune{0, 131072, 5});
         }},
    };
    for (const auto& [name, stage] : stages) {
        SCOPED_TRACE(name);
        make();
        stage(*broker_);
        // Discards what the handshake wrote so far, so written() afterwards shows just what
        // close() and the late events add.
        socket_->takeWritten();
        connection_->close();
        // No connection.close is due before the connection is open, so the socket is aborted and
        // not closed in an orderly way.
        EXPECT_TRUE(socket_->aborted());
        EXPECT_FALSE(socket_->closeRequested());
        EXPECT_TRUE(socket_->written().empty());
        EXPECT_EQ(runtime_.pendingTimers(), 0u);
        // A late accept would normally trigger the protocol header and open-ok the opened signal;
        // after close() both must go unheard.
        socket_->acceptConnection();
        broker_->send(0, method::ConnectionOpenOk{});
        EXPECT_TRUE(socket_->written().empty());
        EXPECT_TRUE(failures_.empty());
        EXPECT_EQ(opened_, 0);
        EXPECT_EQ(connection_->state(), Connection::State::Closed);
    }
}

TEST_F(ConnectionTest, ALossClosesChannelsThenReportsAndMayFreeEverythingFromTheHandlers) {
    broker_->handshake();
    auto first = openChannel();
    auto second = openChannel();
    std::vector<std::string> order;
    // The first channel's handler frees the second one; the connection's frees itself.
    first->closed().connect([&](const ChannelCloseInfo& info) {
        EXPECT_EQ(info.initiator, ChannelCloseInfo::Initiator::Connection);
        order.push_back("first");
        // Destroys a channel while the connection is still working through its channels, so that
        // walk must tolerate entries vanishing under it.
        second.reset();
    });
    connection_->failed().connect([&](const ConnectionError& e) {
        order.push_back(toString(e.kind));
        // Frees the connection from inside its own signal; after the handlers return it must not
        // touch its members. The socket went with it, so socket_ and broker_ are off limits from
        // here on.
        connection_.reset();
    });
    socket_->peerClose();
    // Channels hear of the loss before the connection reports it. If failed came first, its
    // handler could free the connection before the channels were told.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "connection lost"}));
    EXPECT_EQ(connection_, nullptr);
    EXPECT_EQ(first->state(), Channel::State::Closed);
    // The channel has outlived its connection, and a request on it must simply come to nothing.
    first->queueBind("q", "x", "k");
}

TEST_F(ConnectionTest, ADeliveryHandlerMayFreeItsChannel) {
    broker_->handshake();
    auto channel = openChannel();
    int deliveries = 0;
    channel->basicConsume("q", {}, [&](const Delivery& d) {
        ++deliveries;
        EXPECT_EQ(d.body, "{}");
        // Frees the channel whose delivery callback is running, so the delivery and the callback
        // itself must not live solely inside the channel.
        channel.reset();
        EXPECT_EQ(d.routingKey, "q") << "the delivery outlives its channel";
    });
    broker_->take();
    broker_->send(1, method::BasicConsumeOk{"t"});
    broker_->send(1, method::BasicDeliver{"t", 1, false, "", "q"});
    broker_->sendContent(1, {}, "{}", 4088);
    EXPECT_EQ(deliveries, 1);
    // Destroying an open channel sends channel.close on its own, with the same code 200 as an
    // explicit close().
    EXPECT_EQ(broker_->expect<method::ChannelClose>(1).replyCode, 200);
    // Its close-ok lands on a retired number.
    broker_->send(1, method::ChannelCloseOk{});
    EXPECT_TRUE(connection_->isOpen());
}

// A handler that runs a nested loop sees later messages arrive under it.
TEST_F(ConnectionTest, ADeliveryAHandlerHoldsStaysAsItWasWhileMoreMessagesComeUnderIt) {
    broker_->handshake();
    auto channel = openChannel();
    BasicProperties first;
    first.correlationId = "c-1";
    BasicProperties returned;
    returned.correlationId = "c-returned";
    BasicProperties second;
    second.correlationId = "c-2";
    std::vector<std::string> seen;
    channel->basicConsume("q", {}, [&](const Delivery& d) {
        seen.push_back(d.properties.correlationId.value_or("-") + ":" + d.body);
        // Just the first delivery feeds more messages; without this check the second would send
        // itself again without end.
        if (d.deliveryTag != 1) {
            return;
        }
        // Feeds the socket while the connection is still inside its own read, as a nested loop
        // would. The returned message is assembled from the same kind of header and body frames,
        // but must not reach the consumer or overwrite the delivery being held.
        broker_->send(1, method::BasicReturn{312, "NO_ROUTE", "qxv", "nowhere"});
        broker_->sendContent(1, returned, "returned body", 4088);
        broker_->send(1, method::BasicDeliver{"t", 2, false, "", "q"});
        broker_->sendContent(1, second, "second", 4088);
        // Reads the same reference again after two more messages have been assembled on this
        // channel.
        seen.push_back(d.properties.correlationId.value_or("-") + ":" + d.body);
    });
    broker_->take();
    broker_->send(1, method::BasicConsumeOk{"t"});
    broker_->send(1, method::BasicDeliver{"t", 1, false, "", "q"});
    broker_->sendContent(1, first, "{}", 4088);
    // The first delivery, the second nested inside it, then the first once more and unchanged.
    EXPECT_EQ(seen, (std::vector<std::string>{"c-1:{}", "c-2:second", "c-1:{}"}));
    EXPECT_TRUE(connection_->isOpen());
}

}  // namespace
}  // namespace qx::amqp
