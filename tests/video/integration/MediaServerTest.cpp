/*
 * Runs the video connection, its streams and a video frame against local media servers over real
 * sockets and the Qt event loop. A test builds a connection through the fixture, adds its streams,
 * connects, waits for the success event and only then starts playing. Outcomes arrive as events
 * that the fixture and its listener record, and runUntil turns the event loop until the recorded
 * state meets a condition or a deadline passes. Connections are disposed at the end of a test
 * while the cameras and frames that use them still exist.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/media/MediaServers.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"
#include "video/stream/PlayStream.h"
#include "video/stream/PublishStream.h"
#include "video/stream/StreamEvents.h"
#include "video/stream/VideoConnection.h"

namespace qx::video {
namespace {

QCoreApplication& app() {
    // QCoreApplication keeps references to argc and argv, so both must live as long as it does;
    // static storage ensures that. A process may have only one such object, and it is created on
    // the first call.
    static int argc = 1;
    static char name[] = "video_integration_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

template <class F>
bool runUntil(runtime::QtRuntime& rt, F done, std::int64_t deadlineMs = 10'000) {
    const auto start = rt.millisecondsSinceStart();
    QTimer wake;
    // WaitForMoreEvents blocks until something happens. The 10 ms timer wakes the loop regularly,
    // so that the deadline is noticed even when a server stays silent.
    wake.start(10);
    while (!done() && rt.millisecondsSinceStart() - start < deadlineMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Asks once more, so a condition met just as the deadline passes still counts. The condition
    // may therefore run again after it was true and must not change anything.
    return done();
}

struct Events : IStreamListener, IPublishStreamListener {
    void streamAddedHandler(VideoStream&) override {}
    void streamPlayStartingHandler(VideoStream&) override {}
    void streamPlayHandler(VideoStream& s) override { played[s.index()]++; }
    void streamStopHandler(VideoStream&) override {}
    void streamErrorHandler(VideoStream& s, const EventData& data) override {
        errors.push_back(std::to_string(s.index()) + " " + data.toString());
    }
    void streamRemoveHandler(int, const std::string&) override {}
    void cameraActivityProblemHandler(VideoStream& s) override { cameraProblems.push_back(s.index()); }
    void streamBadNameErrorHandler(VideoStream& s, const Amf0Value& info) override {
        badNames.push_back(std::to_string(s.index()) + " " + info.getString("code"));
    }
    // Counts play events by stream index. The size of the map is the number of different streams
    // that have played, however often one of them repeats the event.
    std::map<int, int> played;
    std::vector<std::string> errors;
    std::vector<int> cameraProblems;
    std::vector<std::string> badNames;
};

class MediaServerTest : public ::testing::Test {
protected:
    std::unique_ptr<VideoConnection> makeConnection(const std::string& url) {
        // The connection gets a factory and not a finished runtime connection. The lambda uses the
        // fixture's runtime and socket factory, so the connection must not outlive the fixture.
        auto c = std::make_unique<VideoConnection>(
            url, [this] { return createMediaRuntimeConnection(rt, sockets); });
        c->setSharedSecret(testing::readProperty(servers.secretFile, "media.sharedSecret"));
        c->addStreamListener(&events);
        c->addPublishStreamListener(&events);
        c->addEventListener(VideoConnectionEvent::CONNECTION_FAILED, [this](events::Event& e) {
            failures.push_back(static_cast<const VideoConnectionEvent&>(e).data().as<MediaError>().message);
        });
        c->addEventListener(VideoConnectionEvent::CONNECTION_SUCCESS,
                            [this](events::Event&) { ++successes; });
        c->addEventListener(VideoConnectionEvent::CONNECTION_CLOSED, [this](events::Event&) { ++closes; });
        return c;
    }
    // True after any outcome, failure included, so a wait on it ends early when the connection
    // fails and does not run to the deadline.
    bool settled() const { return successes + closes + static_cast<int>(failures.size()) > 0; }

    // Declared first so that the application object exists before the runtime and the sockets that
    // depend on Qt are built.
    QCoreApplication& application = app();
    testing::MediaServers servers = testing::sharedMediaServers();
    runtime::QtRuntime rt;
    net::QtTcpSocketFactory sockets;
    Events events;
    std::vector<std::string> failures;
    int successes = 0;
    int closes = 0;
};

TEST_F(MediaServerTest, EachFailureOfTheConnectionHasItsCause) {
    struct Case {
        std::string behaviour;  // the fake server's application, or a whole address
        bool withSecret;
        std::string failure;  // empty: none
        int closes;
    };
    const Case cases[] = {
        {"video", true, "", 0},
        {"not-rtmp://x/video", true, "not an RTMP address: not-rtmp://x/video", 0},
        {"rtmp://127.0.0.1:1/video", true, "NetConnection.Connect.Failed", 0},
        {"no-token", true, "Invalid secure token", 0},
        {"bad-token", true, "Invalid secure token", 0},
        {"reply-false", true, "Secure token response error", 0},
        {"reply-text", true, "Secure token response error", 0},
        {"reply-number", true, "Secure token response error", 0},
        {"reply-error", true, "Secure token response status", 0},
        {"video", false, "Shared data is invalid", 0},
        {"close", true, "", 1},
        {"refuse", true, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour + (c.withSecret ? "" : " without the secret"));
        // All cases share the fixture's records, so they are emptied before each connection;
        // otherwise settled() would be true at once.
        failures.clear();
        successes = 0;
        closes = 0;
        // An entry with "://" is a whole address and is used as it stands, such as the one with
        // port 1. Any other entry names an application on the fake server and is turned into its
        // address.
        const std::string url =
            c.behaviour.find("://") != std::string::npos ? c.behaviour : servers.fakeUrl(c.behaviour);
        auto connection = makeConnection(url);
        if (!c.withSecret) {
            connection->setSharedSecret(std::nullopt);
        }
        connection->connect();
        ASSERT_TRUE(runUntil(rt, [&] { return settled(); }));
        // The first wait ends at any outcome, so for the cases that expect a close it is waited
        // for by itself.
        if (c.closes > 0) {
            ASSERT_TRUE(runUntil(rt, [&] { return closes > 0; }));
        }
        // A success is expected only when the case names neither a failure nor a close; "close"
        // and "refuse" have no failure text but still expect 0.
        EXPECT_EQ(successes, c.failure.empty() && c.closes == 0 ? 1 : 0);
        if (c.failure.empty()) {
            // The message is evaluated only when the check fails, and then the list has a first
            // element.
            EXPECT_TRUE(failures.empty()) << failures.front();
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0], c.failure);
        }
        EXPECT_EQ(closes, c.closes);
        connection->dispose();
    }
    // A peer that breaks the protocol: an asynchronous error, then the close.
    failures.clear();
    closes = 0;
    auto connection = makeConnection(servers.fakeUrl("garbage"));
    connection->connect();
    ASSERT_TRUE(runUntil(rt, [&] { return closes > 0; }));
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(failures[0].find("chunk stream"), std::string::npos) << failures[0];
}

TEST_F(MediaServerTest, OneAddressCarriesEightPlayedStreamsAndThePublishedOne) {
    auto connection = makeConnection(servers.fakeUrl("video/table7"));
    media::TestPatternCamera camera(rt);
    for (int i = 1; i <= 8; ++i) {
        // The played streams take indexes 1 to 8 and the published one takes 0. They must differ,
        // because the play events are counted by index and nine separate entries are expected.
        connection->addStream(
            std::make_unique<PlayStream>(rt, i, "pattern-seat" + std::to_string(i), "g" + std::to_string(i)));
    }
    auto own = std::make_unique<PublishStream>(rt, 0, "own-table7", "me");
    own->setCamera(ExtendedCamera(&camera));
    own->setVideoStreamSettings(VideoStreamSettings::h264Settings("baseline", "3.1"));
    connection->addStream(std::move(own));
    connection->connect();
    ASSERT_TRUE(runUntil(rt, [&] { return successes == 1; })) << ::testing::PrintToString(failures);
    connection->playStreams();
    // The count is 9 right after the call, before any play event has been waited for, and it
    // includes the published stream.
    EXPECT_EQ(connection->playingStreamsCount(), 9);
    ASSERT_TRUE(runUntil(
        rt, [&] { return events.played.size() == 9; }, 20'000))
        << events.played.size() << " streams played";
    EXPECT_TRUE(events.errors.empty());
    EXPECT_TRUE(events.cameraProblems.empty());
    connection->dispose();
}

TEST_F(MediaServerTest, APlayedTestPatternStreamReachesAVideoFrameThroughItsLastPicture) {
    auto connection = makeConnection(servers.fakeUrl("video/frame"));
    connection->addStream(std::make_unique<PlayStream>(rt, 3, "pattern-seat3", "g3"));
    connection->connect();
    ASSERT_TRUE(runUntil(rt, [&] { return successes == 1; })) << ::testing::PrintToString(failures);
    connection->playStreams();
    VideoStream* stream = connection->getStreamByIndex(3);
    ASSERT_NE(stream, nullptr);
    // A borrowed pointer: the stream belongs to the connection, so it is used only until the
    // connection is disposed.
    IRuntimeStream* played = stream->streamRawData().stream;
    ASSERT_NE(played, nullptr);
    ASSERT_TRUE(runUntil(
        rt, [&] { return played->lastPicture() != nullptr; }, 20'000));
    const auto picture = played->lastPicture();
    EXPECT_EQ(played->lastPicture(), picture) << "read again unchanged: the same picture, no copy";

    FrameRateSensor sensor(rt);
    VideoFrameRenderController controller(rt);
    VideoFrameServices services;  // the stream's own picture reader
    services.runtime = &rt;
    services.sensor = &sensor;
    services.controller = &controller;
    // This frame is on no stage, so the test calls draw and upload itself. It is declared after
    // the sensor, the controller and the services and is therefore destroyed before them. Its size
    // equals the cap of 160 x 120, so a larger scale would not change the bitmap.
    VideoFrame frame(services, 160, 120);
    frame.show(stream->streamRawData());
    frame.draw();
    ASSERT_NE(frame.video(), nullptr);
    const scene::Bitmap& drawn = frame.video()->bitmap();
    ASSERT_EQ(drawn.width(), 160);
    ASSERT_EQ(drawn.height(), 120);
    // The pattern: opaque, and not one flat colour.
    std::set<std::uint32_t> colours;
    // Takes 20 samples along row 30, from x = 0 to x = 152. Each colour is packed into one number
    // so that the set keeps only the different ones; a flat picture would leave a single entry.
    for (int x = 0; x < 160; x += 8) {
        const scene::Color c = drawn.pixel(x, 30);
        EXPECT_EQ(c.a, 255) << "x " << x;
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
    EXPECT_GT(colours.size(), 2u);
    frame.upload();
    EXPECT_NE(frame.texture(), nullptr);
    EXPECT_EQ(frame.errorCount(), 0);
    // The frame lets go of the stream before the connection that owns it is disposed.
    frame.clearStream();
    connection->dispose();
}

TEST_F(MediaServerTest, AMissingStreamIsAnErrorAndARefusedNameIsReported) {
    auto connection = makeConnection(servers.fakeUrl("video"));
    media::TestPatternCamera camera(rt);
    connection->addStream(std::make_unique<PlayStream>(rt, 2, "missing-seat2", "g2"));
    auto own = std::make_unique<PublishStream>(rt, 0, "badname-own", "me");
    own->setCamera(ExtendedCamera(&camera));
    own->setVideoStreamSettings(VideoStreamSettings{});
    connection->addStream(std::move(own));
    connection->connect();
    ASSERT_TRUE(runUntil(rt, [&] { return successes == 1; }));
    connection->playStreams();
    // The two reports concern different streams and may come in either order, so the wait needs
    // both.
    ASSERT_TRUE(runUntil(rt, [&] { return !events.errors.empty() && !events.badNames.empty(); }));
    // Comparing whole lists also checks that there was exactly one error, from the played stream
    // with index 2, and one refused name, from the published stream with index 0.
    EXPECT_EQ(events.errors, std::vector<std::string>{R"(2 {"code":"NetStream.Play.StreamNotFound"})"});
    EXPECT_EQ(events.badNames, std::vector<std::string>{"0 NetStream.Publish.BadName"});
    connection->dispose();
}

TEST_F(MediaServerTest, NginxHasNoTokenStep) {
    auto connection = makeConnection(servers.nginxUrl());
    connection->connect();
    ASSERT_TRUE(runUntil(rt, [&] { return settled(); }));
    // The connection requires the token step, so a server without it ends in the same failure as a
    // wrong token, and the connection does not count as connected.
    EXPECT_EQ(failures, std::vector<std::string>{"Invalid secure token"});
    EXPECT_FALSE(connection->connected());
    connection->dispose();
}

}  // namespace
}  // namespace qx::video
