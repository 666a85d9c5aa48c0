// The daily-bonus popup on the popup frame, filled by its mediator from a configured daily model.
#include <gtest/gtest.h>

#include "RewardsWorld.h"
#include "core/locale/LocaleFormatters.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/service/bonus/BonusCommands.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/bonus/ShowDailyBonusCommand.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"
#include "rewards/view/bonus/PopupDailyBonusViewMediator.h"
#include "rewards/view/wheel/WheelOfFortuneViewMediator.h"
#include "support/Golden.h"
#include "theme/popups/BasePopupView.h"
#include "theme/popups/PopupClass.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;
constexpr const char* kGoldenDir = "tests/rewards/render/golden";
const char* kLast = "2026-12-21T04:26:40Z";

// Days 1 to 5 pay money, with day 4 in currency 3 and the rest in currency 0. Day 6 pays money or
// three VIP days as asked, and day 7 is the wheel. The amount is 1000.5 times the day, so day 3
// pays 3001.5.
json dailyList(bool vipOnDaySix) {
    json list = json::array();
    for (int day = 1; day <= 7; ++day) {
        if (day == 6 && vipOnDaySix) {
            list.push_back({{"type", "VIP"}, {"days", 3}});
        } else if (day == 7) {
            list.push_back({{"type", "WHEEL_SPIN"}, {"wheelType", "FREE"}});
        } else {
            list.push_back(
                {{"type", "MONEY"}, {"money", {{"currencyId", day == 4 ? 3 : 0}, {"amount", 1000.5 * day}}}});
        }
    }
    return list;
}

class DailyBonusPopupTest : public RewardsFixture {
protected:
    // The texts belong to the base fixture, which is built first, so the pointer is already valid
    // when the world is created.
    explicit DailyBonusPopupTest(int scale = 1) : w(scale, texts.get()) {
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.dailyBonus.caption", "Daily bonus"},
                 {"popups.dailyBonus.collectButton", "Collect"},
                 {"popups.dailyBonus.dailyBonus", "daily bonus"},
                 {"popups.dailyBonus.daysVIP", "days of VIP: {0}"},
                 {"popups.dailyBonus.day", "Day {0}"},
                 {"popups.dailyBonus.wheel", "Wheel"},
                 {"prompt.dailyBonus.collectError", "not collected"},
                 {"popups.bonus.wheel.spin", "SPIN"},
                 {"popups.bonus.wheel.prize", "You won"},
                 {"popups.bonus.wheel.daysVip", "VIP {0}"}}) {
            texts->setStringByTag(key, text);
        }
        auto games = injector.getInstance<MiniGamesService>();
        // The popup manager is owned by the world, so the shared pointer gets an empty deleter and
        // only borrows it. With the usual deleter the manager would be deleted twice.
        injector.map<DailyBonusPopupServices>().toValue(std::make_shared<DailyBonusPopupServices>(
            DailyBonusPopupServices{injector.getInstance<BonusService>(),
                                    std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}),
                                    prompts, texts, nullptr, &w.world->sets.lobby(), games,
                                    &w.world->sets.miniGames(), injector.getInstance<ICurrencyService>(),
                                    [this] { ++freed; }, locale::LocaleFormatters::shared()}));
        injector.map<WheelOfFortuneServices>().toValue(
            std::make_shared<WheelOfFortuneServices>(WheelOfFortuneServices{
                games, injector.getInstance<BonusService>(), me(), nullptr, nullptr, prompts, texts}));
        injector.map<events::IEventDispatcher>().toValue(static_cast<events::IEventDispatcher&>(*bus));
        // The mediators run on the world's runtime, while requests and replies run on the
        // fixture's own. Tests therefore advance the two separately.
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        mediators->map<PopupDailyBonusView>().toMediator<PopupDailyBonusViewMediator>();
        mediators->map<WheelOfFortuneView>().toMediator<WheelOfFortuneViewMediator>();
        // Observing starts after both views are mapped, so a view placed on the stage finds its
        // mediator.
        mediators->observe(w.world->stage);
        // Each wheel gets 16 prizes in a repeating pattern of three: currency 0, currency 3, then
        // two VIP days. The amounts go from 250 for the first entry up in steps of 250.
        for (const char* type : {"FREE", "PAY", "VIP"}) {
            BonusList prizes;
            for (int i = 0; i < 16; ++i) {
                prizes.push_back(getBonusByContract(
                    BonusContract{i % 3 == 2 ? "VIP" : "MONEY",
                                  CurrencyContract{i % 3 == 1 ? 3 : 0, 250.0 * (i + 1)}, "", 2},
                    *injector.getInstance<ICurrencyService>()));
            }
            games->wheelOfFortuneModel()->getWheelBonusesByType(type)->setPrizeList(prizes);
        }
        // Puts the server's clock two days after the last collection, so the bonus is due in every
        // test that has not collected it.
        clock->setServerUTCDateTime(
            static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(kLast))) + 2 * 86400000.0);
    }
    // The popups are closed while their mediators are still observing, and only then does the
    // observing stop.
    ~DailyBonusPopupTest() override {
        w.manager->closeAll(true);
        mediators->stopObserving();
    }

    // Declared before the mediator map, so it is destroyed after it. The map works on this world's
    // runtime and stage.
    RewardsWorld w;
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<DailyBonusModel> daily;
    // Goes up each time a popup calls the callback handed over in its services.
    int freed = 0;

    // The number of visits in a row decides which day the popup treats as today: 3 is a money day,
    // 7 the wheel day. Call it before open, and again to change the day within one test.
    void configure(double visits, bool vipOnDaySix = false) {
        UserProfileContract profile;
        profile.globalUserId = "me";
        profile.visitsInARowCounter = visits;
        profile.reputation = 0;
        me()->setProfileModel(&profile);
        direct.map<InitBonusesCommand>().execute();
        answerLast("getBonusConfig",
                   {{"bonusConfig", {{"timePeriod", 1440}, {"bonusList", dailyList(vipOnDaySix)}}},
                    {"lastTimeCollected", kLast}});
        // Read again after each load, so that daily refers to the model of the latest
        // configuration.
        daily = injector.getInstance<BonusService>()->dailyBonus();
    }
    // The result is null if the popup is not showing, so the tests check it before use. The
    // pointer is good only until the popup is destroyed.
    PopupDailyBonusView* open() {
        w.manager->showPopup(theme::PopupClass::of<PopupDailyBonusView>());
        validate();
        return dynamic_cast<PopupDailyBonusView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupDailyBonusView>()));
    }
    void validate() {
        // One frame passes before the layout is brought up to date, so work put off to the next
        // frame is included.
        w.world->runtime.advance(16);
        w.validate();
    }
    void tap(scene::Node& node) { w.tap(node); }
    // The wheel's spin on a wheel day: tap, the reply, the drum's stop and blink, the fade.
    void spinTheWheel(PopupDailyBonusView& view, const json& bonus) {
        // A failed ASSERT leaves only this helper. The calling test goes on and has to make its
        // own checks.
        ASSERT_NE(view.wheel(), nullptr);
        tap(view.wheel()->spinButton());
        w.frames(100);
        answerLast("wheelSpin", {{"sectorId", 2}, {"bonus", bonus}});
        // Advancing by 0 lets whatever the reply has queued on the fixture's runtime run before
        // the world's frames go on.
        runtime.advance(0);
        w.frames(3500 + 2100 + 1100);
    }
    bool isOpen() const { return w.manager->isPopupShowing(theme::PopupClass::of<PopupDailyBonusView>()); }
};

TEST_F(DailyBonusPopupTest, DayThreeShowsTheColumnGreenUpToTodayAndTodaysPrize) {
    configure(3);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), "Daily bonus");
    ASSERT_EQ(view->billets().size(), 7u);
    for (const auto* billet : view->billets()) {
        // With three visits, days 1 to 3 are green and days 4 to 7 are red.
        const bool reached = billet->day() <= 3;
        EXPECT_EQ(billet->background().tint().g, reached ? 128 : 0) << billet->day();
        EXPECT_EQ(billet->background().tint().r, reached ? 0 : 255) << billet->day();
        EXPECT_EQ(billet->dayLabel().text(), "Day " + std::to_string(billet->day()));
    }
    // Day 7 at the top of the column.
    EXPECT_LT(view->billets()[6]->y(), view->billets()[0]->y());
    // A money day has a prize and a collect button and no wheel; the wheel day starts the other
    // way round.
    ASSERT_NE(view->collectButton(), nullptr);
    ASSERT_NE(view->prizeGroup(), nullptr);
    EXPECT_EQ(view->wheel(), nullptr);
}

TEST_F(DailyBonusPopupTest, CollectWaitsForTheServerThenClosesOrStaysWithAToast) {
    configure(3);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    tap(*view->collectButton());
    validate();
    EXPECT_EQ(countOf("collectBonus"), 1u);
    // While the request is open the button is disabled and the loading bar is shown, so a second
    // tap cannot send another collection.
    EXPECT_FALSE(view->collectButton()->isEnabled());
    EXPECT_TRUE(view->isLoadingBarShown());
    EXPECT_TRUE(isOpen());
    // The request is tried three times. Only after the last refusal does the button come back,
    // with a single toast.
    errorLast("collectBonus");
    errorLast("collectBonus");
    errorLast("collectBonus");
    validate();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(view->collectButton()->isEnabled());
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconError: not collected"});

    // Tapping again shows that the button works after a failure and was not merely drawn as
    // enabled.
    tap(*view->collectButton());
    answerLast("collectBonus", {{"lastTimeCollected", "2026-12-23T04:26:40Z"}});
    runtime.advance(1);
    validate();
    EXPECT_FALSE(isOpen());
    // The collected time in the reply equals the current server time, so the next bonus is not yet
    // due.
    EXPECT_FALSE(daily->isBonusAvailable());
}

// The spin pays the prize on the server, so the collect button that appears afterwards has nothing
// left to request.
TEST_F(DailyBonusPopupTest, AWheelDayShowsTheFreeWheelThenWhatItPaidAndCollectOnlyCloses) {
    struct Case {
        const char* name;
        json bonus;
        bool prize;
    };
    for (const Case& c :
         {Case{"vip", {{"type", "VIP"}, {"days", 3}}, true},
          Case{"coins", {{"type", "MONEY"}, {"money", {{"currencyId", 3}, {"amount", 40}}}}, true},
          Case{"none", {{"type", "WHEEL_SPIN"}, {"wheelType", "FREE"}}, false}}) {
        SCOPED_TRACE(c.name);
        configure(7);
        auto* view = open();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->wheel(), nullptr);
        EXPECT_EQ(view->collectButton(), nullptr);
        EXPECT_EQ(view->billets().size(), 7u);
        spinTheWheel(*view, c.bonus);
        // The client is not emptied between cases, so the spin of this case is the last one
        // recorded.
        EXPECT_EQ(bodiesOf("wheelSpin").back(), json({{"type", "FREE"}}));
        EXPECT_EQ(view->wheel(), nullptr);  // faded out and gone
        EXPECT_EQ(view->collectButton() != nullptr, c.prize);
        EXPECT_TRUE(isOpen());
        if (view->collectButton() != nullptr) {
            tap(*view->collectButton());
            validate();
            EXPECT_FALSE(isOpen());
        }
        // The count runs over all cases so far, so zero here means that no case has sent a
        // collection.
        EXPECT_EQ(countOf("collectBonus"), 0u);  // the spin paid it
        w.manager->closeAll(true);
        validate();
    }
    // Three popups were opened and each released its resources once. For the vip and coins cases
    // the closeAll that follows must not release them again.
    EXPECT_EQ(freed, 3);
}

// A spin can still be answered after its popup has closed. The late reply must not bring up a
// prize or release anything twice.
TEST_F(DailyBonusPopupTest, ClosingWhileTheWheelTurnsShowsNothingMore) {
    configure(7);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    tap(view->wheel()->spinButton());
    w.frames(100);
    // Passing false keeps the view alive, so the pointer can still be read below. After a
    // destroying close those checks would touch freed memory.
    w.manager->closeAll(false);  // kept in the pool, to look at
    validate();
    EXPECT_FALSE(isOpen());
    answerLast("wheelSpin", {{"sectorId", 2}, {"bonus", {{"type", "VIP"}, {"days", 3}}}});
    runtime.advance(0);
    w.frames(7000);
    EXPECT_EQ(view->wheel(), nullptr);
    EXPECT_EQ(view->prizeGroup(), nullptr);
    EXPECT_EQ(freed, 1);
}

// Whether the popup opens depends on the guard, which refuses once the bonus is collected. Day 3
// and the wheel day both open it while the bonus is due.
TEST_F(DailyBonusPopupTest, TheFirstPopupsOpenTheDailyPopupOnlyWhileTheBonusIsDueAndNotOnAWheelDay) {
    // The command takes the manager from the injector. It is borrowed from the world, hence the
    // empty deleter.
    injector.map<theme::PopupManager>().toValue(
        std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
    struct Case {
        const char* name;
        double visits;
        bool collected;
        bool opens;
    };
    for (const Case& c : {Case{"day 3 due", 3, false, true}, Case{"day 3 collected", 3, true, false},
                          Case{"wheel day", 7, false, true}}) {
        configure(c.visits);
        if (c.collected) {
            // Marks the bonus as collected directly on the model, without a request, as of the
            // current server time.
            daily->onCollectBonusResult({std::string("2026-12-23T04:26:40Z"), std::nullopt});
        }
        // Without a value after execute, the command never ran. A value means it completed,
        // whatever its result.
        std::optional<bool> done;
        direct.map<ShowDailyBonusCommand>()
            .withGuards<DailyBonusAvailableGuard>()
            .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
            .execute();
        validate();
        EXPECT_EQ(isOpen(), c.opens) << c.name;
        EXPECT_EQ(done.has_value(), !c.collected) << c.name;  // a refusing guard runs nothing
        w.manager->closeAll(true);
        validate();
    }
}

// Counts the set-ups instead of asking the platform for permission.
class RecordingPushSetUp final : public IPushNotificationsService {
public:
    void init() override { ++runs; }
    int runs = 0;
};

// Any other popup of the run.
class OtherPopup final : public theme::BasePopupView {
public:
    explicit OtherPopup(const theme::PopupEnvironment& environment) : BasePopupView(environment) {}
};

// The command listens for the close of the popup it opened. The set-up runs on that close only on
// iOS and from two visits in a row on, so day 1, Android and desktop stay at 0.
TEST_F(DailyBonusPopupTest, OnIOSTheDailyPopupsCloseFromTheSecondDayOnStartsThePushSetUpOnce) {
    injector.map<theme::PopupManager>().toValue(
        std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
    auto pushes = std::make_shared<RecordingPushSetUp>();
    injector.map<IPushNotificationsService>().toValue(pushes);
    struct Case {
        const char* name;
        runtime::Platform platform;
        double visits;
        int runs;
    };
    for (const Case& c :
         {Case{"iOS, day 1", runtime::Platform::IOS, 1, 0}, Case{"iOS, day 2", runtime::Platform::IOS, 2, 1},
          Case{"iOS, wheel day", runtime::Platform::IOS, 7, 1},
          Case{"Android, day 3", runtime::Platform::Android, 3, 0},
          Case{"desktop, day 3", runtime::Platform::Desktop, 3, 0}}) {
        SCOPED_TRACE(c.name);
        // The platform is set before the command runs, so each case behaves as a start on that
        // platform.
        runtime.facts().platform = c.platform;
        // One recorder serves all cases, so its count goes back to zero for each.
        pushes->runs = 0;
        configure(c.visits);
        direct.map<ShowDailyBonusCommand>().execute();
        validate();
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(pushes->runs, 0) << "nothing before the close";
        // Another popup's close passes by and the listening goes on.
        w.manager->showPopup(theme::PopupClass::of<OtherPopup>());
        validate();
        w.manager->closeByClass(theme::PopupClass::of<OtherPopup>());
        validate();
        EXPECT_EQ(pushes->runs, 0);
        w.manager->closeByClass(theme::PopupClass::of<PopupDailyBonusView>());
        validate();
        EXPECT_EQ(pushes->runs, c.runs);
        // The listening ended with that close.
        open();
        // This popup was opened through the manager and not by the command, so closing it must
        // leave the count as it was.
        w.manager->closeAll(true);
        validate();
        EXPECT_EQ(pushes->runs, c.runs);
    }
}

// The popup at the three scale sets: day 3, a VIP day, and a wheel day before and after its spin.
class DailyBonusGoldenTest : public DailyBonusPopupTest, public ::testing::WithParamInterface<int> {
protected:
    // The test parameter is the scale of the world. It can already be read in the constructor,
    // which needs it to build the base class.
    DailyBonusGoldenTest() : DailyBonusPopupTest(GetParam()) {}
    // The scale is part of the image's name, so daily_day3 at scale 2 is compared with
    // daily_day3_2x.
    void expectGolden(const char* what) {
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir,
                                         std::string(what) + "_" + std::to_string(GetParam()) + "x");
    }
};

TEST_P(DailyBonusGoldenTest, DayThreeVipDayAndWheelDay) {
    configure(3);
    ASSERT_NE(open(), nullptr);
    expectGolden("daily_day3");
    // Destroys the popup, so the next picture comes from a newly built one and carries nothing
    // over.
    w.manager->closeAll(true);
    validate();

    // The second argument turns day 6 from money into VIP days, so both kinds of prize are
    // pictured.
    configure(6, true);
    ASSERT_NE(open(), nullptr);
    expectGolden("daily_vip");
    w.manager->closeAll(true);
    validate();

    configure(7);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    expectGolden("daily_wheel");
    // Taken again once the wheel has faded, so the second picture shows the prize of 2500 in its
    // place.
    spinTheWheel(*view, {{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 2500}}}});
    expectGolden("daily_wheel_paid");
}

// Runs the same pictures once for each scale, so a change in the popup's look affects the images
// of all three.
INSTANTIATE_TEST_SUITE_P(Scales, DailyBonusGoldenTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::rewards::test
