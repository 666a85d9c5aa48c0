// The wheel of fortune turned by its mediator: the deceleration onto the server's
// sector at several frame rates, a free spin's timeline, a failed spin, and the prices
// and market pages of the paid and the chips wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RewardsWorld.h"
#include "core/locale/LocaleFormatters.h"
#include "core/time/TimeUtil.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/bonus/BonusCommands.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "rewards/service/wheel/WheelCommands.h"
#include "rewards/view/wheel/WheelOfFortuneLamp.h"
#include "rewards/view/wheel/WheelOfFortuneLot.h"
#include "rewards/view/wheel/WheelOfFortuneViewMediator.h"
#include "theme/controls/CurrencyContainer.h"
#include "users/records/UserContracts.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;
constexpr double kPi = std::numbers::pi;
// The fixture sets the clock two days past this moment, and the daily bonus answer names it as the
// last collection, so the bonus counts as due.
const char* kCollectedBefore = "2026-12-21T04:26:40Z";

// The angle as the screen shows it, in [0, 2pi).
double onScreen(double angle) {
    const double turn = 2 * kPi;
    // fmod keeps the sign of its first argument, so one call can give a negative angle. Adding a
    // turn and reducing again fixes that: -pi/16 becomes 31pi/16, and an angle already in range
    // comes out unchanged.
    return std::fmod(std::fmod(angle, turn) + turn, turn);
}

// Prize i is worth 100 * (i + 1), so a label tells which index it came from. Indices 1, 5, 9 and
// 13 are in currency 3 and the others in currency 0, which gives the segments both kinds of
// display.
BonusList sixteenPrizes(ICurrencyService& currencies) {
    BonusList list;
    for (int i = 0; i < 16; ++i) {
        list.push_back(getBonusByContract(
            BonusContract{"MONEY", CurrencyContract{i % 4 == 1 ? 3 : 0, 100.0 * (i + 1)}, "", 0},
            currencies));
    }
    return list;
}

class WheelOfFortuneTest : public RewardsFixture {
protected:
    // The order of these members matters. The world needs the texts of the base fixture, and the
    // mediator map, declared after the world, is destroyed before the stage it observed.
    RewardsWorld w{1, texts.get()};
    std::shared_ptr<RecordingMarket> market = std::make_shared<RecordingMarket>();
    std::unique_ptr<inject::MediatorMap> mediators;
    std::shared_ptr<MiniGamesService> games = injector.getInstance<MiniGamesService>();
    // The tests, the views and the services given to the mediator all work on this one model, so a
    // free spin enabled in a test is the one the mediator spends.
    std::shared_ptr<WheelOfFortuneModel> model = games->wheelOfFortuneModel();
    std::vector<std::string> seen;

    WheelOfFortuneTest() {
        texts->setStringByTag("popups.bonus.wheel.spin", "SPIN");
        texts->setStringByTag("popups.bonus.wheel.prize", "You won");
        texts->setStringByTag("popups.bonus.wheel.daysVip", "VIP {0}");
        texts->setStringByTag("prompt.wheel.spinError", "no spin");
        // The services must be mapped before a wheel reaches the stage, because the mediator made
        // for it takes them from the injector. The recording market stands in for the real one and
        // keeps the page names it was asked to show.
        injector.map<WheelOfFortuneServices>().toValue(
            std::make_shared<WheelOfFortuneServices>(WheelOfFortuneServices{
                games, injector.getInstance<BonusService>(), me(), market, nullptr, prompts, texts}));
        injector.map<events::IEventDispatcher>().toValue(static_cast<events::IEventDispatcher&>(*bus));
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        mediators->map<WheelOfFortuneView>().toMediator<WheelOfFortuneViewMediator>();
        mediators->observe(w.world->stage);
        // The parsed date is turned into milliseconds, and 86400000 is one day in them, so the
        // server's time is exactly two days after the last collection.
        clock->setServerUTCDateTime(
            static_cast<double>(toMilliseconds(TimeUtil::parseDateFromISO8601(kCollectedBefore))) +
            2 * 86400000.0);
        // Every wheel type gets sixteen prizes, so the segment is 1/16 of a turn whichever wheel a
        // test opens.
        for (const char* type : {"FREE", "PAY", "VIP"}) {
            model->getWheelBonusesByType(type)->setPrizeList(sixteenPrizes(*currencies()));
        }
    }
    // The wheel leaves the stage while the map still observes it, so its mediator can be taken
    // down with it. A test that removes its wheel itself must set wheel_ to null, or this would
    // touch a view that is already gone.
    ~WheelOfFortuneTest() override {
        if (wheel_ != nullptr) {
            w.world->stage.removeChild(*wheel_);
        }
        mediators->stopObserving();
    }

    std::shared_ptr<ICurrencyService> currencies() { return injector.getInstance<ICurrencyService>(); }
    // Currency 0 holds the chips and currency 3 the coins. The list is a local, passed by pointer
    // for the length of the call.
    void balances(double chips, double coins) {
        const std::vector<Currency> list{{0, chips}, {3, coins}};
        me()->currenciesModel().onGetUserCurrencyComplete(&list);
    }
    // Makes today's bonus the free wheel: the visit counter is 7, and of the seven days in the
    // answer the seventh is the wheel spin. The command has to run before the answer, since
    // answerLast replies to a request already made.
    void dailyDue() {
        UserProfileContract profile;
        profile.globalUserId = "me";
        profile.visitsInARowCounter = 7;
        profile.reputation = 0;
        me()->setProfileModel(&profile);
        direct.map<InitBonusesCommand>().execute();
        json list = json::array();
        for (int day = 1; day <= 7; ++day) {
            list.push_back(day == 7
                               ? json{{"type", "WHEEL_SPIN"}, {"wheelType", "FREE"}}
                               : json{{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 100}}}});
        }
        answerLast("getBonusConfig", {{"bonusConfig", {{"timePeriod", 1440}, {"bonusList", list}}},
                                      {"lastTimeCollected", kCollectedBefore}});
    }
    WheelOfFortuneView& addWheel(EventData data) {
        auto view = std::make_unique<WheelOfFortuneView>(
            200, 200, std::move(data),
            WheelOfFortuneAssets{&w.world->sets.miniGames(), &w.world->sets.main(), texts.get(), model,
                                 static_cast<double>(w.world->stage.stageHeight()),
                                 locale::LocaleFormatters::shared()});
        // The listeners are attached before the view joins the stage, so nothing it dispatches
        // from then on is missed. The types are stored in order of arrival and pile up over
        // several wheels until a test clears them.
        for (const char* type :
             {WheelOfFortuneView::ON_WHEEL_ROTATION_BEGAN, WheelOfFortuneView::ON_WHEEL_ROTATION_ENDS,
              WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION, WheelOfFortuneView::ON_WHEEL_REST}) {
            view->addEventListener(type, [this](events::Event& e) { seen.push_back(e.type()); });
        }
        // The stage takes ownership, and wheel_ is just a pointer to the view for the later
        // removal.
        wheel_ = &w.world->stage.addChild(std::move(view));
        w.validate();
        return *wheel_;
    }
    bool saw(const char* type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }
    // Advancing by 0 ms adds no time after the reply, so the stopping time the tests measure
    // starts here.
    void answerSpin(int sector, const json& bonus) {
        answerLast("wheelSpin", {{"sectorId", sector}, {"bonus", bonus}});
        runtime.advance(0);
    }

    WheelOfFortuneView* wheel_ = nullptr;
};

// Each case spins a new wheel at full speed, answers with a sector and checks the moment and the
// angle of rest. Sectors 0 and 15 run at both frame rates with the same expected time, so motion
// that depended on the number of frames would fail.
TEST_F(WheelOfFortuneTest, TheDrumStopsOnTheServersSectorAfterTheSameTimeAtAnyFrameRate) {
    struct Case {
        int sector;
        std::vector<std::int64_t> cadence;
        double seconds;  // to rest, from the reply
    };
    // Each cadence averages the frame length of its rate in whole milliseconds: 17 + 17 + 16 = 50
    // ms for three frames, and 33 + 33 + 34 = 100 ms.
    const std::vector<std::int64_t> at60{17, 17, 16}, at30{33, 33, 34};
    for (const Case& c : {Case{0, at60, 3.451}, Case{15, at60, 3.016}, Case{0, at30, 3.451},
                          Case{15, at30, 3.016}, Case{7, at60, std::sqrt(12 - 3.0 * 15 / 32)}}) {
        SCOPED_TRACE("sector " + std::to_string(c.sector) + " frames " + std::to_string(c.cadence[0]));
        // Five coins cover the one coin a paid spin costs; without them the tap would open the
        // market.
        balances(0, 5);
        // The fixture lives through all the cases, so events left from the previous wheel would
        // satisfy the checks below.
        seen.clear();
        auto& view = addWheel(WheelOfFortuneData{"PAY", false, 0});
        w.tap(view.spinButton());
        w.frames(50, c.cadence);
        ASSERT_TRUE(saw(WheelOfFortuneView::ON_WHEEL_ROTATION_BEGAN));
        ASSERT_EQ(bodiesOf("wheelSpin").back(), json({{"type", "PAY"}}));
        // Full speed is two turns a second, whatever the frame rate.
        const double before = view.currentWheelAngle();
        w.frames(250, c.cadence);
        // 250 ms at two turns a second is half a turn. That lies far from 0 and 2pi, so a rounding
        // error can't flip the wrapped value to the other end.
        EXPECT_NEAR(onScreen(view.currentWheelAngle() - before), kPi, 1e-9);

        answerSpin(c.sector, {{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 500}}}});
        // The bracket is three times the way to go in turns, four turns less (sector + 1/2) / 16.
        // For sector 0 that is 12 - 3/32 = 11.906 and a root of 3.451 s; for sector 15 it is 9.094
        // and 3.016 s.
        const double exact = std::sqrt(12 - 3.0 * (2 * c.sector + 1) / 32);
        EXPECT_NEAR(exact, c.seconds, 0.001);
        // The cast cuts off the fraction, so the wheel must still be moving after ms and at rest
        // one millisecond later: sector 0 needs 3450.5 ms, which falls between 3450 and 3451.
        const auto ms = static_cast<std::int64_t>(exact * 1000);
        w.frames(ms, c.cadence);
        EXPECT_FALSE(saw(WheelOfFortuneView::ON_WHEEL_ROTATION_ENDS));
        w.frames(1, c.cadence);
        EXPECT_TRUE(saw(WheelOfFortuneView::ON_WHEEL_ROTATION_ENDS));
        // The drum turns back by the sector's middle, hence the half segment and the minus sign. A
        // middle is never at angle 0, so both sides can be wrapped before they are compared.
        const double rest = -(c.sector + 0.5) * view.segmentAngle();
        EXPECT_NEAR(onScreen(view.drum().rotation()), onScreen(rest), 1e-9);
        w.world->stage.removeChild(view);
        wheel_ = nullptr;
    }
}

TEST_F(WheelOfFortuneTest, AFreeSpinTurnsOnceShowsTheWinBlinksAndHandsThePrizeOn) {
    dailyDue();
    model->enableFreeSpin();
    auto& view = addWheel(WheelOfFortuneData{"FREE", true, 0});
    // A free wheel has a plain label in its price row where the paid ones have a currency
    // container. The cast to a reference throws if the child is of another type.
    ASSERT_EQ(view.priceRow().numChildren(), 1u);
    EXPECT_EQ(dynamic_cast<ui::Label&>(*view.priceRow().childAt(0)).text(), "FREE");
    EXPECT_TRUE(view.spinButton().isEnabled());

    w.tap(view.spinButton());
    // The free spin is spent at the tap itself, before any frame has run or the server has
    // answered.
    EXPECT_FALSE(model->isFreeWheelAvailable());
    EXPECT_FALSE(view.spinButton().isEnabled());
    w.frames(100);
    w.tap(view.spinButton());  // disabled: nothing
    w.frames(1000);
    ASSERT_EQ(bodiesOf("wheelSpin"), std::vector<json>{json({{"type", "FREE"}})});

    answerSpin(3, {{"type", "MONEY"}, {"money", {{"currencyId", 0}, {"amount", 1500}}}});
    // The root of 12 - 21/32 is 3.36805 s, so 3369 is the first whole millisecond after the stop.
    w.frames(3369);  // sector 3 of 16: 3.368 s
    ASSERT_TRUE(saw(WheelOfFortuneView::ON_WHEEL_ROTATION_ENDS));
    EXPECT_TRUE(view.winPanel().visible());
    // The amount shown is that of the server's reply, not the 400 the local list holds at index 3.
    EXPECT_EQ(view.winAmountLabel().text(), "1500");
    EXPECT_FALSE(saw(WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION));
    EXPECT_FALSE(view.spinButton().isEnabled());
    // The blink: 0.5 s darker, 1.5 s back.
    w.frames(1980);
    EXPECT_FALSE(saw(WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION));
    // The two parts of the blink take 2 s. The check before this came at 1980 ms and this one
    // comes at 2040 ms, which leaves room for the 16 ms frames on both sides.
    w.frames(60);
    ASSERT_TRUE(saw(WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION))
        << ::testing::PrintToString(seen) << view.darkness().alpha();
    EXPECT_NEAR(view.winPanel().alpha(), 1, 1e-9);
    EXPECT_NEAR(view.darkness().alpha(), 0, 1e-9);
    // The daily bonus still counts as due, so the button is on; but the free spin is spent.
    EXPECT_TRUE(view.spinButton().isEnabled());
    // An enabled button is not enough to spin: the mediator looks at the free spin again, so this
    // tap sends no request and turns nothing.
    w.tap(view.spinButton());
    w.frames(500);
    EXPECT_EQ(countOf("wheelSpin"), 1u);
    EXPECT_FALSE(view.isTurning());
}

TEST_F(WheelOfFortuneTest, ASpinThatTimesOutComesToRestWithAToastAndGivesTheFreeSpinBack) {
    dailyDue();
    model->enableFreeSpin();
    auto& view = addWheel(WheelOfFortuneData{"FREE", true, 0});
    w.tap(view.spinButton());
    w.frames(100);
    ASSERT_EQ(countOf("wheelSpin"), 1u);
    timeOut(WheelSpinCommand::TIME_OUT);
    EXPECT_EQ(countOf("wheelSpin"), 1u);  // a time-out may have paid: not asked again
    // The toast carries the text the fixture set for the spin error.
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconError: no spin"});
    EXPECT_TRUE(model->isFreeWheelAvailable());
    // 3.5 s is longer than the slowest stop for a sector, 3.451 s.
    w.frames(3500);
    EXPECT_TRUE(saw(WheelOfFortuneView::ON_WHEEL_REST));
    EXPECT_FALSE(view.isTurning());
    // The wheel reports that it rests, but no reward animation completes, as nothing was won.
    EXPECT_FALSE(saw(WheelOfFortuneView::ON_COMPLETE_REWARD_ANIMATION));
    EXPECT_TRUE(view.spinButton().isEnabled());
    // The free spin can be taken again.
    w.tap(view.spinButton());
    w.frames(50);
    EXPECT_EQ(countOf("wheelSpin"), 2u);
}

TEST_F(WheelOfFortuneTest, APaidOrChipsWheelTurnsOnlyWhenThePlayerCanPayElseTheMarketOpens) {
    struct Case {
        const char* name;
        EventData data;
        double chips, coins;
        bool turns;
        std::vector<std::string> market;
        const char* price;
    };
    // The chips wheel looks at the chips alone: nine coins don't help a player with 4999 chips
    // against a price of 5K, while exactly 5000 are enough. A wheel opened without data behaves as
    // the paid one, with a price of 1 and the coins page.
    const std::vector<Case> cases = {
        {"no data, no coins", EventData(), 0, 0, false, {"coins"}, "1"},
        {"paid with a coin", WheelOfFortuneData{"PAY", false, 0}, 0, 1, true, {}, "1"},
        {"chips below the bet", WheelOfFortuneData{"", false, 150}, 4999, 9, false, {"chips"}, "5K"},
        {"chips at the bet", WheelOfFortuneData{"", false, 150}, 5000, 0, true, {}, "5K"},
        {"chips, big blind", WheelOfFortuneData{"", false, 60000}, 0, 0, false, {"chips"}, "100K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balances(c.chips, c.coins);
        market->pages.clear();
        auto& view = addWheel(c.data);
        // The button is on even for a player who can't pay; the balance decides at the tap.
        EXPECT_TRUE(view.spinButton().isEnabled());
        auto& price = dynamic_cast<theme::CurrencyContainer&>(*view.priceRow().childAt(0));
        EXPECT_EQ(price.label().text(), c.price);
        w.tap(view.spinButton());
        w.frames(50);
        EXPECT_EQ(view.isTurning(), c.turns);
        EXPECT_EQ(market->pages, c.market);
        w.world->stage.removeChild(view);
        wheel_ = nullptr;
    }
    // The chips mode asks nothing of the server.
    EXPECT_EQ(countOf("wheelSpin"), 1u);
}

TEST_F(WheelOfFortuneTest, SegmentsShowTheirPrizesAndTheLampsBlinkInTurn) {
    BonusList prizes = sixteenPrizes(*currencies());
    // Index 3 has no prize at all and index 4 a money prize without an amount; both must leave an
    // empty segment and not crash the view. The list is set before the view is made.
    prizes[2] = std::make_shared<VIPBonus>(3);
    prizes[3] = nullptr;
    prizes[4] = std::make_shared<MoneyBonus>(nullptr);
    prizes.push_back(std::make_shared<VIPBonus>(9));  // a seventeenth is not shown
    model->getWheelBonusesByType("PAY")->setPrizeList(prizes);
    auto& view = addWheel(WheelOfFortuneData{"PAY", false, 0});
    ASSERT_EQ(view.lots().size(), 16u);
    EXPECT_EQ(view.lots()[0]->label()->text(), "100");
    ASSERT_NE(view.lots()[1]->coins(), nullptr);
    EXPECT_EQ(view.lots()[1]->coins()->label().text(), "200");
    EXPECT_EQ(view.lots()[2]->label()->text(), "VIP 3");
    EXPECT_TRUE(view.lots()[3]->isEmpty());
    EXPECT_TRUE(view.lots()[4]->isEmpty());
    // Segment i points (i + 1/2) segments clockwise from straight up.
    EXPECT_NEAR(view.lots()[0]->rotation(), kPi / 16 - kPi / 2, 1e-12);

    for (const auto* lamp : view.lamps()) {
        EXPECT_TRUE(lamp->isOn());
    }
    // The lamps start all on and then alternate every second: after the first tick the odd ones
    // are lit, after the second the even ones.
    for (int tick = 1; tick <= 2; ++tick) {
        w.world->runtime.advance(1000);
        for (std::size_t k = 0; k < view.lamps().size(); ++k) {
            EXPECT_EQ(view.lamps()[k]->isOn(), (k + tick) % 2 == 0) << "lamp " << k << " tick " << tick;
        }
    }
}

}  // namespace
}  // namespace qx::rewards::test
