#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/DelayedCall.h"
#include "server/session/SessionFixture.h"
#include "video/service/KeepAliveMeasure.h"
#include "video/service/StreamsBehaviourService.h"

namespace qx::video {
namespace {

// The quality policy judging by the session's own keep-alive round trips.
class KeepAliveMeasureTest : public server::testing::SessionFixture {
protected:
    struct Judgements final : IStreamsBehaviourListener {
        void onStatus() override { seen.push_back("good"); }
        void onWarning() override { seen.push_back("slow"); }
        std::vector<std::string> seen;
    };

    KeepAliveMeasureTest() {
        connectOpen();
        user->id = "g-1";
    }
    std::shared_ptr<server::IKeepAliveService> keepAlive() {
        return injector.getInstance<server::IKeepAliveService>();
    }
    // The keep-alive answered after that many milliseconds; the next leaves 10 s later.
    void roundTrip(std::int64_t ms) {
        runtime.advance(ms);
        reply("AuthProvider", lastSent("keepAlive"), "{}");
        runtime.advance(10'000);
    }
    // One check of the policy, without the ones it would schedule.
    void judge(StreamsBehaviourService& policy) {
        policy.start();
        policy.stop();
    }

    DelayedCall delayed{runtime};
    Judgements judgements;
};

TEST_F(KeepAliveMeasureTest, ThePolicyJudgesTheMeanOfTheLastThreeRoundTrips) {
    StreamsBehaviourService policy(&judgements, keepAliveMeasure(keepAlive()), delayed, log);
    keepAlive()->start();
    judge(policy);  // nothing measured yet: no judgement
    EXPECT_TRUE(judgements.seen.empty());
    EXPECT_TRUE(policy.connected());

    roundTrip(1200);
    judge(policy);
    roundTrip(900);  // mean 1050
    judge(policy);
    roundTrip(900);  // 1000: good, at the threshold
    judge(policy);
    roundTrip(1300);  // 900, 900, 1300: the first one no longer counts
    judge(policy);
    EXPECT_EQ(judgements.seen, (std::vector<std::string>{"slow", "slow", "good", "slow"}));
    EXPECT_FALSE(policy.connected());

    // A restarted keep-alive measures anew: no judgement until its first round trip.
    keepAlive()->stop();
    keepAlive()->start();
    judge(policy);
    EXPECT_EQ(judgements.seen.size(), 4u);
    EXPECT_FALSE(policy.connected());
    policy.destroy();
}

TEST(KeepAliveMeasure, WithoutAKeepAliveThereIsNoMeasure) {
    EXPECT_TRUE(std::isnan(keepAliveMeasure(nullptr)()));
}

}  // namespace
}  // namespace qx::video
