/*
 * Drives a whole RTMP client connection against an in-memory server session, over a fake socket
 * and a runtime whose clock and posted work move only when a test says so. Peer ties these
 * together: its pump carries bytes both ways and runs posted work, while callbacks record what
 * each side saw. Tests issue client calls, pump, take the server's recorded commands and answer
 * them. Where timing matters they feed the socket directly, to look at the state between the
 * arrival of bytes and the later turn that reports them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/media/ServerSession.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/rtmp/Avc.h"
#include "platform/rtmp/ChunkStarts.h"
#include "platform/rtmp/NetStatusCode.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStream.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::rtmp {
namespace {

using testing::ServerSession;
using Args = std::vector<Amf0Value>;

// Holds the complete argument list of a command or data message. In a command, args[0] is the
// name, args[1] the transaction, args[2] the command object, and the caller's own arguments start
// at args[3]. Data messages have no transaction, so their values follow the name directly.
struct Command {
    std::uint32_t streamId;
    Args args;
    std::string name() const { return args.empty() ? "" : args[0].asString(); }
    double transaction() const { return args.size() > 1 ? args[1].asNumber() : -1; }
};

// A client connection against an in-memory server session.
struct Peer {
    // The callbacks registered here capture `this`, so a Peer has to stay where it was built.
    Peer() {
        connection = std::make_unique<RtmpConnection>(runtime, sockets);
        connection->status().connect([this](const Amf0Value& info) {
            codes.push_back(info.getString("code"));
            statuses.push_back(info);
        });
        connection->error().connect([this](const ErrorReport& e) { errors.push_back(e); });
        server.onCommand = [this](std::uint32_t id, const Args& args) { commands.push_back({id, args}); };
        server.onData = [this](std::uint32_t id, const Args& args) { data.push_back({id, args}); };
        server.onMedia = [this](const Message& m) { media.push_back(m); };
    }

    // The socket made most recently. Valid only once connect() has created one, and not after the
    // connection has let it go.
    net::FakeTcpSocket& socket() { return *sockets.last(); }

    // Moves bytes both ways and runs what the client posted.
    void pump() {
        // A fixed number of rounds, because one exchange prompts the next: the client's handshake
        // must be answered before it can send connect. Each round goes client to server, server to
        // client, then posted work. A failed ASSERT in here leaves only pump(), and the calling
        // test runs on.
        for (int i = 0; i < 4; ++i) {
            if (ended()) {
                return;  // the connection let its socket go
            }
            if (sockets.last()) {
                ASSERT_TRUE(server.feed(socket().takeWritten())) << server.error();
                const auto out = server.takeOutput();
                if (!out.empty()) {
                    socket().feed(out);
                }
            }
            runtime.runPending();
        }
    }

    bool ended() const {
        // Looks at the last code alone. A rejection is not an end: the socket stays until someone
        // closes it, so pumping goes on.
        return !codes.empty() && (codes.back() == "NetConnection.Connect.Closed" ||
                                  codes.back() == "NetConnection.Connect.Failed");
    }

    // Removes and returns the oldest command of that name, so repeated calls walk through equal
    // commands in order of arrival, and an empty result means none is left.
    std::optional<Command> take(const std::string& name) {
        for (auto it = commands.begin(); it != commands.end(); ++it) {
            if (it->name() == name) {
                // Copied before the erase, which invalidates the iterator.
                Command c = *it;
                commands.erase(it);
                return c;
            }
        }
        return std::nullopt;
    }

    Amf0Value successRecord(const std::string& token) {
        return Amf0Value::object({{"level", Amf0Value::string("status")},
                                  {"code", Amf0Value::string("NetConnection.Connect.Success")},
                                  {"secureToken", Amf0Value::string(token)}});
    }

    // Connects and answers connect with success.
    void open() {
        connection->connect("rtmp://media.test:1940/video");
        socket().acceptConnection();
        pump();
        auto connect = take("connect");
        // If this fails, open() returns early and its caller continues with a connection that
        // never opened.
        ASSERT_TRUE(connect);
        // connect is the connection's first call and has transaction 1.
        server.reply(1, true, {successRecord("ab")},
                     Amf0Value::object({{"fmsVer", Amf0Value::string("FMS/3,5")}}));
        pump();
        ASSERT_TRUE(connection->connected());
    }

    // Answers the pending createStream calls with ids from 1 in order.
    void answerCreateStreams() {
        // Ids follow the order of the requests, so the stream that asked first gets 1. Numbering
        // restarts with every call; a second use on the same connection would hand out ids already
        // in use.
        double next = 1;
        while (auto c = take("createStream")) {
            server.reply(c->transaction(), true, {Amf0Value::number(next++)});
        }
        pump();
    }

    // Declared before `connection`, as is the socket factory: members are destroyed in reverse
    // order, so both outlive the connection built on them.
    runtime::ManualRuntime runtime;
    net::FakeTcpSocketFactory sockets;
    ServerSession server;
    std::unique_ptr<RtmpConnection> connection;
    std::vector<std::string> codes;
    std::vector<Amf0Value> statuses;
    std::vector<ErrorReport> errors;
    std::vector<Command> commands;
    std::vector<Command> data;
    std::vector<Message> media;
};

// Every test gets a Peer of its own by inheritance. Table tests build another one per case and
// leave the inherited one idle, since a connection that has ended would carry its codes into the
// next case.
class RtmpConnectionTest : public ::testing::Test, public Peer {};

TEST_F(RtmpConnectionTest, ConnectsWithTheApplicationAndReportsTheServersRecordLater) {
    // A URL of another scheme is refused at once, in the call, and leaves the connection usable
    // for the next connect().
    EXPECT_THROW(connection->connect("http://media.test/video"), std::invalid_argument);
    connection->connect("rtmp://media.test:1940/video");
    EXPECT_EQ(socket().host(), "media.test");
    EXPECT_EQ(socket().port(), 1940);
    socket().acceptConnection();
    pump();
    auto connect = take("connect");
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->transaction(), 1);
    ASSERT_EQ(connect->args.size(), 3u);
    EXPECT_EQ(connect->args[2].getString("app"), "video");
    EXPECT_EQ(connect->args[2].getString("tcUrl"), "rtmp://media.test:1940/video");
    EXPECT_FALSE(connection->connected());

    server.reply(1, true, {successRecord("00ff")}, Amf0Value::object());
    const auto out = server.takeOutput();
    // Fed by hand instead of through pump(), which would also run the posted work and hide the gap
    // between being connected and reporting it.
    socket().feed(out);
    EXPECT_TRUE(connection->connected());
    EXPECT_TRUE(codes.empty());  // reported on a later turn
    runtime.runPending();
    ASSERT_EQ(codes, std::vector<std::string>{"NetConnection.Connect.Success"});
    EXPECT_EQ(statuses[0].getString("secureToken"), "00ff");
    // One connection cannot be opened twice; this is a caller's mistake and so an exception, not a
    // status.
    EXPECT_THROW(connection->connect("rtmp://media.test/video"), std::logic_error);
}

TEST_F(RtmpConnectionTest, EndsWithTheCodeOfHowItEnded) {
    struct Case {
        const char* name;
        std::function<void(Peer&)> act;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"refused",
         [](Peer& t) {
             t.connection->connect("rtmp://media.test/video");
             t.socket().refuseConnection();
             t.runtime.runPending();
         },
         {"NetConnection.Connect.Failed"}},
        {"no answer in time",
         [](Peer& t) {
             t.connection->connect("rtmp://media.test/video");
             t.socket().acceptConnection();
             t.pump();
             // The handshake is finished and connect was sent, but never answered, so only the
             // timer can end the attempt.
             t.runtime.advance(10'000);
         },
         {"NetConnection.Connect.Failed"}},
        {"rejected, then dropped",
         [](Peer& t) {
             t.connection->connect("rtmp://media.test/video");
             t.socket().acceptConnection();
             t.pump();
             // A refusal by the server is reported as its own code, and the connection then waits
             // for the socket to close, which adds the second code.
             t.server.reply(
                 1, false,
                 {Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Rejected")}})});
             t.pump();
             t.runtime.advance(20'000);  // answered: the time-out no longer applies
             t.socket().peerClose();
             t.runtime.runPending();
         },
         {"NetConnection.Connect.Rejected", "NetConnection.Connect.Closed"}},
        {"lost after success",
         [](Peer& t) {
             t.open();
             t.socket().peerClose();
             t.runtime.runPending();
         },
         {"NetConnection.Connect.Success", "NetConnection.Connect.Closed"}},
        {"server's close call",
         [](Peer& t) {
             t.open();
             // The server can end a session by a command as well as by closing the socket; the
             // client reports both in the same way.
             t.server.sendCommand(0, {Amf0Value::string("close"), Amf0Value::number(0), Amf0Value::null()});
             t.pump();
         },
         {"NetConnection.Connect.Success", "NetConnection.Connect.Closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Peer t;
        c.act(t);
        // Compares the whole list, so a code reported twice or in the wrong order fails too.
        EXPECT_EQ(t.codes, c.codes);
        EXPECT_FALSE(t.connection->connected());
    }
}

TEST_F(RtmpConnectionTest, ReportsNothingAfterClose) {
    open();
    // The result callback writes into `codes`, so a reply delivered after close() would appear
    // beside the status codes.
    connection->call("secureTokenResponse", {[this](const Amf0Value&) { codes.push_back("result"); }, {}},
                     {Amf0Value::string("x")});
    pump();
    auto call = take("secureTokenResponse");
    ASSERT_TRUE(call);
    server.reply(call->transaction(), true, {Amf0Value::boolean(true)});
    socket().feed(server.takeOutput());
    socket().peerClose();  // both reports are posted, neither has run
    // Closing has to silence work that is already queued, not only stop new work from being
    // posted.
    connection->close();
    runtime.runPending();
    EXPECT_EQ(codes, std::vector<std::string>{"NetConnection.Connect.Success"});
    EXPECT_FALSE(connection->connected());
}

TEST_F(RtmpConnectionTest, CallsGetTheirRepliesAndTheServerCallsByName) {
    open();
    std::vector<std::string> replies;
    auto responder = [&replies](const std::string& tag) {
        // The tag is captured by value because the callbacks run long after this helper has
        // returned; `replies` lives until the end of the test and can be a reference.
        return Responder{
            [&replies, tag](const Amf0Value& v) { replies.push_back(tag + " result " + v.toString()); },
            [&replies, tag](const Amf0Value& v) { replies.push_back(tag + " status " + v.toString()); }};
    };
    connection->call("a", responder("a"), {Amf0Value::string("arg")});
    connection->call("b", responder("b"), {});
    connection->call("c", responder("c"), {});
    connection->call("d", responder("d"), {});
    pump();
    auto a = take("a");
    auto b = take("b");
    auto c = take("c");
    auto d = take("d");
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(a->args[3].asString(), "arg");
    EXPECT_NE(a->transaction(), b->transaction());
    // Answered out of order; the last without any value.
    server.reply(b->transaction(), false,
                 {Amf0Value::object({{"code", Amf0Value::string("NetConnection.Call.Failed")}})});
    server.reply(a->transaction(), true, {Amf0Value::boolean(true)});
    server.reply(c->transaction(), true, {Amf0Value::string("true")});
    server.reply(d->transaction(), true, {});
    server.reply(99, true, {Amf0Value::boolean(true)});  // nobody asked
    int bandwidthCalls = 0;
    connection->setClientHandler("onBWDone", [&](const Args&) { ++bandwidthCalls; });
    server.sendCommand(0, {Amf0Value::string("onBWDone"), Amf0Value::number(0), Amf0Value::null()});
    // A call to a name without a handler is ignored, as is the reply to transaction 99: neither
    // may count as an error or end the connection.
    server.sendCommand(0, {Amf0Value::string("noReceiver"), Amf0Value::number(0), Amf0Value::null()});
    pump();
    EXPECT_EQ(replies,
              (std::vector<std::string>{R"(b status {"code":"NetConnection.Call.Failed"})", "a result true",
                                        R"(c result "true")", "d result undefined"}));
    EXPECT_EQ(bandwidthCalls, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(connection->connected());
}

TEST_F(RtmpConnectionTest, AnswersPingsAndAcknowledgesItsWindow) {
    open();
    std::vector<Message> control;
    std::vector<std::uint8_t> window;
    // A window of 100 bytes, as a four-byte big-endian number. The connection has already received
    // more than that in the handshake alone, so an acknowledgement is due.
    putBE(window, 100, 4);
    server.sendMessage(2, MessageType::WindowAckSize, 0, 0, window);
    // User control event 6 is a ping with a four-byte timestamp; the answer is event 7 with the
    // same four bytes.
    const std::vector<std::uint8_t> ping{0, 6, 0, 0, 0x12, 0x34};
    server.sendMessage(2, MessageType::UserControl, 0, 0, ping);
    socket().feed(server.takeOutput());
    // Reads the client's bytes directly, without the server session. A new decoder remembers no
    // earlier headers, so the messages read here have to begin with full ones.
    ChunkDecoder decoder;
    const auto written = socket().takeWritten();
    decoder.feed(written);
    Message m;
    std::vector<std::uint8_t> pong;
    bool acknowledged = false;
    while (decoder.next(m) == ChunkDecoder::Status::Message) {
        if (m.type == static_cast<std::uint8_t>(MessageType::UserControl)) {
            pong = m.payload;
        }
        acknowledged = acknowledged || m.type == static_cast<std::uint8_t>(MessageType::Acknowledgement);
    }
    EXPECT_EQ(pong, (std::vector<std::uint8_t>{0, 7, 0, 0, 0x12, 0x34}));
    EXPECT_TRUE(acknowledged);
}

TEST_F(RtmpConnectionTest, AProtocolViolationIsAnAsynchronousErrorThenALoss) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> badAmf;
    // The string claims nine bytes and has one. The chunk itself is sound, so the failure comes
    // from the AMF0 layer above it.
    encodeMessage(badAmf, 3, MessageType::CommandAmf0, 0, 0, std::vector<std::uint8_t>{0x02, 0x00, 0x09, 'x'},
                  128);
    std::vector<std::uint8_t> zeroChunk;
    encodeMessage(zeroChunk, 2, MessageType::SetChunkSize, 0, 0, std::vector<std::uint8_t>{0, 0, 0, 0}, 128);
    // 0xC7 is a type-3 header on chunk stream 7, where nothing was sent before. The three cases
    // fail in different layers and must all end alike.
    const Case cases[] = {
        {"chunk without a first header", {0xC7, 1, 2}}, {"bad AMF0", badAmf}, {"chunk size 0", zeroChunk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Peer t;
        t.open();
        t.socket().feed(c.bytes);
        // The abort happens while the bytes are being fed, before any listener hears of it; the
        // error and the closing code follow once the posted work runs.
        EXPECT_TRUE(t.socket().aborted());  // the socket goes on the next turn
        t.runtime.runPending();
        ASSERT_EQ(t.errors.size(), 1u);
        EXPECT_EQ(t.errors[0].type, "asyncError");
        EXPECT_EQ(t.codes.back(), "NetConnection.Connect.Closed");
    }
}

TEST_F(RtmpConnectionTest, MessagesLeftUnfinishedBeyondTheCapFailTheConnection) {
    open();
    std::vector<std::uint8_t> bytes;
    // Enough if each begun message counts for at least 64 KiB: 33554432 / 65536 = 512, and one
    // more goes over.
    const std::size_t streams = kMaxUnfinishedBytes / (64 * 1024) + 1;
    for (std::uint32_t csid = 10; csid < 10 + streams; ++csid) {
        const auto chunk = qx::testing::firstChunkOf(csid, kMaxMessageSize - 1);
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    }
    // All the chunks arrive in a single read, so the cap has to hold within one feed and not just
    // between reads.
    socket().feed(bytes);
    EXPECT_TRUE(socket().aborted());
    runtime.runPending();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, "asyncError");
    // The decoder's own text, with the layer it came from put in front.
    EXPECT_EQ(errors[0].text, "chunk stream: unfinished messages beyond 33554432 bytes");
    EXPECT_EQ(codes.back(), "NetConnection.Connect.Closed");
    EXPECT_FALSE(connection->connected());
}

TEST_F(RtmpConnectionTest, AListenerMayDestroyTheConnection) {
    // Destroys the connection from inside its own signal, while the code that reports the status
    // is still on the stack.
    connection->status().connect([this](const Amf0Value&) { connection.reset(); });
    connection->connect("rtmp://media.test/video");
    socket().refuseConnection();
    runtime.runPending();
    EXPECT_EQ(connection, nullptr);
    // A second turn, in case anything was still queued: it must not reach the destroyed
    // connection.
    runtime.runPending();
}

TEST_F(RtmpConnectionTest, ManyStreamsShareOneConnection) {
    open();
    RtmpStream first(*connection);
    RtmpStream second(*connection);
    RtmpStream published(*connection);
    std::vector<std::string> firstCodes;
    std::vector<std::string> secondCodes;
    std::vector<std::string> metaData;
    std::vector<std::size_t> frames;
    first.status().connect([&](const Amf0Value& info) { firstCodes.push_back(info.getString("code")); });
    second.status().connect([&](const Amf0Value& info) { secondCodes.push_back(info.getString("code")); });
    second.data().connect([&](const std::string& handler, const Args& args) {
        metaData.push_back(handler + " " + (args.empty() ? "" : args[0].toString()));
    });
    second.video().connect(
        [&](std::uint32_t, std::span<const std::uint8_t> body) { frames.push_back(body.size()); });
    // No stream has an id yet. Each asks for one, and its play or publish waits until the answer
    // comes.
    first.play("seat1");
    second.play("seat2");
    published.publish("me");
    // Data sent before publishing is kept and delivered after the publish, unlike the video below,
    // because a late viewer of old frames gains nothing while metadata is still needed.
    published.send("@setDataFrame", {Amf0Value::string("onMetaData"),
                                     Amf0Value::ecmaArray({{"width", Amf0Value::number(320)}})});
    published.sendVideo(0, std::vector<std::uint8_t>{0x17, 0, 0, 0, 0});  // not yet publishing: dropped
    pump();
    EXPECT_FALSE(take("play"));  // waits for the stream ids
    answerCreateStreams();
    auto play1 = take("play");
    auto play2 = take("play");
    auto publish = take("publish");
    ASSERT_TRUE(play1 && play2 && publish);
    EXPECT_EQ(play1->streamId, 1u);
    EXPECT_EQ(play1->args[3].asString(), "seat1");
    EXPECT_EQ(play2->streamId, 2u);
    EXPECT_EQ(play2->args[3].asString(), "seat2");
    EXPECT_EQ(publish->streamId, 3u);
    EXPECT_EQ(publish->args[3].asString(), "me");
    // The publish type, filled in though the caller gave only a name.
    EXPECT_EQ(publish->args[4].asString(), "live");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].streamId, 3u);
    EXPECT_EQ(data[0].args[0].asString(), "@setDataFrame");
    EXPECT_EQ(data[0].args[2].get("width")->asNumber(), 320);
    EXPECT_TRUE(published.isPublishing());

    std::vector<std::uint8_t> body;
    // With the 5-byte AVC header the body is 305 bytes, which is more than one chunk of the
    // default size.
    appendAvcPacket(body, true, AvcPacket::Kind::Nalu, 0, std::vector<std::uint8_t>(300, 7));
    published.sendVideo(40, body);
    // Sent to stream 2 before stream 1; each status must reach the object holding that id,
    // whatever the order.
    server.sendStatus(2, "NetStream.Play.Start");
    server.sendStatus(1, "NetStream.Play.StreamNotFound", "error");
    server.sendData(2,
                    {Amf0Value::string("onMetaData"), Amf0Value::object({{"fps", Amf0Value::number(15)}})});
    server.sendVideo(2, 0, body);
    server.sendMessage(7, MessageType::Audio, 0, 2, std::vector<std::uint8_t>(10, 1));  // counted, not played
    server.sendVideo(9, 0, body);                                                       // no such stream
    pump();
    EXPECT_EQ(firstCodes, std::vector<std::string>{"NetStream.Play.StreamNotFound"});
    EXPECT_EQ(secondCodes, std::vector<std::string>{"NetStream.Play.Start"});
    EXPECT_EQ(metaData, std::vector<std::string>{R"(onMetaData {"fps":15})"});
    EXPECT_EQ(frames, std::vector<std::size_t>{body.size()});
    // 305 bytes of video and 10 of audio. The metadata sent to the same stream is not part of the
    // count.
    EXPECT_EQ(second.bytesReceived(), body.size() + 10);
    // Only the frame sent after publishing began, at timestamp 40, reached the server; the early
    // one is gone, not delayed.
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(media[0].streamId, 3u);
    EXPECT_EQ(media[0].timestamp, 40u);

    // Closing gives the server's stream back; the object plays again on a new one.
    second.close();
    pump();
    auto deleted = take("deleteStream");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->args[3].asNumber(), 2);
    // A late message for the id just given up. It must not reach the object that held it, so the
    // count stays at one.
    server.sendStatus(2, "NetStream.Play.Stop");
    pump();
    EXPECT_EQ(secondCodes.size(), 1u);
    second.play("seat2");
    pump();
    auto again = take("createStream");
    ASSERT_TRUE(again);
    // Closed before the id came: the id goes straight back.
    second.close();
    server.reply(again->transaction(), true, {Amf0Value::number(4)});
    pump();
    auto returned = take("deleteStream");
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->args[3].asNumber(), 4);
    EXPECT_FALSE(take("play"));
}

TEST_F(RtmpConnectionTest, StreamsOutliveTheirConnection) {
    open();
    auto stream = std::make_unique<RtmpStream>(*connection);
    stream->play("x");
    // The stream is still alive and was waiting for its id. It has to learn that the connection is
    // gone, so that the play and close below do nothing instead of touching freed memory.
    connection.reset();
    EXPECT_FALSE(stream->hasConnection());
    stream->play("y");
    stream->close();
    runtime.runPending();
}

}  // namespace
}  // namespace qx::rtmp
