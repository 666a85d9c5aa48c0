// The daily-bonus popup on the popup frame, filled by its mediator from a configured daily model.
#include <gtest/gtest.h>

#include "core/time/TimeUtil.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/bonus/BonusCommands.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/PopupDailyBonusView.h"
#include "rewards/bonus/PopupDailyBonusViewMediator.h"
#include "rewards/bonus/ShowDailyBonusCommand.h"
#include "support/Golden.h"
#include "theme/popups/PopupWorld.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;
constexpr const char* kGoldenDir = "tests/rewards/render/golden";
const char* kLast = "2026-12-21T04:26:40Z";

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
    theme::testing::PopupWorld w{true};
    events::EventDispatcher shared;
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<DailyBonusModel> daily;

    DailyBonusPopupTest() {
        w.world->initializeLobby();
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"popups.dailyBonus.caption", "Daily bonus"},
                 {"popups.dailyBonus.collectButton", "Collect"},
                 {"popups.dailyBonus.dailyBonus", "daily bonus"},
                 {"popups.dailyBonus.daysVIP", "days of VIP: {0}"},
                 {"popups.dailyBonus.day", "Day {0}"},
                 {"popups.dailyBonus.wheel", "Wheel"},
                 {"prompt.dailyBonus.collectError", "not collected"}}) {
            texts->setStringByTag(key, text);
        }
        auto environment = w.environment();
        environment.locale = texts.get();
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        injector.map<DailyBonusPopupServices>().toValue(std::make_shared<DailyBonusPopupServices>(
            DailyBonusPopupServices{injector.getInstance<BonusService>(),
                                    std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}),
                                    prompts, texts, nullptr, &w.world->sets.lobby()}));
        injector.map<events::IEventDispatcher>().toValue(shared);
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        mediators->map<PopupDailyBonusView>().toMediator<PopupDailyBonusViewMediator>();
        mediators->observe(w.world->stage);
        clock->setServerUTCDateTime(
            static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(kLast))) + 2 * 86400000.0);
    }
    ~DailyBonusPopupTest() override {
        w.manager->closeAll(true);
        mediators->stopObserving();
    }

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
        daily = injector.getInstance<BonusService>()->dailyBonus();
    }
    PopupDailyBonusView* open() {
        w.manager->showPopup(theme::PopupClass::of<PopupDailyBonusView>());
        validate();
        return dynamic_cast<PopupDailyBonusView*>(
            w.manager->getPopup(theme::PopupClass::of<PopupDailyBonusView>()));
    }
    void validate() {
        for (int i = 0; i < 3; ++i) {
            w.world->toolkit->validateNow();
            w.world->runtime.advance(16);
        }
        w.world->toolkit->validateNow();
    }
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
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
        const bool reached = billet->day() <= 3;
        EXPECT_EQ(billet->background().tint().g, reached ? 128 : 0) << billet->day();
        EXPECT_EQ(billet->background().tint().r, reached ? 0 : 255) << billet->day();
        EXPECT_EQ(billet->dayLabel().text(), "Day " + std::to_string(billet->day()));
    }
    // Day 7 at the top of the column.
    EXPECT_LT(view->billets()[6]->y(), view->billets()[0]->y());
    ASSERT_NE(view->collectButton(), nullptr);
    ASSERT_NE(view->prizeGroup(), nullptr);
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "daily_day3");
}

TEST_F(DailyBonusPopupTest, AVipDayShowsItsDaysAndCanBeCollected) {
    configure(6, true);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->collectButton(), nullptr);
    qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, "daily_vip");
}

TEST_F(DailyBonusPopupTest, CollectWaitsForTheServerThenClosesOrStaysWithAToast) {
    configure(3);
    auto* view = open();
    ASSERT_NE(view, nullptr);
    tap(*view->collectButton());
    validate();
    EXPECT_EQ(countOf("collectBonus"), 1u);
    EXPECT_FALSE(view->collectButton()->isEnabled());
    EXPECT_TRUE(view->isLoadingBarShown());
    EXPECT_TRUE(isOpen());
    errorLast("collectBonus");
    errorLast("collectBonus");
    errorLast("collectBonus");
    validate();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(view->collectButton()->isEnabled());
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconError: not collected"});

    tap(*view->collectButton());
    answerLast("collectBonus", {{"lastTimeCollected", "2026-12-23T04:26:40Z"}});
    runtime.advance(1);
    validate();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(daily->isBonusAvailable());
}

TEST_F(DailyBonusPopupTest, AWheelDayClosesAtOnce) {
    configure(7);
    open();
    runtime.advance(1);
    validate();
    EXPECT_FALSE(isOpen());
}

TEST_F(DailyBonusPopupTest, TheFirstPopupsOpenTheDailyPopupOnlyWhileTheBonusIsDueAndNotOnAWheelDay) {
    injector.map<theme::PopupManager>().toValue(
        std::shared_ptr<theme::PopupManager>(w.manager.get(), [](auto*) {}));
    struct Case {
        const char* name;
        double visits;
        bool collected;
        bool opens;
    };
    for (const Case& c : {Case{"day 3 due", 3, false, true}, Case{"day 3 collected", 3, true, false},
                          Case{"wheel day", 7, false, false}}) {
        configure(c.visits);
        if (c.collected) {
            daily->onCollectBonusResult({std::string("2026-12-23T04:26:40Z"), std::nullopt});
        }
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

}  // namespace
}  // namespace qx::rewards::test
