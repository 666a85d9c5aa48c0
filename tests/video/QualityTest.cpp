/*
 * Checks how the measured round trip time decides which streams may play. A behaviour service
 * reads the mean at its start and every five seconds, then calls its listener with a good or slow
 * verdict. In the larger tests the listener forwards the verdict to the quality object, which
 * stops or restarts streams in a bundle, while the stream guard asks the same service whether
 * others may start. Time moves only when a test advances the runtime, so each check falls at a
 * known moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/DelayedCall.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/runtime/ManualRuntime.h"
#include "video/FakeRuntime.h"
#include "video/service/StreamsBehaviourService.h"
#include "video/service/StreamsQuality.h"
#include "video/stream/PlayStream.h"
#include "video/stream/PublishStream.h"

namespace qx::video {
namespace {

// Keeps the verdicts in order, so a test sees both which one came and how many.
struct Judgements : IStreamsBehaviourListener {
    void onStatus() override { log.push_back("good"); }
    void onWarning() override { log.push_back("slow"); }
    std::vector<std::string> log;
};

TEST(StreamsBehaviourService, JudgesByTheMeanRoundTripEveryFiveSeconds) {
    struct Case {
        double mean;
        const char* judgement;
        bool connected;
    };
    // The limit itself still counts as good: 1000 passes and 1000.5 is slow.
    const Case cases[] = {
        {1000, "good", true}, {1000.5, "slow", false}, {0, "good", true}, {5000, "slow", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mean);
        runtime::ManualRuntime runtime;
        DelayedCall delayed(runtime);
        Judgements listener;
        // The service reads this variable through the lambda at each check, so a later assignment
        // steers the next verdict. NaN means that nothing has been measured yet.
        double mean = std::nan("");
        StreamsBehaviourService policy(
            &listener, [&] { return mean; }, delayed, nullptr);
        EXPECT_TRUE(policy.connected());
        policy.start();
        EXPECT_TRUE(listener.log.empty());  // no measure, no judgement
        mean = c.mean;
        // The check at the start had no measure, so the first verdict is due at 5000 ms: nothing
        // at 4999, one entry a millisecond later.
        runtime.advance(4999);
        EXPECT_TRUE(listener.log.empty());
        runtime.advance(1);
        EXPECT_EQ(listener.log, std::vector<std::string>{c.judgement});
        EXPECT_EQ(policy.connected(), c.connected);
        mean = std::nan("");
        runtime.advance(5000);
        EXPECT_EQ(listener.log.size(), 1u);
        EXPECT_EQ(policy.connected(), c.connected);  // kept without a measure
        // A mean of 10 would be judged good, and 20000 ms would hold four more checks, so an
        // unchanged log shows that destroy ended them.
        policy.destroy();
        mean = 10;
        runtime.advance(20000);
        EXPECT_EQ(listener.log.size(), 1u);
    }
}

// Eight other players and the own stream on two connections, under the policy.
struct Table : IStreamGuards, IStreamsBehaviourListener {
    // Opens both connections through the token step before adding streams. Index 0 is the own
    // stream on the first connection with seats 1 to 4; seats 5 to 8 go to the second.
    Table()
        : camera(runtime), quality(bundle, [this](const std::string& key, const std::string& icon) {
              prompts.push_back(key + " " + icon);
          }) {
        bundle.setStreamGuards(this);
        for (int c = 0; c < 2; ++c) {
            auto connection =
                std::make_unique<VideoConnection>("rtmp://m" + std::to_string(c) + "/video", [this] {
                    auto fake = std::make_unique<testing::FakeRuntimeConnection>();
                    runtimes.push_back(fake.get());
                    return fake;
                });
            connection->setSharedSecret(std::string("s"));
            connection->setStreamGuards(this);
            auto& added = bundle.addConnection(std::move(connection));
            added.connect();
            runtimes.back()->succeed(
                Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")},
                                   {"secureToken", Amf0Value::string("")}}));
            runtimes.back()->calls.back().result(Amf0Value::boolean(true));
        }
        auto own = std::make_unique<PublishStream>(runtime, 0, "own", "me");
        own->setCamera(ExtendedCamera(&camera));
        own->setVideoStreamSettings(VideoStreamSettings{});
        bundle.connections()[0]->addStream(std::move(own));
        for (int i = 1; i <= 8; ++i) {
            bundle.connections()[i <= 4 ? 0 : 1]->addStream(
                std::make_unique<PlayStream>(runtime, i, "seat" + std::to_string(i), "g"));
        }
    }
    // The own stream passes whatever the verdict. The others pass until a policy exists, and from
    // then on only while it reports a connected state.
    bool streamPlayGuard(VideoStream& s) override { return s.isPublish() || !policy || policy->connected(); }
    void onStatus() override { quality.onStatus(); }
    void onWarning() override { quality.onWarning(); }
    int playingOthers() const { return bundle.playingStreamsCount() - (ownStream().isPlaying() ? 1 : 0); }
    VideoStream& ownStream() const { return *bundle.getStreamByIndex(0); }

    // Members are built in this order and destroyed in reverse: the delayed calls and the camera
    // need the runtime first, and the policy, which uses the delayed calls, goes before them.
    runtime::ManualRuntime runtime;
    DelayedCall delayed{runtime};
    media::TestPatternCamera camera;
    ConnectionsBundle bundle;
    StreamsQuality quality;
    std::vector<testing::FakeRuntimeConnection*> runtimes;
    std::vector<std::string> prompts;
    double mean = std::nan("");
    std::unique_ptr<StreamsBehaviourService> policy;
};

TEST(StreamsQuality, TakesStreamsOffThreeAtATimeAndBringsThemBack) {
    Table t;
    t.policy = std::make_unique<StreamsBehaviourService>(
        &t, [&] { return t.mean; }, t.delayed, nullptr);
    t.bundle.playStreams();  // before any measure every stream plays
    EXPECT_EQ(t.playingOthers(), 8);
    t.mean = 1200;
    std::vector<int> stopped;
    int before = t.playingOthers();
    for (int check = 0; check < 3; ++check) {
        if (check == 0) {
            t.policy->start();  // judges at once
        } else {
            t.runtime.advance(5000);
        }
        // Each entry is the drop since the previous check: 8 to 5 to 2 to 0 gives 3, 3, 2.
        stopped.push_back(before - t.playingOthers());
        before = t.playingOthers();
    }
    EXPECT_EQ(stopped, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(t.prompts, std::vector<std::string>{"prompt.videoConnectionWarning prompt_iconWarning"});
    EXPECT_TRUE(t.ownStream().isPlaying());  // never taken off
    t.runtime.advance(5000);
    EXPECT_EQ(t.prompts.size(), 1u);  // not again in the same slow spell

    t.mean = 300;
    std::vector<int> restarted;
    for (int check = 0; check < 3; ++check) {
        t.runtime.advance(5000);
        // The same count upwards, 0 to 3 to 6 to 8, so streams return in the same portions.
        restarted.push_back(t.playingOthers() - before);
        before = t.playingOthers();
    }
    EXPECT_EQ(restarted, (std::vector<int>{3, 3, 2}));
    EXPECT_FALSE(t.quality.warningShown());
}

TEST(StreamsQuality, WarnsOnlyWhileSomethingPlays) {
    Table t;
    t.policy = std::make_unique<StreamsBehaviourService>(
        &t, [&] { return t.mean; }, t.delayed, nullptr);
    t.mean = 1500;
    // This slow verdict comes while no stream plays, so it must neither prompt nor mark the
    // warning as shown.
    t.policy->start();
    EXPECT_TRUE(t.prompts.empty());
    EXPECT_FALSE(t.quality.warningShown());
    // The own stream still starts while the connection is slow; the others don't.
    t.bundle.playStreams();
    EXPECT_TRUE(t.ownStream().isPlaying());
    EXPECT_EQ(t.playingOthers(), 0);
    // The next check is slow again, but now the own stream plays, and that alone is enough for the
    // prompt.
    t.runtime.advance(5000);
    EXPECT_EQ(t.prompts.size(), 1u);
}

}  // namespace
}  // namespace qx::video
