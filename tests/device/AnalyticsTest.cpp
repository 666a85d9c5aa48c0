/*
 * Pins the analytics and crash-tracking layer against recording kits: the exact name strings,
 * which calls reach the kits and in what form, and how one Firebase start serves several users.
 * The fixture's FirebaseCore drives the recorded Firebase kit, and trackers and factories are
 * built on that same core, so their effects show up in three separate call lists. Those lists are
 * mostly compared whole, so an extra, missing or reordered call fails a test. The Firebase kit
 * answers a start by itself unless a test turns that off and gives the answer through finish().
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/logging/CapturingLogger.h"
#include "device/Analytics.h"
#include "device/AnalyticsData.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::device {
namespace {

using Calls = std::vector<std::string>;

TEST(AnalyticsData, EventAndParameterNamesAreTheSystems) {
    using E = AnalyticsData::EVENT;
    using P = AnalyticsData::PARAM;
    // The texts are spelled out rather than derived, because P::GUID stands for "global_user_id",
    // while the other rows are the constant's name in lower case. Changing a constant's text must
    // fail here even if the code still compiles.
    const std::pair<const char*, const char*> names[] = {
        {E::LOGIN, "login"},
        {E::SEND_GIFT, "send_gift"},
        {E::SEND_GIFT_ALL, "send_gift_all"},
        {E::PROFILE_UNLOCK_PAY, "profile_unlock_pay"},
        {E::PROFILE_UNLOCK_FREE, "profile_unlock_free"},
        {E::CHANGE_NICKNAME_PAY, "change_nickname_pay"},
        {E::CHANGE_NICKNAME_FREE, "change_nickname_free"},
        {E::PLAY_AUTOMATE_GAME, "play_automate_game"},
        {E::PLAY_SPIN_GAME, "play_spin_game"},
        {E::PLAY_MINI_SPIN_GAME, "play_mini_spin_game"},
        {E::PLAY_CARD_GAME, "play_card_game"},
        {E::CURRENCY_EXCHANGE, "currency_exchange"},
        {E::OPEN_REWARDED_VIDEO_LOBBY, "open_rewarded_video_lobby"},
        {E::OPEN_REWARDED_VIDEO_MARKET, "open_rewarded_video_market"},
        {E::SHOW_TOP, "show_top"},
        {E::BUY_VIP, "buy_vip"},
        {E::OPEN_MINI_GAME, "open_mini_game"},
        {E::CLICK_TABLES_LOBBY, "click_tables_lobby"},
        {E::CLICK_VIDEO_TABLES_LOBBY, "click_video_tables_lobby"},
        {E::CLICK_PLAY_GAME_LOBBY, "click_play_game_lobby"},
        {E::CLICK_TOURNEY_LOBBY, "click_tourney_lobby"},
        {E::PRIVATE_CHAT_SEND_PAY, "private_chat_send_pay"},
        {E::PRIVATE_CHAT_SEND_FREE, "private_chat_send_free"},
        {E::OPEN_MARKET_BOTTOM_LOBBY, "open_market_bottom_lobby"},
        {E::OPEN_MARKET_TOP_LOBBY, "open_market_top_lobby"},
        {E::OPEN_MARKET_GAME_AVATAR, "open_market_game_avatar"},
        {E::OPEN_MARKET_GAME_SIDE_PANEL, "open_market_game_side_panel"},
        {E::OPEN_VIDEO_PANEL, "open_video_panel"},
        {E::NOT_ENOUGH_CHIPS, "not_enough_chips"},
        {E::NOT_ENOUGH_CHIPS_ON_MINI_GAMES, "not_enough_chips_on_mini_games"},
        {P::REALM, "realm"},
        {P::SOCIAL_NET_TYPE, "social_net_type"},
        {P::SOCIAL_ID, "social_id"},
        {P::GUID, "global_user_id"},
        {P::STAGE_VERSION, "stage_version"},
        {P::ID, "id"},
        {P::LEVEL, "level"},
        {P::PRICE, "price"},
        {P::CATEGORY, "category"},
        {P::VALUE, "value"},
        {P::QUANTITY, "quantity"},
        {P::INDEX, "index"},
        {P::CURRENCY, "currency"},
        {P::SUCCESS, "success"},
        {P::ITEM_NAME, "item_name"},
        {P::LOCATION, "location"},
        {P::ITEM_ID, "item_id"},
        {P::IS_FREE, "is_free"},
    };
    for (const auto& [constant, text] : names) {
        // Compares characters, not pointers. An EXPECT lets the loop go on, so one run lists all
        // the names that differ.
        EXPECT_STREQ(constant, text);
    }
}

class FirebaseFixture : public ::testing::Test {
protected:
    runtime::ManualRuntime rt;
    sdk::RecordingFirebaseKit firebase;
    sdk::RecordingAnalyticsKit analyticsKit;
    sdk::RecordingCrashlyticsKit crashKit;
    // Built from rt and firebase, so it has to stay declared below them: members are initialized
    // in declaration order.
    FirebaseCore core{rt, firebase};
};

TEST_F(FirebaseFixture, EventsReachTheKitWithTheirParametersAndBlankNamesAreDropped) {
    auto log = std::make_shared<logging::CapturingLogger>();
    FirebaseAnalytics analytics(analyticsKit, core, log);
    analytics.logEventWith(AnalyticsData::EVENT::OPEN_MINI_GAME, {{AnalyticsData::PARAM::LOCATION, "lobby"}});
    // A name may be put together at run time. It reaches the kit with its case kept, as
    // play_spin_game_PAY, and without braces because no parameters were given.
    analytics.logEventWith(std::string(AnalyticsData::EVENT::PLAY_SPIN_GAME) + "_" + "PAY");
    // Parameters keep the order they were given in: quantity is recorded before currency, which
    // sorting by key would turn round. The number arrives as 500, without quotes.
    analytics.logEventWith(AnalyticsData::EVENT::PLAY_AUTOMATE_GAME,
                           {{"location", "game"}, {"quantity", std::int64_t{500}}, {"currency", "chips"}});
    // A name of spaces counts as blank just like an empty one. Neither shows up in the expected
    // calls below.
    analytics.logEventWith("   ");
    analytics.logEventWith("");
    analytics.setCurrentLevel(12);
    analytics.setIsEnabled(false);
    EXPECT_EQ(analyticsKit.calls,
              (Calls{"logEvent open_mini_game {location=lobby}", "logEvent play_spin_game_PAY",
                     "logEvent play_automate_game {location=game, quantity=500, currency=chips}",
                     "setUserProperty currentLevel=12", "setAnalyticsCollectionEnabled false"}));
    // Counted instead of merely searched for, since both blank names must be reported. Each
    // matching entry adds 1 and the rest add 0, which makes 2.
    int invalid = 0;
    for (const auto& e : log->entries()) {
        invalid += e.level == logging::LogLevel::Error && e.text == "Invalid event name";
    }
    EXPECT_EQ(invalid, 2);
}

TEST_F(FirebaseFixture, CrashValuesAreSetByTheirKindAndOthersIgnored) {
    FirebaseCrashlyticsTracker tracker(crashKit, core, false, true);
    // Produces the three calls that head the expected list, and also the Firebase start that is
    // checked at the end of the test.
    tracker.init();
    tracker.setUserValue("realm", "GUEST");
    tracker.setUserValue("count", 3);
    tracker.setUserValue("ratio", 0.5);
    tracker.setUserValue("vip", true);
    // Null, an object and an array have no custom key form, so these three calls leave nothing
    // between "vip=true" and "setUserId g-7" in the expected list.
    tracker.setUserValue("x", nullptr);
    tracker.setUserValue("record", {{"a", 1}});
    tracker.setUserValue("list", nlohmann::json::array({1}));
    tracker.setAppUserId("g-7");
    tracker.log("ERROR something broke");
    EXPECT_EQ(crashKit.calls, (Calls{"start", "setDebugMode false", "setCrashlyticsCollectionEnabled true",
                                     "setCustomKey text realm=GUEST", "setCustomKey int count=3",
                                     "setCustomKey number ratio=0.5", "setCustomKey bool vip=true",
                                     "setUserId g-7", "recordNonFatal ERROR something broke"}));
    // The crash tracker was handed the core, not the Firebase kit, so these two calls show that
    // its init() starts Firebase through the core.
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"}));
}

TEST_F(FirebaseFixture, TheStartIsSharedUntilItIsRejected) {
    // Keeps the start open, so that the next calls to init() meet one that is still pending.
    firebase.answerAtOnce = false;
    const auto first = core.init();
    EXPECT_EQ(core.init().isPending(), true);
    // Joins the pending start as the second call did: after three calls to init() the kit has
    // still seen a single pair of calls.
    core.init();
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"}));
    firebase.finish(false);
    rt.runPending();
    // An ASSERT, because the next line reads the error, which has a meaning only once the promise
    // is rejected.
    ASSERT_TRUE(first.isRejected());
    EXPECT_EQ(async::describe(first.error()), "Firebase init unsuccessful");

    const auto second = core.init();
    // One start makes two kit calls, so 4 means a second full attempt: the rejected start was not
    // kept.
    EXPECT_EQ(firebase.calls.size(), 4u) << "tried again";
    firebase.finish(true);
    EXPECT_TRUE(second.isResolved());
    core.init();
    // Still 4, because a start that succeeded is kept and handed out again, unlike the rejected
    // one above.
    EXPECT_EQ(firebase.calls.size(), 4u);

    // A kit of its own, so that this case does not depend on the start the fixture's core already
    // holds.
    sdk::RecordingFirebaseKit unsupported;
    unsupported.supported = false;
    FirebaseCore none(rt, unsupported);
    const auto refused = none.init();
    EXPECT_EQ(async::describe(refused.error()), "Firebase is not supported");
}

TEST_F(FirebaseFixture, FactoriesMakeOneTrackerPerPlatform) {
    std::ostringstream debug;
    {
        // With the first flag false the factories give the development trackers, although the kits
        // and the core are handed in as well.
        AnalyticsTrackerFactory analytics(false, true, {&analyticsKit, &crashKit}, &core);
        ErrorTrackerFactory errors(false, {&analyticsKit, &crashKit}, &core, debug);
        EXPECT_EQ(analytics.getInstance().name(), "DevAnalytics");
        // Asking twice gives the same object, so callers share one tracker and its state.
        EXPECT_EQ(&analytics.getInstance(), &analytics.getInstance());
        IErrorTracker& tracker = errors.getInstance();
        tracker.setUserValue("realm", "GUEST");
        tracker.setAppUserId("g-1");
        tracker.log("boom");
        tracker.dispose();
        // The init line comes from getInstance(), as the test never calls init() itself. The value
        // is printed as JSON, hence the quotes around GUEST, while the id and the message are
        // printed bare.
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
    // Called for its effect: making the tracker also starts it, which is what fills the crash
    // kit's list below.
    errors.getInstance();
    EXPECT_EQ(analyticsKit.calls, Calls{"setAnalyticsCollectionEnabled true"});
    EXPECT_EQ(crashKit.calls, (Calls{"start", "setDebugMode false", "setCrashlyticsCollectionEnabled true"}));
    EXPECT_EQ(firebase.calls, (Calls{"startNativeCore", "initializeApp"})) << "one start for both";
}

}  // namespace
}  // namespace qx::device
