/*
 * Drives the rewarded-video service, its network and promo providers and the offer wall through
 * scripted fakes, with no real player, network or timer behind them. A test sets the services up
 * from an ads environment, fires the events a network kit or video player would send, and then
 * checks promises, toasts, sound and layer state. Time and deferred work move only when the test
 * moves the manual runtime, so rt.runPending() has to come between an event and a check on the
 * promise it settles. Two derived fixtures carry the set-up further, one to a service with only
 * the network's provider, the other to a connected promo provider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PromoFakes.h"
#include "core/errors/Error.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "device/ads/AdsSetup.h"
#include "device/ads/IronSourceEventTypes.h"
#include "device/ads/RewardedVideoAdsService.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::device {
namespace {

using Ev = IronSourceEventTypes;
using Status = media::IProgressiveVideoPlayer::Status;

constexpr double SERVER_NOW = 1'800'000'000'000;  // a fixed moment on the server clock

// The run's pieces for the ads: a kit, a player, a layer, the partners and the
// server clock, with ManualRuntime steps that keep the clock ticking.
class AdsFixture : public ::testing::Test {
public:
    AdsFixture() {
        // The once-per-run mark of the network's initialisation is shared by all initializer
        // objects, so it has to be cleared here. Otherwise the first test to call init would turn
        // the later ones into no-ops.
        IronSdkInitializer::resetForTests();
        clock.updateTimeTick();
        clock.setServerUTCDateTime(SERVER_NOW);
        settings.videoHost = "https://video.test";
        settings.olympTradeHost = "partner.test";
        settings.olympTradeAffiliateId = "aff42";
    }

    // The mute callback captures this and writes to the fixture's muted flag, so an environment
    // must not be used after its fixture is gone.
    AdsEnvironment environment(bool phone, std::optional<std::string> country) {
        return AdsEnvironment{rt,     kit,
                              player, layer,
                              keys,   browser,
                              random, olympTrade,
                              binomo, [this](bool mute) { muted = mute; },
                              phone,  std::move(country),
                              "gid-1"};
    }

    // Advances in slices of 10 ms, so a span that is not a multiple of 10 is rounded up: step(15)
    // moves 20 ms. Timers due in a slice run before the clock's tick for that slice, so they can
    // read a time slightly behind, which is why the checks on time left allow a tolerance.
    void step(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 10) {
            rt.advance(10);
            clock.updateTimeTick();
        }
    }

    // Call it on a rejected promise only, because rethrowing a null exception pointer is undefined
    // behaviour. An error not derived from std::exception passes through and fails the test.
    template <class T>
    static std::string errorText(const async::Promise<T>& p) {
        try {
            std::rethrow_exception(p.error());
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // Tells a close by the user or a dispose from a real failure by the exception's type, not by
    // its text. The promise must already be rejected here too.
    template <class T>
    static bool isCloseError(const async::Promise<T>& p) {
        try {
            std::rethrow_exception(p.error());
        } catch (const CloseError&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // Stays ahead of the clock and the services, which are built from it. Members are constructed
    // in the order they are declared.
    runtime::ManualRuntime rt;
    CurrentDateTimeUtil clock{rt, CurrentDateTimeUtil::LogFunction([](std::string_view) {})};
    sdk::ScriptedAdNetworkKit kit;
    ScriptedVideoPlayer player;
    RecordingLayer layer;
    PriorityKeyDownEventDispatcher keys{nullptr};
    sdk::RecordingUrlOpener browser;
    Random random{7};
    // The two partner helpers below are built from this before the constructor body fills in the
    // hosts, yet the tests expect those hosts in their URLs. The helpers therefore have to read
    // the settings when used and not copy them at construction.
    PromoSettings settings;
    OlympTradeHelper olympTrade{settings};
    BinomoHelper binomo{settings, false};
    // Holds the last value passed to the environment's mute callback: true while an ad has taken
    // the sound.
    bool muted = false;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    RewardedVideoAdsService service{rt, clock};
    RewardedVideoSettings videoSettings;
};

// ---------------------------------------------------------------------------
// Set-up

TEST(RewardedVideoPause, LongPauseEveryNthViewAndNoModuloByZero) {
    RewardedVideoSettings s;
    struct Case {
        double views, every, expected;
    };
    // The pause is long, 2400 s, when the view count is a multiple of the interval: 0, 5 and 10
    // with an interval of 5. Counts 4 and 9 give 20 s. An interval of zero, below zero or NaN
    // switches the long pause off, and a NaN count also falls back to 20 s.
    const Case cases[] = {{0, 5, 2400},         {4, 5, 20}, {5, 5, 2400}, {9, 5, 20},
                          {10, 5, 2400},        {3, 0, 20}, {3, -1, 20},  {3, std::nan(""), 20},
                          {std::nan(""), 5, 20}};
    for (const Case& c : cases) {
        s.pauseRewardedVideoEveryTime = c.every;
        EXPECT_EQ(rewardedVideoPauseSeconds(c.views, s), c.expected) << c.views << " every " << c.every;
    }
}

TEST_F(AdsFixture, SetUpGivesThePauseTheCoolDownAndTheButtonState) {
    struct Case {
        double views;
        double lastViewAgoSeconds;  // < 0: never viewed
        double pause;
        bool timeLeftPassed;
    };
    // The first row has no earlier view, so no cool-down runs whatever the pause is. The second
    // row was viewed 5 s ago, which is inside both the 20 s and the 2400 s pause, so the button
    // stays locked.
    const Case cases[] = {
        {0, -1, 2400, true}, {4, -1, 20, true}, {5, -1, 2400, true}, {9, -1, 20, true}, {10, -1, 2400, true},
        {0, 5, 2400, false}, {4, 5, 20, false}, {5, 5, 2400, false}, {9, 5, 20, false}, {10, 5, 2400, false},
    };
    auto env = environment(false, std::nullopt);
    // The same service is set up anew for each case, so a set-up has to replace the pause, the
    // cool-down and the running timer left by the previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "views " << c.views << " ago " << c.lastViewAgoSeconds);
        AdsUserInfo user;
        user.adsViews = c.views;
        // A negative value leaves lastAdsView unset, which stands for a player who has never
        // watched an ad.
        if (c.lastViewAgoSeconds >= 0) {
            // The last view is given as ISO 8601 text and counted back from the server clock, the
            // clock the service was built with. It is worked out anew per case because earlier
            // cases have moved the time on.
            user.lastAdsView = TimeUtil::formatBasicDateTimeIntoISO8601(dateFromMilliseconds(
                static_cast<std::int64_t>(clock.getServerDateTime() - c.lastViewAgoSeconds * 1000)));
        }
        setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(env, log), videoSettings, user, 0);
        EXPECT_EQ(service.showAdDelaySeconds(), c.pause);
        EXPECT_EQ(service.isLastAdsTimeLeft(), c.timeLeftPassed);
        EXPECT_TRUE(service.isAvailable());
        EXPECT_EQ(service.rewardAmount(), 1000);
        // Lets the first timer tick run; the enabled state and the time left are checked only
        // after it.
        rt.runPending();
        if (c.timeLeftPassed) {
            EXPECT_TRUE(service.isEnabled());
            EXPECT_EQ(service.rewardTimeLeft(), 0);
            continue;
        }
        // The timer ticks at once and every second after.
        const double expectLeft = c.pause * 1000 - 5000;
        // With a 20 s pause 20,000 - 5,000 = 15,000 ms are left, and with 2400 s it is 2,395,000
        // ms.
        EXPECT_FALSE(service.isEnabled());
        EXPECT_NEAR(service.rewardTimeLeft(), expectLeft, 20);
        step(1000);
        EXPECT_NEAR(service.rewardTimeLeft(), expectLeft - 1000, 20);
        // Only the short pause is run to its end: about 14,000 ms remain after the first second,
        // so 15 more seconds go past zero. The time left then has to stop at 0 and not turn
        // negative.
        if (c.pause == 20) {
            step(15'000);
            EXPECT_TRUE(service.isEnabled());
            EXPECT_EQ(service.rewardTimeLeft(), 0);
        }
    }
}

TEST_F(AdsFixture, APaidPlayerGetsNoRewardedVideoAndNoWall) {
    auto env = environment(true, "BR");
    AdsUserInfo paid;
    paid.isPaid = true;
    setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(env, log), videoSettings, paid, 0);
    EXPECT_FALSE(service.isAvailable());

    IronSourceOfferWallAdsService wall(rt, kit);
    setUpOfferWall(wall, log, paid, false);
    EXPECT_FALSE(wall.isAvailable());
    // Once withdrawn, no later set-up of the run (a reconnect, a new sign-in) starts it again.
    wall.dispose();
    // The default user has not paid, so the refusal here can come only from the dispose and not
    // from the payment check above.
    setUpOfferWall(wall, log, AdsUserInfo{}, false);
    // A set-up after the dispose does not even store a product, unlike the set-up of a paid
    // player, which keeps the product and only marks the wall unavailable.
    EXPECT_EQ(wall.offerWall(), nullptr);
    EXPECT_FALSE(wall.isAvailable());
}

TEST_F(AdsFixture, DesktopHoldsOnlyThePromoProviderQuietAndNotClosedByBack) {
    auto env = environment(false, "DK");  // a country the partner excludes: the desktop plays anyway
    registerPartnerVideos(env);
    RewardedVideoSdks sdks = makeRewardedVideoSdksFactory(env, log)();
    // A fatal check, because the lines below index the first entry and cast it to the promo type.
    ASSERT_EQ(sdks.size(), 1u);
    EXPECT_EQ(sdks[0].first, PromoRewardedVideoSdk::TYPE);
    auto& promo = static_cast<PromoRewardedVideoSdk&>(*sdks[0].second);
    EXPECT_EQ(promo.soundVolume(), 0.1);
    EXPECT_FALSE(promo.isClosedOnBackButton());
}

TEST_F(AdsFixture, PhonesGetThePromoByCountry) {
    struct Case {
        std::optional<std::string> country;
        bool promo;
        std::vector<std::string> videos;
    };
    const std::string ot = "https://video.test/olymp_trade/";
    // An excluded country gets no promo at all. BR has a Portuguese list with a single video,
    // while IN and an unknown country both get the two English ones.
    const Case cases[] = {
        {"DK", false, {}},
        {"GB", false, {}},
        {"BR", true, {ot + "pt/1.flv"}},
        {"IN", true, {ot + "en/1.flv", ot + "en/2.flv"}},
        {std::nullopt, true, {ot + "en/1.flv", ot + "en/2.flv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.value_or("null"));
        // Each case has helpers of its own, so videos registered for one country cannot make a
        // later case pass.
        OlympTradeHelper ownOlymp{settings};
        BinomoHelper ownBinomo{settings, false};
        AdsEnvironment env{rt,       kit,       player, layer, keys,      browser, random,
                           ownOlymp, ownBinomo, {},     true,  c.country, "gid-1"};
        registerPartnerVideos(env);
        RewardedVideoSdks sdks = makeRewardedVideoSdksFactory(env, log)();
        // The network's provider is present on phones in every case and comes first; the promo, if
        // the country allows it, is the second entry. The promo fixture further down relies on
        // that order.
        ASSERT_EQ(sdks.size(), c.promo ? 2u : 1u);
        EXPECT_EQ(sdks[0].first, IronRewardedVideoSdk::TYPE);
        if (c.promo) {
            const PartnerTable::Videos* videos = ownOlymp.getVideosByCountry(c.country);
            ASSERT_NE(videos, nullptr);
            EXPECT_EQ(*videos, c.videos);
        }
    }
}

TEST_F(AdsFixture, PhonesChooseThePromoOnViewsZeroFourAndEight) {
    auto env = environment(true, "BR");
    registerPartnerVideos(env);
    IronSourceOfferWallAdsService wall(rt, kit);
    setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(env, log), videoSettings, AdsUserInfo{}, 0);
    RewardedVideoView view(service, wall, env, videoSettings, {});
    std::vector<std::string> chosen;
    for (int views = 0; views <= 9; ++views) {
        // The count is set by hand, so the choice can be checked for each number without playing a
        // video to its end.
        service.setAdsViews(views);
        view.watch();
        // The provider is read before the runtime runs, so watch() has to choose it synchronously.
        // The id is an optional and must be set by then.
        chosen.push_back(*service.currentSdkID() == PromoRewardedVideoSdk::TYPE ? "P" : "I");
        rt.runPending();
    }
    // The promo takes each fourth view counted from zero, so counts 0, 4 and 8 give P and the
    // others up to 9 give I.
    EXPECT_EQ(chosen, (std::vector<std::string>{"P", "I", "I", "I", "P", "I", "I", "I", "P", "I"}));
}

TEST_F(AdsFixture, APromoViewSendsThePartnerEventAndCountsTowardsThePause) {
    auto env = environment(true, "BR");
    registerPartnerVideos(env);
    IronSourceOfferWallAdsService wall(rt, kit);
    setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(env, log), videoSettings, AdsUserInfo{}, 0);
    // The promo provider waits for the player's connection, so this success has to be reported
    // before the video can start.
    player.listener.connection(true, "NetConnection.Connect.Success");
    rt.runPending();
    int partnerEvents = 0;
    std::vector<std::string> toasts;
    RewardedVideoView view(service, wall, env, videoSettings,
                           {[&](const std::string& key, const std::vector<std::string>& params, bool) {
                                toasts.push_back(key + (params.empty() ? "" : " " + params[0]));
                            },
                            [&] { ++partnerEvents; }});
    auto watched = view.watch();
    rt.runPending();
    ASSERT_TRUE(layer.shown);
    EXPECT_TRUE(muted);
    // The values are width, height and length in seconds.
    player.listener.metadata({320, 240, 3});
    player.listener.complete();
    rt.runPending();
    EXPECT_TRUE(watched.isResolved());
    EXPECT_EQ(partnerEvents, 1);
    // The promo itself resolves with an amount of 0, as its own test below shows, so the 1000 in
    // the toast has to come from the service's configured reward.
    EXPECT_EQ(toasts, (std::vector<std::string>{"view.videoAds.gained 1000"}));
    EXPECT_EQ(service.adsViews(), 1);
    // The pause is worked out from the count after the view: 1 is not a multiple of 5, which gives
    // 20 s. Using the old count of 0 would give 2400 s.
    EXPECT_EQ(service.showAdDelaySeconds(), 20) << "the first view is followed by the short pause";
    EXPECT_FALSE(service.isEnabled()) << "the cool-down runs";
    layer.onClose();
    EXPECT_FALSE(muted);
}

TEST_F(AdsFixture, AFailedLoadShowsTheErrorToast) {
    // DK leaves the promo out, and nothing in this test makes a network video available, so the
    // load has no provider that could succeed.
    auto env = environment(true, "DK");
    IronSourceOfferWallAdsService wall(rt, kit);
    setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(env, log), videoSettings, AdsUserInfo{}, 0);
    std::vector<std::string> toasts;
    RewardedVideoView view(service, wall, env, videoSettings,
                           {[&](const std::string& key, const std::vector<std::string>&, bool error) {
                                toasts.push_back(key + (error ? " (error)" : ""));
                            },
                            {}});
    view.watch();
    rt.runPending();
    EXPECT_EQ(toasts, (std::vector<std::string>{"view.videoAds.errorLoadVideo (error)"}));
    EXPECT_FALSE(muted);
}

// ---------------------------------------------------------------------------
// The network's provider

class NetworkProvider : public AdsFixture {
protected:
    void SetUp() override {
        env_ = std::make_unique<AdsEnvironment>(environment(true, "DK"));  // no promo
        setUpRewardedVideo(service, log, makeRewardedVideoSdksFactory(*env_, log), videoSettings,
                           AdsUserInfo{}, 0);
        rt.runPending();
        // Tests that need a failing network turn this off again; the rest start from a network
        // that has a video ready.
        kit.rewardedVideoAvailable = true;
        muted = false;
    }
    std::unique_ptr<AdsEnvironment> env_;
};

TEST_F(NetworkProvider, ARewardThenACloseResolvesAndCountsTheView) {
    auto shown = service.showVideo();
    // A second call while a show is running must join it and not ask the network for another one,
    // hence the count of a single kit call below.
    auto again = service.showVideo();
    kit.fire(Ev::ON_REWARDED_VIDEO_AD_REWARDED,
             R"({"placement_reward_name":"chips","placement_reward_amount":1000})");
    // The reward event has to come before the close. The same close without a reward is treated as
    // the user giving up, as the next test checks.
    kit.fire(Ev::ON_REWARDED_VIDEO_AD_CLOSED);
    rt.runPending();
    ASSERT_TRUE(shown.isResolved());
    EXPECT_EQ(shown.value().rewardType(), "chips");
    EXPECT_EQ(shown.value().rewardAmount(), 1000);
    EXPECT_TRUE(again.isResolved()) << "the second call returned the same show";
    EXPECT_EQ(std::count(kit.calls.begin(), kit.calls.end(), "showRewardedVideo <default>"), 1);
    EXPECT_EQ(service.adsViews(), 1);
    // The view is stamped with server time, the same clock that the cool-down is measured against.
    EXPECT_DOUBLE_EQ(service.lastAdsViewDateTime(), clock.getServerDateTime());
}

TEST_F(NetworkProvider, ShowFailuresAreRejectedAndNotCounted) {
    struct Case {
        const char* event;
        const char* payload;
        bool closeError;
        const char* message;
        int id;
    };
    // A close without a reward becomes a CloseError with id 0. A failed show takes its message
    // from error_description and its id from error_code, so this payload gives "No fill" and 509.
    const Case cases[] = {
        {Ev::ON_REWARDED_VIDEO_AD_CLOSED, "", true, "Rewarded video closed", 0},
        {Ev::ON_REWARDED_VIDEO_AD_SHOW_FAILED, R"({"error_description":"No fill","error_code":509})", false,
         "No fill", 509},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto shown = service.showVideo();
        kit.fire(c.event, c.payload);
        rt.runPending();
        ASSERT_TRUE(shown.isRejected());
        EXPECT_EQ(isCloseError(shown), c.closeError);
        EXPECT_EQ(errorText(shown), c.message);
        try {
            std::rethrow_exception(shown.error());
        } catch (const Error& e) {
            EXPECT_EQ(e.errorID(), c.id);
        }
        EXPECT_EQ(service.adsViews(), 0);
        // The shown state has to be cleared after a failure. Otherwise the next case's showVideo()
        // would return the old show and not start its own.
        EXPECT_FALSE(service.isShowed());
    }
}

TEST_F(NetworkProvider, AWrongRewardAmountIsLoggedAndTaken) {
    struct Case {
        int reported;
        double expectedAmount;
        bool fatal;
    };
    // A reported 0 counts as no amount given and keeps the configured 1000 without a fatal entry.
    // A reported 500 is taken over and logged as fatal. That case goes last, because it replaces
    // the 1000 that the other one expects.
    for (const Case& c : {Case{0, 1000, false}, Case{500, 500, true}}) {
        log->clear();
        auto shown = service.showVideo();
        kit.fire(Ev::ON_REWARDED_VIDEO_AD_REWARDED,
                 R"({"placement_reward_name":"chips","placement_reward_amount":)" +
                     std::to_string(c.reported) + "}");
        kit.fire(Ev::ON_REWARDED_VIDEO_AD_CLOSED);
        rt.runPending();
        EXPECT_EQ(service.rewardAmount(), c.expectedAmount);
        EXPECT_EQ(log->contains(logging::LogLevel::Fatal, "Wrong reward amount, expected: 1000, actual: 500"),
                  c.fatal);
    }
}

TEST_F(NetworkProvider, NothingAvailableRejectsLoadAndShow) {
    // Load and show each check availability for themselves and reject with their own text, so a
    // show is refused even if no load came before it.
    kit.rewardedVideoAvailable = false;
    auto loaded = service.loadVideo();
    auto shown = service.showVideo();
    rt.runPending();
    EXPECT_EQ(errorText(loaded), "RewardedVideo not available");
    EXPECT_EQ(errorText(shown), "Video not available");
}

TEST_F(NetworkProvider, AKeyNamingNoProviderAnswersFalseAndRejects) {
    // The id is accepted without a check and looked up on use. State queries then answer false,
    // while a load rejects and logs the missing id.
    service.setCurrentSdkID(std::string("Gone"));
    EXPECT_FALSE(service.isSupported());
    EXPECT_FALSE(service.isShowed());
    auto loaded = service.loadVideo();
    rt.runPending();
    EXPECT_EQ(errorText(loaded), "Sdk not found, id: Gone");
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "Sdk not found, id: Gone"));
}

TEST_F(NetworkProvider, ADisposeMidShowRejectsAndGivesTheSoundBack) {
    IronSourceOfferWallAdsService wall(rt, kit);
    RewardedVideoView view(service, wall, *env_, videoSettings, {});
    auto watched = view.watch();
    rt.runPending();
    EXPECT_TRUE(muted);
    // The partner helper is marked as showing even though the network's provider is the one in
    // use, so the mark belongs to the view and not to the promo.
    EXPECT_TRUE(olympTrade.isVideoShowed);
    service.dispose();
    rt.runPending();
    // The dispose rejects the show underneath, but the view handles that itself: its own promise
    // resolves, and the sound and the partner marks are put back on this path too.
    EXPECT_TRUE(watched.isResolved());
    EXPECT_FALSE(muted);
    EXPECT_FALSE(olympTrade.isVideoShowed);
    EXPECT_FALSE(binomo.isVideoShowed);
}

TEST_F(AdsFixture, TheNetworkIsInitialisedOncePerRunWithTheAddressAsJsonText) {
    IronSdkInitializer first(kit);
    const std::string params = IronSdkInitializer::ipParameters(std::string("203.0.113.7"));
    first.setUserId("gid-1").setIronSourceOfferwallCustomParams(params).setRewardedVideoServerParameters(
        params);
    first.init("app-key", {"rewardedvideo", "offerwall"});
    // The user id and both parameter sets have to reach the network before init, and in this
    // order.
    EXPECT_EQ(kit.calls, (std::vector<std::string>{
                             "setUserId gid-1",
                             R"(setOfferwallCustomParams {"ip_address":"203.0.113.7"})",
                             R"(setRewardedVideoServerParameters {"ip_address":"203.0.113.7"})",
                             "init app-key rewardedvideo offerwall",
                         }));
    kit.calls.clear();
    IronSdkInitializer second(kit);
    second.setUserId("gid-2").init("app-key", {"rewardedvideo"});
    // After the first init of the run a second initializer forwards nothing, not even its user id,
    // so gid-2 never reaches the network.
    EXPECT_TRUE(kit.calls.empty());
    // A missing address keeps its key with a JSON null; the key is not dropped and no empty text
    // is sent.
    EXPECT_EQ(IronSdkInitializer::ipParameters(std::nullopt), R"({"ip_address":null})");
}

// ---------------------------------------------------------------------------
// The promo provider

class PromoProvider : public AdsFixture {
protected:
    void SetUp() override {
        // The videos must be registered before the factory runs. Only one partner is registered,
        // and it has a single video for BR, so the random pick has one possible result.
        olympTrade.registerVideos();
        env_ = std::make_unique<AdsEnvironment>(environment(true, "BR"));
        RewardedVideoSdks sdks = makeRewardedVideoSdksFactory(*env_, log)();
        // On a phone the network's provider is at index 0 and the promo at index 1. Moving it out
        // keeps it alive when the local list goes away.
        promo = std::move(sdks[1].second);
        auto connected = promo->init();
        player.listener.connection(true, "NetConnection.Connect.Success");
        rt.runPending();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // an unconnected provider.
        ASSERT_TRUE(connected.isResolved());
        promo->loadVideo();
    }
    // The cast holds because SetUp takes the promo's entry from the list.
    PromoRewardedVideoSdk& sdk() { return static_cast<PromoRewardedVideoSdk&>(*promo); }
    void metadata(double seconds) { player.listener.metadata({320, 240, seconds}); }

    std::unique_ptr<AdsEnvironment> env_;
    // Declared after env_, so it is destroyed before it.
    std::unique_ptr<IRewardedVideoSdk> promo;
};

TEST_F(PromoProvider, TheCounterRunsDownAndTheEndResolvesWithTheStub) {
    auto shown = promo->showVideo();
    EXPECT_TRUE(layer.shown);
    EXPECT_EQ(player.calls.back(), "play https://video.test/olymp_trade/pt/1.flv");
    // The layer takes its size from the metadata, and the counter shows whole seconds: 3.4 becomes
    // 3.
    metadata(3.4);
    EXPECT_EQ(layer.size, std::make_pair(320, 240));
    EXPECT_EQ(layer.counter, 3);
    player.listener.status(Status::Started);
    std::vector<int> seen;
    for (double at : {1.0, 2.0, 3.0}) {
        // The counter follows the player's position and not the time elapsed, so both are moved.
        // With a length of 3.4 s, positions 1, 2 and 3 leave 2.4, 1.4 and 0.4 s, shown as 2, 1 and
        // 0.
        player.positionSeconds = at;
        step(1000);
        seen.push_back(layer.counter.value_or(0));
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    EXPECT_FALSE(layer.closeButton);
    player.listener.complete();
    rt.runPending();
    ASSERT_TRUE(shown.isResolved());
    EXPECT_EQ(shown.value().rewardType(), "video");
    // The promo gives only a stub, type "video" with amount 0; the sum credited to the player is
    // decided outside this provider.
    EXPECT_EQ(shown.value().rewardAmount(), 0);
    EXPECT_TRUE(layer.closeButton);
    EXPECT_TRUE(layer.shown) << "the layer stays until closed";
    // The view normally sets these marks, but this test uses the provider alone. They are set by
    // hand to see that closing the layer runs the hide callback that clears them.
    olympTrade.isVideoShowed = true;
    muted = true;
    layer.onClose();
    EXPECT_FALSE(layer.shown);
    EXPECT_FALSE(olympTrade.isVideoShowed);
    EXPECT_FALSE(muted);
}

TEST_F(PromoProvider, AFailedStreamRejectsAndTakesTheLayerDown) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so a case can either fire a player event or let time
        // pass.
        std::function<void(PromoProvider&)> fail;
        const char* message;
    };
    const Case cases[] = {
        {"not found", [](PromoProvider& f) { f.player.listener.failed("NetStream.Play.StreamNotFound"); },
         "Video play failed: NetStream.Play.StreamNotFound"},
        {"no metadata", [](PromoProvider& f) { f.step(PromoRewardedVideoSdk::METADATA_TIMEOUT_MS); },
         "Video play failed: NetStream.Play.NoMetadata"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case starts on the provider that has just failed, so a failure must leave it
        // able to show again.
        auto shown = promo->showVideo();
        c.fail(*this);
        rt.runPending();
        ASSERT_TRUE(shown.isRejected());
        EXPECT_EQ(errorText(shown), c.message);
        EXPECT_FALSE(layer.shown);
    }
}

TEST_F(PromoProvider, ATapPausesAndOpensTheLinkTheNextResumes) {
    promo->showVideo();
    metadata(30);
    player.listener.status(Status::Started);
    // Taps alternate: the first pauses the video and opens the partner's page, built from the host
    // and affiliate id in the settings, and the next only resumes play.
    layer.onTap();
    EXPECT_EQ(player.calls.back(), "pause");
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://partner.test/aff42/"}));
    layer.onTap();
    EXPECT_EQ(player.calls.back(), "resume");
    EXPECT_EQ(browser.opened.size(), 1u) << "the second tap opens nothing";
    EXPECT_TRUE(layer.shown);
}

TEST_F(PromoProvider, TheBackKeyClosesOnPhonesAndIsSwallowedOnTheDesktop) {
    for (bool closable : {true, false}) {
        SCOPED_TRACE(closable);
        sdk().setIsClosedOnBackButton(closable);
        auto shown = promo->showVideo();
        metadata(30);
        // The key counts as handled in both cases. When closing is not allowed it must still be
        // consumed, so that it does not reach other handlers while the ad is up.
        EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
        rt.runPending();
        EXPECT_EQ(shown.isRejected(), closable);
        EXPECT_EQ(layer.shown, !closable);
        if (closable) {
            EXPECT_TRUE(isCloseError(shown));
        } else {
            // The swallowed key leaves the show running, so it is ended here before the test
            // finishes.
            promo->dispose();
        }
    }
}

TEST_F(PromoProvider, ADisposeMidShowRejectsAndRunsTheHideCallback) {
    olympTrade.isVideoShowed = true;
    binomo.isVideoShowed = true;
    muted = true;
    auto shown = promo->showVideo();
    // A dispose counts as a close and not as a playback failure, and it runs the same hide
    // callback as a normal close. Without that the sound would stay muted and both partner marks
    // would stay set.
    promo->dispose();
    rt.runPending();
    EXPECT_TRUE(isCloseError(shown));
    EXPECT_FALSE(layer.shown);
    EXPECT_FALSE(olympTrade.isVideoShowed);
    EXPECT_FALSE(binomo.isVideoShowed);
    EXPECT_FALSE(muted);
}

TEST_F(AdsFixture, APromoWithoutVideosFailsBeforeTheLayerGoesUp) {
    // The first argument of the data is an empty video list, so the random pick has nothing to
    // choose from. That error has to arrive as a rejected promise and not be thrown out of
    // showVideo().
    PromoRewardedVideoSdk promo({rt, player, layer, keys, browser, random}, PromoRewardedVideoData({}, "x"),
                                {});
    auto shown = promo.showVideo();
    rt.runPending();
    EXPECT_TRUE(shown.isRejected());
    EXPECT_EQ(errorText(shown), Random::INVALID_ARRAY);
    EXPECT_FALSE(layer.shown);
}

TEST_F(AdsFixture, PartnerLinksAndTables) {
    settings.appsFlyerHost = "app.attribution.test";
    settings.binomoAndroidPackage = "com.partner.app";
    settings.binomoIosAppId = "id123";
    settings.binomoAffiliateSubId = "sub 7";
    // The second constructor argument selects iOS, which swaps the package name for the app id and
    // changes af_sub1. The space in the sub id has to be percent-encoded, so "sub 7" becomes
    // sub%207.
    EXPECT_EQ(BinomoHelper(settings, false).getURLByPlatform(),
              "https://app.attribution.test/"
              "com.partner.app?pid=BinPartner&c=&af_sub1=Android&af_sub3=0&af_sub4=sub%207");
    EXPECT_EQ(BinomoHelper(settings, true).getURLByPlatform(),
              "https://app.attribution.test/id123?pid=BinPartner&c=&af_sub1=IOS&af_sub3=0&af_sub4=sub%207");
    binomo.registerVideos();
    EXPECT_EQ(binomo.getVideosByCountry("BY")->size(), 5u);
    EXPECT_EQ(binomo.getVideosByCountry("IN")->front(), "https://video.test/video/in/1.flv");
    // An empty country counts as allowed. The exclusions are kept per partner: PK is refused by
    // one and accepted by the other.
    EXPECT_TRUE(binomo.isAvailableByCountry(""));
    EXPECT_FALSE(binomo.isAvailableByCountry("PK"));
    EXPECT_TRUE(olympTrade.isAvailableByCountry("PK"));
    // A lookup before registration gives an empty optional, unlike a random pick from an empty
    // list, which is an error.
    EXPECT_EQ(olympTrade.getRandomVideoByCountry("BR", random), std::nullopt) << "nothing registered yet";
}

// ---------------------------------------------------------------------------
// The offer wall

TEST_F(AdsFixture, TheWallIsReadyOnceTheNetworkSaysSo) {
    IronSourceOfferWallAdsService wall(rt, kit);
    auto first = wall.init(std::make_unique<OfferWallProduct>(app::Currency(0, 3'000'000)));
    // A second init does not replace the product or start over; its promise waits for the same
    // event as the first.
    auto second = wall.init(std::make_unique<OfferWallProduct>(app::Currency(0, 5)));
    rt.runPending();
    EXPECT_TRUE(first.isPending());
    EXPECT_EQ(wall.rewardAmount(), 3'000'000) << "the first product stays";
    kit.fire(Ev::ON_OFFER_WALL_AVAILABLE, R"({"available":true})");
    rt.runPending();
    EXPECT_TRUE(first.isResolved());
    EXPECT_TRUE(second.isResolved());

    // The event that settled init is not enough to show the wall. The kit is asked again at each
    // show, and it still reports no wall here.
    auto refused = wall.showOfferWall();
    rt.runPending();
    EXPECT_EQ(errorText(refused), "OfferWall not available");
    EXPECT_FALSE(wall.isShowed());

    kit.offerwallAvailable = true;
    wall.showOfferWall();
    // The wall counts as shown from the request on, so the failure event has to clear that state
    // or it would stay set with nothing on screen.
    EXPECT_TRUE(wall.isShowed()) << "before the opened event";
    kit.fire(Ev::ON_OFFER_WALL_SHOW_FAILED, R"({"error_description":"nope"})");
    EXPECT_FALSE(wall.isShowed());
    // The opened event sets the state by itself, even without a new request.
    kit.fire(Ev::ON_OFFER_WALL_OPENED);
    EXPECT_TRUE(wall.isShowed());
    kit.fire(Ev::ON_OFFER_WALL_CLOSED);
    EXPECT_FALSE(wall.isShowed());
}

TEST_F(AdsFixture, WallSetUpByPlatformAndPayment) {
    struct Case {
        bool paid, iOS, available;
    };
    // The wall is available only to a player who has not paid and is not on iOS; either condition
    // alone withdraws it.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        IronSourceOfferWallAdsService wall(rt, kit);
        int changes = 0;
        // Connected before the set-up, because a change signalled during it would otherwise be
        // missed.
        wall.availableChangeSignal().connect([&] { ++changes; });
        AdsUserInfo user;
        user.isPaid = c.paid;
        setUpOfferWall(wall, log, user, c.iOS);
        EXPECT_EQ(wall.isAvailable(), c.available);
        // A new wall already counts as available, so the allowed case signals nothing and a
        // withdrawal signals once.
        EXPECT_EQ(changes, c.available ? 0 : 1);
        ASSERT_NE(wall.offerWall(), nullptr);
        EXPECT_EQ(wall.rewardAmount(), 3'000'000);
    }
    MockOfferWallAdsService mock(rt);
    auto ready = mock.init(std::make_unique<OfferWallProduct>(app::Currency(0, 3'000'000)));
    auto shown = mock.showOfferWall();
    // The mock needs no network event: init and show both resolve as soon as pending work runs,
    // and it does not stay in the shown state.
    rt.runPending();
    EXPECT_TRUE(ready.isResolved());
    EXPECT_TRUE(shown.isResolved());
    EXPECT_FALSE(mock.isShowed());
    mock.dispose();
    // After a dispose the product is gone, and the amount then reads as 0.
    EXPECT_EQ(mock.rewardAmount(), 0);
}

}  // namespace
}  // namespace qx::device
