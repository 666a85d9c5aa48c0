/*
 * Plays the server's part against video connections, play and publish streams, the activity
 * checker and the connection bundle. A connection takes a fake runtime connection from its
 * factory, and the test keeps a pointer to it to report status codes and answer calls. A link is
 * usable after three steps in order: connect, a success report with a token, and a true reply to
 * the token call. Listeners turn callbacks into lines of text, and taking those lines empties the
 * log, so each expectation covers only what happened since the last one. Polling and watchdogs run
 * on a clock that moves only when advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/CapturingLogger.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/runtime/ManualRuntime.h"
#include "video/FakeRuntime.h"
#include "video/stream/ConnectionsBundle.h"
#include "video/stream/PlayStream.h"
#include "video/stream/PublishStream.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {
namespace {

using testing::FakeRuntimeConnection;
using testing::FakeRuntimeStream;
using testing::KeptRuntimeStream;

// The record that starts the token step. The connection reads the token as hexadecimal digits, so
// "00" gets as far as the secret while "xyz" is turned down.
Amf0Value successWith(const std::string& token) {
    return Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")},
                              {"secureToken", Amf0Value::string(token)}});
}

// Records what a connection relays and reports.
struct Recorder : IStreamListener, IPublishStreamListener, IVideoConnectionListener, IStreamGuards {
    void streamAddedHandler(VideoStream& s) override { log.push_back("added " + std::to_string(s.index())); }
    void streamPlayStartingHandler(VideoStream& s) override {
        log.push_back("starting " + std::to_string(s.index()));
    }
    void streamPlayHandler(VideoStream& s) override { log.push_back("play " + std::to_string(s.index())); }
    void streamStopHandler(VideoStream& s) override { log.push_back("stop " + std::to_string(s.index())); }
    // The data is logged as JSON text, so expectations can pin the status code that came with the
    // error.
    void streamErrorHandler(VideoStream& s, const EventData& data) override {
        log.push_back("error " + std::to_string(s.index()) + " " + data.toString());
    }
    void streamRemoveHandler(int index, const std::string& name) override {
        log.push_back("removed " + std::to_string(index) + " " + name);
    }
    void cameraActivityProblemHandler(VideoStream& s) override {
        log.push_back("camera " + std::to_string(s.index()));
    }
    void streamBadNameErrorHandler(VideoStream& s, const Amf0Value& info) override {
        log.push_back("badName " + std::to_string(s.index()) + " " + info.getString("code"));
    }
    void onConnectionSuccessHandler(VideoConnection&) override { log.push_back("success"); }
    void onConnectionClosedHandler(VideoConnection&) override { log.push_back("closed"); }
    void onConnectionFailedHandler(VideoConnection&) override { log.push_back("failed"); }
    // The default refused index of -100 belongs to no stream in these tests, so the guard lets
    // them all through.
    bool streamPlayGuard(VideoStream& s) override {
        ++guardAsked;
        return s.index() != refused;
    }
    std::vector<std::string> take() {
        // A moved-from vector is valid but its content is unspecified; the clear makes the log
        // surely empty for the next round.
        auto out = std::move(log);
        log.clear();
        return out;
    }
    std::vector<std::string> log;
    int refused = -100;
    int guardAsked = 0;
};

struct Harness {
    Harness() { logger = std::make_shared<logging::CapturingLogger>(); }

    // The factory gives the fake to the connection and keeps only a raw pointer. It runs once for
    // each connect, so after a second connect the current fake is the last entry, not the first.
    // The recorder is registered here, before any stream is added, so "added" lines are logged
    // too.
    std::unique_ptr<VideoConnection> makeConnection(const std::string& url = "rtmp://media.test/video") {
        auto c = std::make_unique<VideoConnection>(url, [this] {
            auto fake = std::make_unique<FakeRuntimeConnection>();
            runtimes.push_back(fake.get());
            return fake;
        });
        c->setLogger(logger);
        c->setSharedSecret(std::string("test secret"));
        c->addStreamListener(&recorder);
        c->addPublishStreamListener(&recorder);
        // The casts rely on this event type carrying a media error as its data; only the message
        // is kept for comparison.
        c->addEventListener(VideoConnectionEvent::CONNECTION_FAILED, [this](events::Event& e) {
            failures.push_back(static_cast<const VideoConnectionEvent&>(e).data().as<MediaError>().message);
        });
        c->addEventListener(VideoConnectionEvent::CONNECTION_SUCCESS,
                            [this](events::Event&) { ++successes; });
        c->addEventListener(VideoConnectionEvent::CONNECTION_CLOSED, [this](events::Event&) { ++closes; });
        return c;
    }

    // Connects and passes the token step.
    void open(VideoConnection& c) {
        // Each line needs the one before it: connect creates the fake, the success report makes
        // the connection issue its token call, and that call is the last one to answer.
        c.connect();
        runtimes.back()->succeed(successWith("0123456789abcdef"));
        runtimes.back()->calls.back().result(Amf0Value::boolean(true));
    }

    // Name and GUID follow from the index: 3 gives "seat3" and "g3". Names must differ within a
    // connection, so use each index once per connection.
    std::unique_ptr<PlayStream> played(int index) {
        auto s = std::make_unique<PlayStream>(runtime, index, "seat" + std::to_string(index),
                                              "g" + std::to_string(index));
        s->setLogger(logger);
        return s;
    }

    runtime::ManualRuntime runtime;
    std::shared_ptr<logging::CapturingLogger> logger;
    std::vector<FakeRuntimeConnection*> runtimes;
    Recorder recorder;
    std::vector<std::string> failures;
    int successes = 0;
    int closes = 0;
};

TEST(VideoConnection, PassesTheTokenStepBeforeItSucceeds) {
    // Each row acts after the success report, when the token call is waiting for its reply. Only
    // the boolean true completes the step; the text "true" and an empty value fail just like
    // false.
    struct Case {
        const char* name;
        std::function<void(Harness&, FakeRuntimeConnection&)> act;
        std::vector<std::string> failures;
        int successes;
        bool connected;
    };
    const Case cases[] = {
        {"reply true",
         [](Harness&, FakeRuntimeConnection& r) { r.calls.back().result(Amf0Value::boolean(true)); },
         {},
         1,
         true},
        {"reply false",
         [](Harness&, FakeRuntimeConnection& r) { r.calls.back().result(Amf0Value::boolean(false)); },
         {"Secure token response error"},
         0,
         false},
        {"reply text \"true\"",
         [](Harness&, FakeRuntimeConnection& r) { r.calls.back().result(Amf0Value::string("true")); },
         {"Secure token response error"},
         0,
         false},
        {"reply none",
         [](Harness&, FakeRuntimeConnection& r) { r.calls.back().result(Amf0Value()); },
         {"Secure token response error"},
         0,
         false},
        {"the call fails",
         [](Harness&, FakeRuntimeConnection& r) {
             // Answers through the status callback instead of the result callback, which gives a
             // different failure message.
             r.calls.back().status(
                 Amf0Value::object({{"code", Amf0Value::string("NetConnection.Call.Failed")}}));
         },
         {"Secure token response status"},
         0,
         false},
        {"no reply", [](Harness&, FakeRuntimeConnection&) {}, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        auto connection = h.makeConnection();
        connection->connect();
        ASSERT_EQ(h.runtimes.size(), 1u);
        EXPECT_EQ(h.runtimes[0]->connectedTo, "rtmp://media.test/video");
        EXPECT_EQ(h.runtimes[0]->clientHandlers, std::vector<std::string>{"onBWDone"});
        h.runtimes[0]->succeed(successWith("0123456789abcdef"));
        ASSERT_EQ(h.runtimes[0]->calls.size(), 1u);
        EXPECT_EQ(h.runtimes[0]->calls[0].command, "secureTokenResponse");
        // Sixteen hexadecimal digits give an answer of eight characters.
        ASSERT_EQ(h.runtimes[0]->calls[0].arguments.size(), 1u);
        EXPECT_TRUE(connection->connected());  // between the success report and the reply
        c.act(h, *h.runtimes[0]);
        EXPECT_EQ(h.failures, c.failures);
        EXPECT_EQ(h.successes, c.successes);
        EXPECT_EQ(connection->connected(), c.connected);
        EXPECT_FALSE(h.runtimes[0]->closed);  // a failed token step keeps the link open
    }
}

TEST(VideoConnection, ReportsEachFailureWithItsCause) {
    // Here each row connects by itself, because the rows differ in how far the link gets. A
    // connect that fails or is closed by the server closes the runtime connection; a failed token
    // step leaves it open.
    struct Case {
        const char* name;
        std::function<void(Harness&, VideoConnection&)> act;
        std::vector<std::string> failures;
        int closes;
        bool runtimeClosed;
    };
    const Case cases[] = {
        {"the connect call fails at once",
         [](Harness& h, VideoConnection& c) {
             // Replaces the factory of the harness, so it has to record the fake itself; otherwise
             // the list stays empty and the check after the action stops the test.
             c.setCustomRuntimeConnectionFactory([&h] {
                 auto r = std::make_unique<FakeRuntimeConnection>();
                 r->throwOnConnect = true;
                 h.runtimes.push_back(r.get());
                 return r;
             });
             c.connect();
         },
         {"not an RTMP address: rtmp://media.test/video"},
         0,
         true},
        {"NetConnection.Connect.Failed",
         [](Harness& h, VideoConnection& c) {
             c.connect();
             h.runtimes.back()->report("NetConnection.Connect.Failed");
         },
         {"NetConnection.Connect.Failed"},
         0,
         true},
        {"success without a token",
         [](Harness& h, VideoConnection& c) {
             c.connect();
             h.runtimes.back()->succeed(
                 Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")}}));
         },
         {"Invalid secure token"},
         0,
         false},
        {"a token that is not hexadecimal",
         [](Harness& h, VideoConnection& c) {
             c.connect();
             h.runtimes.back()->succeed(successWith("xyz"));
         },
         {"Invalid secure token"},
         0,
         false},
        {"no secret",
         [](Harness& h, VideoConnection& c) {
             // The token "00" is valid hexadecimal, so the failure can come only from the missing
             // secret.
             c.setSharedSecret(std::nullopt);
             c.connect();
             h.runtimes.back()->succeed(successWith("00"));
         },
         {"Shared data is invalid"},
         0,
         false},
        {"an error report",
         [](Harness& h, VideoConnection& c) {
             // The link is fully open first, which lets the row show that an error report raises a
             // failure event and yet leaves the connection connected.
             h.open(c);
             h.runtimes.back()->fail({"asyncError", "bad chunk", 7});
         },
         {"bad chunk"},
         0,
         false},
        {"NetConnection.Connect.Closed",
         [](Harness& h, VideoConnection& c) {
             h.open(c);
             h.runtimes.back()->report("NetConnection.Connect.Closed");
         },
         {},
         1,
         true},
        {"Rejected is only logged",
         [](Harness& h, VideoConnection& c) {
             c.connect();
             h.runtimes.back()->report("NetConnection.Connect.Rejected");
         },
         {},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        auto connection = h.makeConnection();
        c.act(h, *connection);
        EXPECT_EQ(h.failures, c.failures);
        EXPECT_EQ(h.closes, c.closes);
        ASSERT_FALSE(h.runtimes.empty());
        EXPECT_EQ(h.runtimes.back()->closed, c.runtimeClosed);
        // An error report changes nothing else; every other row ends without a link.
        EXPECT_EQ(connection->connected(), std::string(c.name) == "an error report");
    }
}

TEST(VideoConnection, AnswersWithTheDecryptedTokenAsUtf8Text) {
    Harness h;
    auto connection = h.makeConnection();
    // From tests/platform/rtmp/xxtea_vectors.py: key "k" decrypts this token to e9 00 ff 80 61 62 63 64.
    connection->setSharedSecret(std::string("k"));
    connection->connect();
    h.runtimes[0]->succeed(successWith("feebb26bac77f350"));
    ASSERT_EQ(h.runtimes[0]->calls.size(), 1u);
    // Each decrypted byte becomes one character in UTF-8: e9 gives C3 A9, 00 stays one byte, ff
    // gives C3 BF, 80 gives C2 80, and abcd stay as they are, so 2 + 1 + 2 + 2 + 4 = 11 bytes. The
    // length is passed because the zero byte would end the text early. The literal is split before
    // "abcd" because those letters would otherwise be read as more digits of \x80.
    EXPECT_EQ(h.runtimes[0]->calls[0].arguments[0].asString(), std::string("\xC3\xA9\0\xC3\xBF\xC2\x80"
                                                                           "abcd",
                                                                           11));
    // An empty token still calls, with the empty answer.
    connection->connect();
    // The second connect took a new fake from the factory, so the report goes to index 1.
    h.runtimes[1]->succeed(successWith(""));
    ASSERT_EQ(h.runtimes[1]->calls.size(), 1u);
    EXPECT_EQ(h.runtimes[1]->calls[0].arguments[0].asString(), "");
}

TEST(VideoConnection, ConnectingAgainStopsEveryStreamWithoutAClosedEvent) {
    Harness h;
    auto connection = h.makeConnection();
    h.open(*connection);
    connection->addStream(h.played(1));
    connection->addStream(h.played(2));
    connection->playStreams();
    EXPECT_EQ(h.recorder.take(),
              (std::vector<std::string>{"added 1", "added 2", "starting 1", "starting 2"}));
    // Connecting while open drops the old link first. The listener hears a stop for each playing
    // stream, but the drop is not reported as a closed connection.
    connection->connect();
    EXPECT_EQ(h.recorder.take(), (std::vector<std::string>{"stop 1", "stop 2"}));
    EXPECT_EQ(h.closes, 0);
    EXPECT_EQ(h.runtimes.size(), 2u);
    EXPECT_TRUE(h.runtimes[0]->closed);
    EXPECT_EQ(connection->streams().size(), 2u);  // streams survive a new connect
}

TEST(VideoConnection, AddsRemovesAndRelaysStreams) {
    Harness h;
    auto connection = h.makeConnection();
    // The runtime connection exists only after a connect; asking earlier is a caller's mistake and
    // throws.
    EXPECT_THROW(connection->runtimeConnection(), std::logic_error);
    connection->addStream(h.played(1));
    // Index and GUID are new and only the name repeats, so the name alone makes it a duplicate.
    // The message quotes the index of the stream that was turned away, 4, not that of the one
    // already held.
    auto duplicate = std::make_unique<PlayStream>(h.runtime, 4, "seat1", "x");
    try {
        connection->addStream(std::move(duplicate));
        ADD_FAILURE() << "a second stream of one name";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Stream already added: 4");
    }
    EXPECT_EQ(connection->streams().size(), 1u);
    PlayStream other(h.runtime, 9, "other", "g");
    // The catch also checks the message, which EXPECT_THROW can't do; the ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        connection->removeStream(other);
        ADD_FAILURE() << "removed a stranger";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Stream for remove not found, index 9");
    }
    h.open(*connection);
    VideoStream& s = *connection->getStreamByName("seat1");
    EXPECT_EQ(connection->getStreamByGUID("g1"), &s);
    EXPECT_EQ(connection->getStreamByIndex(1), &s);
    connection->playStreams();
    EXPECT_EQ(connection->playingStreamsCount(), 1);
    h.runtimes[0]->streams.back()->report("NetStream.Play.StreamNotFound");
    // Throws away the lines so far, including the error just reported, so the next check sees the
    // removal alone.
    h.recorder.take();
    EXPECT_TRUE(h.logger->contains(logging::LogLevel::Warn, "stream play error. index: 1, name: seat1"));
    // The removal is reported by index and name rather than by the stream, since dispose sets the
    // index to -1 and clears the name.
    connection->removeStream(s);
    EXPECT_EQ(h.recorder.take(),
              std::vector<std::string>{"removed 1 seat1"});  // no stop: dispose raises none
    EXPECT_FALSE(connection->hasPublishStream());
}

TEST(PlayStream, FollowsDecodedFramesAndStatusCodes) {
    Harness h;
    auto connection = h.makeConnection();
    // The cast holds because addStream returns the stream it was given, and the harness made a
    // play stream.
    PlayStream& s = static_cast<PlayStream&>(connection->addStream(h.played(3)));
    s.play();  // not connected: nothing
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(h.recorder.take() == std::vector<std::string>{"added 3"});
    h.open(*connection);
    s.play();
    s.play();  // already playing: nothing more
    FakeRuntimeStream& runtimeStream = *h.runtimes[0]->streams.back();
    // The buffer time must be set before play. The list also shows that the second play() sent
    // nothing.
    EXPECT_EQ(runtimeStream.calls, (std::vector<std::string>{"bufferTime 0.000000", "play seat3"}));
    runtimeStream.report("NetStream.Play.Start");
    // Each step lets the poll read a new frame count. 0 at the start means nothing yet, 5 raises
    // "play", 9 is no change, the fall back to 0 raises an error although the server sent none,
    // and 3 raises "play" again.
    for (double frames : {0.0, 5.0, 9.0, 0.0, 3.0}) {
        runtimeStream.frames = frames;
        h.runtime.advance(16);
    }
    EXPECT_EQ(h.recorder.take(),
              (std::vector<std::string>{"starting 3", "play 3",
                                        R"(error 3 {"code":"NetStream.Play.StreamNotFound"})", "play 3"}));
    runtimeStream.report("NetStream.Play.StreamNotFound");
    EXPECT_FALSE(s.polling());
    EXPECT_TRUE(s.isPlaying());  // stays playing after an error
    // A poll that still ran would turn these 8 frames into a "play" line. The play() that follows
    // also does nothing, because the stream still counts as playing after its error.
    runtimeStream.frames = 8;
    h.runtime.advance(16);
    s.play();
    EXPECT_EQ(h.recorder.take(),
              std::vector<std::string>{R"(error 3 {"code":"NetStream.Play.StreamNotFound"})"});
    s.stop();
    EXPECT_EQ(runtimeStream.calls.back(), "close");
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"stop 3"});
    s.stop();  // not playing: no event, the held stream closed again
    EXPECT_TRUE(h.recorder.take().empty());
    EXPECT_EQ(s.streamRawData().stream, &runtimeStream);  // the closed one stays held
    // Called directly, as the runtime would on receiving metadata; the stream only has to log it.
    // The log text joins the word and the index without a space.
    s.onMetaData(Amf0Value::object({{"fps", Amf0Value::number(15)}}));
    EXPECT_TRUE(h.logger->contains(logging::LogLevel::Info, "onMetaData, streamIndex3, name: seat3"));
    s.dispose();
    EXPECT_EQ(s.index(), -1);
    EXPECT_FALSE(s.name());
    EXPECT_FALSE(s.guid());
}

TEST(PlayStream, ARefusedPictureIsAStreamErrorAndOtherCodesAreOnlyLogged) {
    Harness h;
    auto connection = h.makeConnection();
    PlayStream& s = static_cast<PlayStream&>(connection->addStream(h.played(2)));
    h.open(*connection);
    s.play();
    FakeRuntimeStream& runtimeStream = *h.runtimes[0]->streams.back();
    runtimeStream.report("NetStream.Play.Start");
    h.recorder.take();
    // These codes are normal during playback or mere hints, so they must raise no event and leave
    // the polling on.
    for (const char* ignored :
         {"NetStream.Play.Stop", "NetStream.Play.Reset", "NetStream.Play.InsufficientBW"}) {
        runtimeStream.report(ignored);
    }
    EXPECT_TRUE(h.recorder.take().empty());
    EXPECT_TRUE(s.polling());
    // The event carries the code that was reported, unlike a fall of the frame count to zero,
    // which is given as StreamNotFound.
    runtimeStream.report("NetStream.Play.Failed");
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{R"(error 2 {"code":"NetStream.Play.Failed"})"});
    EXPECT_FALSE(s.polling());
    EXPECT_TRUE(s.isPlaying());  // stays playing after an error
    EXPECT_TRUE(
        h.logger->contains(logging::LogLevel::Debug,
                           "netStatusHandler, streamIndex2, name: seat2, code: NetStream.Play.Failed"));
}

TEST(PlayStream, LateReportsAfterDisposeReachADoNothingListenerTakenOffTwoSecondsLater) {
    Harness h;
    // The fake lives in the test and the stream owns only a wrapper around it, so its calls and
    // listeners can still be read after the stream is disposed. Declared before the connection, it
    // also outlives it.
    FakeRuntimeStream kept;
    auto connection = h.makeConnection();
    auto played = h.played(4);
    played->setCustomRuntimeStreamFactory(
        [&kept](IRuntimeConnection&) { return std::make_unique<KeptRuntimeStream>(kept); });
    PlayStream& s = static_cast<PlayStream&>(connection->addStream(std::move(played)));
    h.open(*connection);
    s.play();
    kept.report("NetStream.Play.Start");
    ASSERT_EQ(kept.statusListeners(), 1u);
    h.recorder.take();

    connection->removeStream(s);  // disposes it
    EXPECT_EQ(kept.calls,
              (std::vector<std::string>{"bufferTime 0.000000", "play seat4", "close", "dispose"}));
    EXPECT_EQ(kept.statusListeners(), 1u) << "the do-nothing listener";
    // Without a report the replacement listener stays on however long the clock runs; the two
    // seconds count from a report.
    h.runtime.advance(5000);
    EXPECT_EQ(kept.statusListeners(), 1u) << "taken off only after a report";
    kept.report("NetStream.Play.Start");
    kept.report("NetStream.Play.StreamNotFound");
    // Frames that would mean "play" to a live poll. The final check finds only the removal line,
    // so neither they nor the late reports reached a listener.
    kept.frames = 7;
    h.runtime.advance(1999);
    EXPECT_EQ(kept.statusListeners(), 1u);
    // 1999 + 1 ms completes the two seconds since the first late report.
    h.runtime.advance(1);
    EXPECT_EQ(kept.statusListeners(), 0u);
    h.runtime.advance(1000);  // the second report's removal finds it gone
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"removed 4 seat4"});
}

// A publish stream ready to play: open link, camera and H.264 settings. The camera is built on the
// runtime of the base class, which exists by then, and is declared before the connection, so it
// outlives the stream that uses it.
struct PublishHarness : Harness {
    PublishHarness() : camera(runtime) {
        connection = makeConnection();
        open(*connection);
        auto p = std::make_unique<PublishStream>(runtime, 0, "own", "me");
        p->setCamera(ExtendedCamera(&camera));
        p->setVideoStreamSettings(VideoStreamSettings::h264Settings("baseline", "3.1"));
        // Ownership passes to the connection; the raw pointer stays good for as long as the
        // connection holds the stream.
        stream = static_cast<PublishStream*>(&connection->addStream(std::move(p)));
        recorder.take();
    }
    // Needs a runtime stream to exist, so call it only after play(); back() on an empty list is
    // undefined.
    FakeRuntimeStream& runtimeStream() { return *runtimes[0]->streams.back(); }
    // One watchdog test a second: frames and activity as the camera reports them.
    void second(double frames, bool camerasActive) {
        // Both values are set before the clock moves, because the watchdog reads them when the
        // second ends.
        runtimeStream().frames = frames;
        camera.setFrozen(!camerasActive);
        runtime.advance(1000);
    }

    media::TestPatternCamera camera;
    std::unique_ptr<VideoConnection> connection;
    PublishStream* stream = nullptr;
};

TEST(PublishStream, SendsMetadataThenPublishesAndWatchesTheCamera) {
    PublishHarness h;
    h.stream->play();
    // The order matters here: metadata is sent and the camera attached before the publish starts.
    EXPECT_EQ(
        h.runtimeStream().calls,
        (std::vector<std::string>{
            "bufferTime 0.000000",
            R"(send @setDataFrame ["onMetaData",{"codec":"H264Avc","profile":"baseline","level":"3.1","fps":15,"bandwidth":16384,"height":240,"width":320,"keyFrameInterval":15}])",
            "attachCamera", "publish own"}));
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"starting 0"});
    // The watchdog starts on this report, not on play(), so the seconds are counted from here.
    h.runtimeStream().report("NetStream.Publish.Start");
    h.camera.attach();
    h.second(10, true);
    EXPECT_TRUE(h.recorder.take().empty());  // the first test switches to the running phase
    h.second(20, true);
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"play 0"});  // at the second test
}

TEST(PublishStream, ThreeStartMissesMakeOneCameraProblem) {
    PublishHarness h;
    h.stream->play();
    h.runtimeStream().report("NetStream.Publish.Start");
    // Five failed tests are more than the three needed, so a single "camera 0" also shows that the
    // problem is not reported again while it lasts.
    for (int i = 0; i < 5; ++i) {
        h.second(0, false);
    }
    EXPECT_EQ(h.recorder.take(), (std::vector<std::string>{"starting 0", "camera 0"}));
    EXPECT_FALSE(h.stream->isPlaying());
    // The watchdog keeps testing after a problem, so the stream recovers without another play():
    // one pass enters the running phase and the next raises "play".
    h.camera.attach();
    h.second(5, true);  // a pass: the running phase
    EXPECT_TRUE(h.recorder.take().empty());
    h.second(6, true);
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"play 0"});
}

TEST(PublishStream, FourRunningMissesMakeACameraProblem) {
    PublishHarness h;
    h.stream->play();
    h.runtimeStream().report("NetStream.Publish.Start");
    h.camera.attach();
    // Two passes: the first ends the start phase, the second raises "play", which is then thrown
    // away. From here the limit for running applies.
    h.second(1, true);
    h.second(2, true);
    h.recorder.take();
    h.camera.detach();  // the camera stops: no activity measure, no new frames
    h.runtime.advance(0);
    // An activity of -1 is no measure; frozen pictures still measure 0 (> -1), so
    // the camera is replaced by one that gives none.
    media::TestPatternCamera silent(h.runtime);
    h.stream->setCamera(ExtendedCamera(&silent));
    for (int i = 0; i < 3; ++i) {
        // The count stays at the 2 last seen, so with no activity measure either, each of these
        // three seconds is a miss.
        h.runtimeStream().frames = 2;
        h.runtime.advance(1000);
    }
    // One new frame, 2 to 3, clears the misses. Without that, the first of the next misses would
    // already be the fourth.
    h.runtimeStream().frames = 3;  // a pass
    h.runtime.advance(1000);
    EXPECT_TRUE(h.recorder.take().empty());
    // Four misses in a row reach the limit. Together with the earlier three there were seven, yet
    // only the unbroken run counts, so there is one report.
    for (int i = 0; i < 4; ++i) {
        h.runtime.advance(1000);
    }
    EXPECT_EQ(h.recorder.take(), std::vector<std::string>{"camera 0"});
    // stop in the camera-problem state ends the publish, without an event.
    h.stream->stop();
    EXPECT_TRUE(h.recorder.take().empty());
    EXPECT_FALSE(h.stream->watchdog().running());
}

TEST(PublishStream, MisuseFailsWithItsIdInOrder) {
    Harness h;
    // play() checks for the camera, then the connection, then the settings. Each block supplies
    // what the previous one lacked, so the next check is the one that fails. Swapping two checks
    // in the stream would change the ids seen here.
    PublishStream bare(h.runtime, 0, "own", "me");
    try {
        bare.play();
        ADD_FAILURE();
    } catch (const MediaException& e) {
        EXPECT_EQ(e.errorId(), PublishStream::NULL_CAMERA);  // also without a connection
    }
    media::TestPatternCamera camera(h.runtime);
    bare.setCamera(ExtendedCamera(&camera));
    try {
        bare.play();
        ADD_FAILURE();
    } catch (const MediaException& e) {
        EXPECT_EQ(e.errorId(), PublishStream::NULL_STREAM_CONNECTION);
    }
    auto connection = h.makeConnection();
    // This connection was never opened, and the settings are still what play() complains about, so
    // setting a connection is enough to pass that check.
    bare.setConnection(connection.get());
    try {
        bare.play();
        ADD_FAILURE();
    } catch (const MediaException& e) {
        EXPECT_EQ(e.errorId(), PublishStream::NULL_STREAM_SETTINGS);
    }
    // A camera can be replaced but not taken away again, and a wrapper around no camera can't be
    // made at all.
    EXPECT_THROW(bare.setCamera(std::nullopt), std::invalid_argument);
    EXPECT_THROW(ExtendedCamera(nullptr), std::invalid_argument);
    bare.setVideoStreamSettings(VideoStreamSettings{"Sorenson", false, "", ""});
    // Metadata can be built without playing. A key that does not apply is left out, which get()
    // shows by returning null.
    const Amf0Value meta = bare.metaData();
    EXPECT_EQ(meta.get("profile"), nullptr);
    EXPECT_EQ(meta.get("level"), nullptr);
    EXPECT_EQ(meta.getString("codec"), "Sorenson");
    // The base class has no runtime stream of its own; only the derived streams can give one.
    VideoStream base(h.runtime, 0, "n", "g");
    EXPECT_THROW(base.streamRawData(), std::logic_error);
}

TEST(PublishStream, ABadNameIsReportedWithTheRecordAndStartsNoWatchdog) {
    PublishHarness h;
    h.stream->play();
    // The server refuses the name after the publish was requested. The record is passed on to the
    // publish listener, the stream still counts as playing, and without a start report there is
    // nothing to watch.
    h.runtimeStream().report("NetStream.Publish.BadName");
    EXPECT_EQ(h.recorder.take(),
              (std::vector<std::string>{"starting 0", "badName 0 NetStream.Publish.BadName"}));
    EXPECT_TRUE(h.stream->isPlaying());
    EXPECT_FALSE(h.stream->watchdog().running());
}

TEST(StreamActiveChecker, ReportsChangesAndTheFirstInactiveAfterAStart) {
    runtime::ManualRuntime runtime;
    StreamActiveChecker checker(runtime);
    std::vector<bool> reports;
    checker.addChangeListener([&](bool active) { reports.push_back(active); });
    // A tick has nothing to ask before a check callback is set, so it throws instead of guessing a
    // state.
    EXPECT_THROW(checker.tick(), std::logic_error);
    bool pass = false;
    checker.setCheckCallback([&] { return pass; });
    checker.setRepeatCount(0);
    checker.start();
    runtime.advance(5000);
    EXPECT_TRUE(reports.empty());  // a count of 0 never makes it inactive
    checker.setRepeatCount(2);
    checker.start();
    // With one test a second and a limit of two, the second miss at 2000 ms gives the report.
    runtime.advance(2000);
    EXPECT_EQ(reports, std::vector<bool>{false});  // reported though already inactive
    // Three more misses change nothing, so nothing is reported.
    runtime.advance(3000);
    EXPECT_EQ(reports.size(), 1u);
    pass = true;
    // The first pass is reported at once, with no count to reach; the second is no change and adds
    // nothing.
    runtime.advance(1000);
    runtime.advance(1000);
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    // Takes effect on a running checker: two misses at 500 ms each fit into the 1000 ms below,
    // where the old delay would have given only one.
    checker.setDelay(500);
    pass = false;
    runtime.advance(1000);
    EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));
    checker.dispose();
    runtime.advance(5000);
    EXPECT_EQ(reports.size(), 3u);
}

TEST(ConnectionsBundle, PlaysAndStopsWithACount) {
    Harness h;
    ConnectionsBundle bundle;
    bundle.setListener(&h.recorder);
    bundle.addStreamListener(&h.recorder);  // no connections yet: registers nowhere
    // The bundle takes ownership and returns a reference to the stored connection, which stays in
    // use for the rest of the test.
    auto& first = bundle.addConnection(h.makeConnection("rtmp://a/video"));
    auto& second = bundle.addConnection(h.makeConnection("rtmp://b/video"));
    // The harness registered the recorder on each connection. Taking it off leaves only what the
    // bundle itself reports, which is why the later check finds just the two "success" lines.
    first.removeStreamListener(&h.recorder);
    second.removeStreamListener(&h.recorder);
    // Connections are told apart by their address, so a second one for the same address is refused
    // even though it is a new object.
    EXPECT_THROW(bundle.addConnection(h.makeConnection("rtmp://a/video")), std::invalid_argument);
    first.addStream(h.played(1));
    first.addStream(h.played(2));
    for (int i = 3; i <= 5; ++i) {
        second.addStream(h.played(i));
    }
    bundle.playStreams();  // nothing is connected
    EXPECT_EQ(bundle.playingStreamsCount(), 0);
    h.open(first);
    h.open(second);
    EXPECT_EQ(h.recorder.take(), (std::vector<std::string>{"success", "success"}));
    bundle.setStreamGuards(&h.recorder);
    // A count of 0 means none, not no limit; leaving the count out is what plays them all.
    bundle.playStreams(0);
    EXPECT_EQ(bundle.playingStreamsCount(), 0);
    // The count runs across connections in the order they were added: streams 1 and 2 use up the
    // first, and 3 comes from the second.
    bundle.playStreams(3);
    EXPECT_TRUE(first.getStreamByIndex(1)->isPlaying());
    EXPECT_TRUE(first.getStreamByIndex(2)->isPlaying());
    EXPECT_TRUE(second.getStreamByIndex(3)->isPlaying());
    EXPECT_FALSE(second.getStreamByIndex(4)->isPlaying());
    EXPECT_EQ(bundle.playingStreamsCount(), 3);

    auto own = std::make_unique<PublishStream>(h.runtime, 0, "own", "me");
    media::TestPatternCamera camera(h.runtime);
    own->setCamera(ExtendedCamera(&camera));
    own->setVideoStreamSettings(VideoStreamSettings{});
    VideoStream& published = first.addStream(std::move(own));
    published.play();
    // Four already play, three seats and the published one; the call adds 4 and 5, which makes
    // six.
    bundle.playStreams();
    EXPECT_EQ(bundle.playingStreamsCount(), 6);
    // False spares published streams and the count stops three of the others: 6 - 3 = 3, the
    // published stream and two seats.
    bundle.stopStreams(false, 3);
    EXPECT_TRUE(published.isPlaying());
    EXPECT_EQ(bundle.playingStreamsCount(), 3);
    // Without a count every remaining seat stops, and only the published stream is left.
    bundle.stopStreams(false);
    EXPECT_EQ(bundle.playingStreamsCount(), 1);

    const std::vector<VideoStream*> given{&published};
    // The given streams come first and the bundle's own six follow. The published stream is in
    // both, so it is listed twice: 1 + 6 = 7. The given list itself is not changed.
    const auto all = bundle.getAllStreams(given);
    EXPECT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], &published);
    EXPECT_EQ(given.size(), 1u);
    EXPECT_EQ(bundle.getConnectionByStreamName("seat4"), &second);
    EXPECT_EQ(bundle.getStreamByGUID("g5"), second.getStreamByIndex(5));
    // The caller needs only the index; the bundle finds the connection that holds the stream.
    bundle.removeStreamByIndex(4);
    EXPECT_EQ(bundle.getStreamByName("seat4"), nullptr);
    VideoConnection stranger("rtmp://c/video", {});
    // Unlike removing an unknown stream from a connection, which throws, this is quietly ignored.
    bundle.removeConnection(stranger);  // not in the bundle: nothing
    EXPECT_EQ(bundle.connections().size(), 2u);
    bundle.removeAllConnections();
    EXPECT_TRUE(bundle.connections().empty());
}

}  // namespace
}  // namespace qx::video
