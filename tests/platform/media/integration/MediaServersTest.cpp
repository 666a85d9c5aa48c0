#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <nlohmann/json.hpp>
#include <string>

#include "fixtures/media/MediaServers.h"
#include "platform/media/LivePlayStream.h"
#include "platform/media/LivePublishStream.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/rtmp/NetStatusCode.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/Xxtea.h"
#include "platform/runtime/qt/QtRuntime.h"

namespace qx::media {
namespace {

using rtmp::Amf0Value;

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "media_integration_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

template <class F>
bool runUntil(runtime::QtRuntime& rt, F done, std::int64_t deadlineMs = 10'000) {
    const auto start = rt.millisecondsSinceStart();
    QTimer wake;
    wake.start(10);
    while (!done() && rt.millisecondsSinceStart() - start < deadlineMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

class MediaServersTest : public ::testing::Test {
public:
    MediaServersTest() : servers(testing::sharedMediaServers()) {
        connection.status().connect([this](const Amf0Value& info) {
            codes.push_back(info.getString("code"));
            lastStatus = info;
        });
    }

    bool connectTo(const std::string& url) {
        connection.connect(url);
        return runUntil(rt, [&] { return !codes.empty(); }) && connection.connected();
    }

    QCoreApplication& application = app();  // before the runtime
    testing::MediaServers servers;
    runtime::QtRuntime rt;
    net::QtTcpSocketFactory sockets;
    rtmp::RtmpConnection connection{rt, sockets};
    std::vector<std::string> codes;
    Amf0Value lastStatus;
};

TEST_F(MediaServersTest, TheFakeServerAcceptsTheAnswerOfAnIndependentCipher) {
    ASSERT_TRUE(connectTo(servers.fakeUrl("video")));
    const std::string token = lastStatus.getString("secureToken");
    ASSERT_EQ(token.size(), 32u);
    const std::string secret = testing::readProperty(servers.secretFile, "media.sharedSecret");
    ASSERT_FALSE(secret.empty());
    const auto answer = rtmp::decryptHexToken(token, secret);
    ASSERT_TRUE(answer);
    std::vector<Amf0Value> replies;
    connection.call("secureTokenResponse", {[&](const Amf0Value& v) { replies.push_back(v); }, {}},
                    {Amf0Value::string(rtmp::latin1ToUtf8(*answer))});
    connection.call("secureTokenResponse", {[&](const Amf0Value& v) { replies.push_back(v); }, {}},
                    {Amf0Value::string("wrong")});
    ASSERT_TRUE(runUntil(rt, [&] { return replies.size() == 2; }));
    EXPECT_EQ(replies[0], Amf0Value::boolean(true));
    EXPECT_EQ(replies[1], Amf0Value::boolean(false));
}

// Publishes the test-pattern camera with the metadata the video layer sends, and
// returns what ffprobe reads of the stream at playUrl (JSON).
nlohmann::json probeOurPublish(MediaServersTest& t, const std::string& app, const std::string& playUrl) {
    TestPatternCamera camera(t.rt);
    LivePublishStream stream(t.rt, t.connection);
    std::vector<std::string> streamCodes;
    stream.status().connect([&](const Amf0Value& info) { streamCodes.push_back(info.getString("code")); });
    stream.attachCamera(&camera);
    stream.send("@setDataFrame", {Amf0Value::string("onMetaData"),
                                  Amf0Value::object({{"codec", Amf0Value::string("H264Avc")},
                                                     {"profile", Amf0Value::string("baseline")},
                                                     {"level", Amf0Value::string("3.1")},
                                                     {"fps", Amf0Value::number(15)},
                                                     {"bandwidth", Amf0Value::number(16384)},
                                                     {"height", Amf0Value::number(240)},
                                                     {"width", Amf0Value::number(320)},
                                                     {"keyFrameInterval", Amf0Value::number(15)}})});
    stream.publish(app);
    if (!runUntil(t.rt, [&] { return stream.decodedFrames() >= 5; })) {
        ADD_FAILURE() << ::testing::PrintToString(streamCodes);
        return {};
    }
    EXPECT_EQ(streamCodes.front(), "NetStream.Publish.Start");
    QProcess probe;
    probe.start("ffprobe", {"-hide_banner", "-v", "error", "-print_format", "json", "-show_streams",
                            "-show_format", QString::fromStdString(playUrl)});
    if (!runUntil(
            t.rt, [&] { return probe.state() == QProcess::NotRunning; }, 30'000)) {
        ADD_FAILURE() << "ffprobe did not finish";
        return {};
    }
    auto report = nlohmann::json::parse(probe.readAllStandardOutput().toStdString(), nullptr, false);
    if (report.is_discarded() || report["streams"].empty()) {
        ADD_FAILURE() << probe.readAllStandardError().toStdString();
        return {};
    }
    const auto& video = report["streams"][0];
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["profile"], "Constrained Baseline");
    EXPECT_EQ(video["level"], 31);
    EXPECT_EQ(video["width"], 320);
    EXPECT_EQ(video["height"], 240);
    return report["format"]["tags"];
}

TEST_F(MediaServersTest, NginxReadsOurPublishAsConstrainedBaseline) {
    ASSERT_TRUE(connectTo(servers.nginxUrl()));
    EXPECT_EQ(lastStatus.get("secureToken"), nullptr);  // nginx has no token step
    const auto tags = probeOurPublish(*this, "ours", servers.nginxUrl() + "/ours");
    SCOPED_TRACE(tags.dump());
    // nginx passes on the metadata fields it knows.
    EXPECT_EQ(tags.value("profile", ""), "baseline");
    EXPECT_EQ(tags.value("level", ""), "3.1");
    EXPECT_EQ(tags.value("fps", ""), "15");
    EXPECT_EQ(tags.value("displayWidth", ""), "320");
    EXPECT_EQ(tags.value("displayHeight", ""), "240");
}

TEST_F(MediaServersTest, TheFakeServerRelaysOurPublishWithEveryMetadataField) {
    ASSERT_TRUE(connectTo(servers.fakeUrl("video")));
    const auto tags = probeOurPublish(*this, "relayed", servers.fakeUrl("video") + "/relayed");
    SCOPED_TRACE(tags.dump());
    EXPECT_EQ(tags.value("codec", ""), "H264Avc");
    EXPECT_EQ(tags.value("profile", ""), "baseline");
    EXPECT_EQ(tags.value("level", ""), "3.1");
    EXPECT_EQ(tags.value("fps", ""), "15");
    EXPECT_EQ(tags.value("bandwidth", ""), "16384");
    EXPECT_EQ(tags.value("keyFrameInterval", ""), "15");
}

TEST_F(MediaServersTest, AnFfmpegPublishPlaysWithGrowingDecodedFrames) {
    QProcess publisher;
    publisher.start("ffmpeg", {"-hide_banner",
                               "-loglevel",
                               "error",
                               "-re",
                               "-f",
                               "lavfi",
                               "-i",
                               "testsrc=size=320x240:rate=15",
                               "-t",
                               "20",
                               "-c:v",
                               "libx264",
                               "-profile:v",
                               "baseline",
                               "-g",
                               "15",
                               "-bf",
                               "0",
                               "-pix_fmt",
                               "yuv420p",
                               "-tune",
                               "zerolatency",
                               "-f",
                               "flv",
                               QString::fromStdString(servers.nginxUrl() + "/lavfi")});
    ASSERT_TRUE(publisher.waitForStarted());
    ASSERT_TRUE(connectTo(servers.nginxUrl()));
    LivePlayStream stream(rt, connection);
    std::vector<std::string> streamCodes;
    stream.status().connect([&](const Amf0Value& info) { streamCodes.push_back(info.getString("code")); });
    stream.play("lavfi");
    ASSERT_TRUE(runUntil(
        rt, [&] { return stream.decodedFrames() >= 5; }, 15'000))
        << publisher.readAllStandardError().toStdString();
    const auto first = stream.decodedFrames();
    ASSERT_TRUE(runUntil(rt, [&] { return stream.decodedFrames() >= first + 10; }));
    EXPECT_NE(std::find(streamCodes.begin(), streamCodes.end(), "NetStream.Play.Start"), streamCodes.end());
    ASSERT_TRUE(stream.lastPicture());
    EXPECT_EQ(stream.lastPicture()->width(), 320);
    EXPECT_GT(stream.bytesReceived(), 1000u);
    publisher.kill();
    publisher.waitForFinished();
}

}  // namespace
}  // namespace qx::media
