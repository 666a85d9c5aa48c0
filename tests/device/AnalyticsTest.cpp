#include <gtest/gtest.h>

#include <sstream>

#include "core/logging/CapturingLogger.h"
#include "device/Analytics.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::device {
namespace {

using Calls = std::vector<std::string>;

class FirebaseFixture : public ::testing::Test {
protected:
    runtime::ManualRuntime rt;
    sdk::RecordingFirebaseKit firebase;
    sdk::RecordingAnalyticsKit analyticsKit;
    sdk::RecordingCrashlyticsKit crashKit;
    FirebaseCore core{rt, firebase};
};

TEST_F(FirebaseFixture, EventsReachTheKitWithTheirParametersAndBlankNamesAreDropped) {
    auto log = std::make_shared<logging::CapturingLogger>();
    FirebaseAnalytics analytics(analyticsKit, core, log);
    analytics.logEventWith("open_mini_game", {{"location", "lobby"}});
    analytics.logEventWith(std::string("play_spin_game") + "_" + "PAY");
    analytics.logEventWith("play_automate_game",
                           {{"location", "game"}, {"quantity", std::int64_t{500}}, {"currency", "chips"}});
    analytics.logEventWith("   ");
    analytics.logEventWith("");
    analytics.setCurrentLevel(12);
    analytics.setIsEnabled(false);
    EXPECT_EQ(analyticsKit.calls,
              (Calls{"logEvent open_mini_game {location=lobby}", "logEvent play_spin_game_PAY",
                     "logEvent play_automate_game {location=game, quantity=500, currency=chips}",
                     "setUserProperty currentLevel=12", "setAnalyticsCollectionEnabled false"}));
    int invalid = 0;
    for (const auto& e : log->entries()) {
        invalid += e.level == logging::LogLevel::Error && e.text == "Invalid event name";
    }
    EXPECT_EQ(invalid, 2);
}

TEST_F(FirebaseFixture, CrashValuesAreSetByTheirKindAndOthersIgnored) {
    FirebaseCrashlyticsTracker tracker(crashKit, core, false, true);
    tracker.init();
    tracker.setUserValue("realm", "GUEST");
    tracker.setUserValue("count", 3);
    tracker.setUserValue("ratio", 0.5);
    tracker.setUserValue("vip", true);
    tracker.setUserValue("x", nullptr);
    tracker.setUserValue("record", {{"a", 1}});
    tracker.setUserValue("list", nlohmann::json::array({1}));
    tracker.setAppUserId("g-7");
    tracker.log("ERROR something broke");
    EXPECT_EQ(crashKit.calls, (Calls{"start", "setDebugMode false", "setCrashlyticsCollectionEnabled true",
                                     "setCustomKey text realm=GUEST", "setCustomKey int count=3",
                                     "setCustomKey number ratio=0.5", "setCustomKey bool vip=true",
                                     "setUserId g-7", "recordNonFatal ERROR something broke"}));
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"}));
}

TEST_F(FirebaseFixture, TheStartIsSharedUntilItIsRejected) {
    firebase.answerAtOnce = false;
    const auto first = core.init();
    EXPECT_EQ(core.init().isPending(), true);
    core.init();
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"}));
    firebase.finish(false);
    rt.runPending();
    ASSERT_TRUE(first.isRejected());
    EXPECT_EQ(async::describe(first.error()), "Firebase init unsuccessful");

    const auto second = core.init();
    EXPECT_EQ(firebase.calls.size(), 4u) << "tried again";
    firebase.finish(true);
    EXPECT_TRUE(second.isResolved());
    core.init();
    EXPECT_EQ(firebase.calls.size(), 4u);

    sdk::RecordingFirebaseKit unsupported;
    unsupported.supported = false;
    FirebaseCore none(rt, unsupported);
    const auto refused = none.init();
    EXPECT_EQ(async::describe(refused.error()), "Firebase is not supported");
}

TEST_F(FirebaseFixture, FactoriesMakeOneTrackerPerPlatform) {
    std::ostringstream debug;
    {
        AnalyticsTrackerFactory analytics(false, true, {&analyticsKit, &crashKit}, &core);
        ErrorTrackerFactory errors(false, {&analyticsKit, &crashKit}, &core, debug);
        EXPECT_EQ(analytics.getInstance().name(), "DevAnalytics");
        EXPECT_EQ(&analytics.getInstance(), &analytics.getInstance());
        IErrorTracker& tracker = errors.getInstance();
        tracker.setUserValue("realm", "GUEST");
        tracker.setAppUserId("g-1");
        tracker.log("boom");
        tracker.dispose();
        EXPECT_EQ(debug.str(),
                  "[NullErrorTracker] init\n[NullErrorTracker] setUserValue, key: realm, value: \"GUEST\"\n"
                  "[NullErrorTracker] setAppUserId, id: g-1\n[NullErrorTracker] log, message: boom\n"
                  "[NullErrorTracker] dispose\n");
        EXPECT_TRUE(analyticsKit.calls.empty());
        EXPECT_TRUE(firebase.calls.empty());
    }
    AnalyticsTrackerFactory analytics(true, true, {&analyticsKit, &crashKit}, &core);
    ErrorTrackerFactory errors(true, {&analyticsKit, &crashKit}, &core, debug);
    EXPECT_EQ(analytics.getInstance().name(), "FirebaseAnalytics");
    errors.getInstance();
    EXPECT_EQ(analyticsKit.calls, Calls{"setAnalyticsCollectionEnabled true"});
    EXPECT_EQ(crashKit.calls, (Calls{"start", "setDebugMode false", "setCrashlyticsCollectionEnabled true"}));
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"})) << "one start for both";
}

}  // namespace
}  // namespace qx::device
