// The lobby's top bar: the player's values, its taps, the message button, and the
// banner carousel with the offers' countdowns on the server clock.
#include <gtest/gtest.h>

#include "TopBarWorld.h"
#include "core/format/NumberFormatter.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "lobby/view/top/BannerDescription.h"
#include "lobby/view/top/TwoStyleRow.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Stage.h"
#include "theme/controls/TimerView.h"

namespace qx::lobby::test {
namespace {

using Calls = std::vector<std::string>;

// The event carries a type and no data, and lives only for the length of this call.
void send(IQXEventDispatcher& bus, const char* type) {
    events::Event event(type);
    bus.dispatchEvent(event);
}

// --- the carousel alone, on a stage: which banner stands on top and when it came.
struct CarouselWorld {
    runtime::ManualRuntime runtime{16};
    scene::Stage stage;
    motion::Juggler juggler{runtime};
    scene::Container* slot = nullptr;
    // Declared after the stage, the runtime and the juggler, so it is destroyed before the objects
    // it was given by reference.
    std::unique_ptr<BannerManager> manager;
    // The index is the banner's number in the tests. A removed banner leaves a null entry, so the
    // numbers of the others do not move.
    std::vector<scene::Node*> made;
    std::vector<std::pair<std::int64_t, int>> changes;  // (ms, banner) each time another one is fully in
    int lastShown = -1;

    CarouselWorld() {
        slot = &stage.addChild(std::make_unique<scene::Container>());
        manager = std::make_unique<BannerManager>(*slot, runtime, juggler);
    }
    scene::Node& banner(int i) {
        // Fills the list up to i, so banner(2) on an empty list makes 0, 1 and 2. Each starts
        // hidden, which leaves it to the manager to show it.
        while (static_cast<int>(made.size()) <= i) {
            made.push_back(&slot->addChild(std::make_unique<scene::Quad>(10, 10)));
            made.back()->setVisible(false);
        }
        return *made[i];
    }
    void add(int i) { manager->addBanner(banner(i)); }
    void remove(int i) {
        manager->removeBanner(*made[i]);
        // After this the number must not be added again, since banner(i) would find the null entry
        // and not make a new node.
        made[i] = nullptr;
    }
    // The banner drawn on top at full opacity, -1 for none.
    int shown() const {
        // Children are drawn in order, so the search from the last one down meets the topmost
        // visible banner first.
        for (std::size_t c = slot->numChildren(); c-- > 0;) {
            const scene::Node* node = slot->childAt(c);
            if (node->visible()) {
                for (std::size_t i = 0; i < made.size(); ++i) {
                    if (made[i] == node) {
                        // -2 means that the topmost banner is still fading; record() skips it, so
                        // a switch is noted only once the fade has ended.
                        return node->alpha() == 1 ? static_cast<int>(i) : -2;
                    }
                }
            }
        }
        return -1;
    }
    // Counts fading banners too: 2 in the middle of a switch, 1 between switches.
    int visibleCount() const {
        int n = 0;
        for (std::size_t c = 0; c < slot->numChildren(); ++c) {
            n += slot->childAt(c)->visible() ? 1 : 0;
        }
        return n;
    }
    void record() {
        const int now = shown();
        // lastShown survives a moment without banners, so the same banner coming back after -1 or
        // -2 is not noted a second time.
        if (now >= 0 && now != lastShown) {
            changes.emplace_back(runtime.millisecondsSinceStart(), now);
            lastShown = now;
        }
    }
    void run(std::int64_t ms) {
        // Recorded before the first step as well, so a banner added just before the run is noted
        // at the time it was added and not 50 ms later.
        record();
        // Time moves in steps of 50 ms, so the noted times are exact to one step, and an ms that
        // is no multiple of 50 is rounded up: run(120) advances 150.
        for (std::int64_t t = 0; t < ms; t += 50) {
            runtime.advance(50);
            record();
        }
    }
};

// The world is a base of its own, not part of the fixture, so a test can also build a fresh one
// for each of its cases.
class CarouselTest : public ::testing::Test, public CarouselWorld {};

TEST_F(CarouselTest, WithoutBannersNothingRunsAndOneBannerStaysWithoutFading) {
    EXPECT_FALSE(manager->isStarted());
    run(25000);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(slot->numChildren(), 0u);

    add(0);
    EXPECT_EQ(shown(), 0) << "the first banner is in at once, fully visible";
    run(35000);
    // The one entry is banner 0 at 25000 ms, noted as the run began; the run then passes three
    // ten-second points.
    EXPECT_EQ(changes.size(), 1u) << "nothing changes at the ten-second points";
    EXPECT_FALSE(juggler.hasTweensOf(made[0]));
    add(0);
    EXPECT_EQ(manager->banners().size(), 1u) << "a banner held is not added twice";
}

TEST_F(CarouselTest, ThreeBannersTakeTurnsEveryTenSecondsInTheOrderOfAdding) {
    add(0);
    add(1);
    add(2);
    run(10000);
    // Mid-fade: the old one going, the new one on top coming in.
    runtime.advance(750);
    EXPECT_EQ(visibleCount(), 2);
    // Halfway through the 1.5 s fade; the wide bounds leave room for the curve of the fade.
    EXPECT_GT(made[1]->alpha(), 0.2);
    EXPECT_LT(made[1]->alpha(), 0.8);
    EXPECT_EQ(slot->childIndex(*made[1]), 2) << "the incoming banner is on top";
    // Goes on from 10750 ms to 39000 ms, after the third fade has ended at 31500 and before the
    // next one starts at 40000.
    run(39000 - 10750);
    EXPECT_EQ(visibleCount(), 1) << "the old one has left after its 1.5 s fade";
    // Switches start at 10000, 20000 and 30000 ms and are noted 1500 ms later, when the new banner
    // is fully in. The last entry shows the turn going back to the first banner.
    const std::vector<std::pair<std::int64_t, int>> expected{{0, 0}, {11500, 1}, {21500, 2}, {31500, 0}};
    EXPECT_EQ(changes, expected);
}

TEST_F(CarouselTest, RemovingTheShownBannerPutsTheNextInAtOnceAndRestartsTheWait) {
    struct Case {
        const char* name;
        std::int64_t removeAt;
        int removed;
        int next;             // shown at once
        int afterTenSeconds;  // the next switch's banner, fully in 1.5 s later
    };
    // With 1 removed, its successor 2 steps in and the turn wraps to 0. With 2 removed there is no
    // successor in the list, so 1 steps in and 0 follows.
    for (const Case& c : {Case{"middle one shown", 12000, 1, 2, 0}, Case{"last one shown", 22000, 2, 1, 0}}) {
        SCOPED_TRACE(c.name);
        CarouselWorld world;
        world.add(0);
        world.add(1);
        world.add(2);
        world.run(c.removeAt);
        ASSERT_EQ(world.shown(), c.removed);
        world.remove(c.removed);
        EXPECT_EQ(world.shown(), c.next) << "no fade";
        EXPECT_EQ(world.visibleCount(), 1);
        // In the first case this ends at 21900 ms. Had the old rhythm gone on, the switch due at
        // 20000 would have been complete by 21500.
        world.run(9900);
        EXPECT_EQ(world.shown(), c.next) << "the ten seconds start again";
        // Now 11600 ms after the removal: ten seconds of waiting, 1.5 s of fade and 100 ms to
        // spare.
        world.run(1700);
        EXPECT_EQ(world.shown(), c.afterTenSeconds);
    }
}

TEST_F(CarouselTest, RemovingEveryBannerThenAddingTwoNeverSwitchesTwiceWithinTenSeconds) {
    add(0);
    run(3000);
    remove(0);
    EXPECT_FALSE(manager->isStarted());
    EXPECT_EQ(shown(), -1);
    run(2000);
    add(1);
    run(2000);
    add(2);
    run(40000);
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(changes[1], (std::pair<std::int64_t, int>{5000, 1})) << "the first of the two is in at once";
    // Banner 1 came at 5000 ms, so 2 is fully in at 5000 + 10000 + 1500. A wait counted from the
    // adding of 2 at 7000 would give 18500.
    EXPECT_EQ(changes[2], (std::pair<std::int64_t, int>{16500, 2})) << "ten seconds after the first came";
    // Starts at 2 because the 5000 ms between the first two entries come from the removal, not
    // from a switch.
    for (std::size_t i = 2; i < changes.size(); ++i) {
        EXPECT_GE(changes[i].first - changes[i - 1].first, 10000) << "switch " << i;
    }
}

TEST(TwoStyleLabels, BracketsTakeTheSecondStyleAndBlanksCutTheWords) {
    // The second style covers both words inside the brackets, although a blank parts them. The
    // brackets are dropped, and the comma does not cut a word.
    const auto words = splitTwoStyles("Win up to [25,000 chips] today");
    const std::vector<std::pair<std::string, bool>> expected{
        {"Win", false}, {"up", false}, {"to", false}, {"25,000", true}, {"chips", true}, {"today", false}};
    ASSERT_EQ(words.size(), expected.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].first);
        EXPECT_EQ(words[i].second, expected[i].second);
    }
    // Blanks and empty brackets leave no empty words behind.
    EXPECT_TRUE(splitTwoStyles(" [] ").empty());
}

// --- the bar in the lobby, over its mediator.
class TopBarTest : public ::testing::Test, public TopBarWorld {};

TEST_F(TopBarTest, ShowsThePlayerAndFollowsTheChanges) {
    // Set before the lobby is built, because no currency signal follows before the first check.
    top->balances[0] = 1234567;
    auto& lobby = addLobby();
    auto& view = bar(lobby);
    EXPECT_EQ(view.nicknameLabel().text(), "Ace");
    EXPECT_EQ(view.levelLabel().text(), "Level 7");
    EXPECT_EQ(view.experienceBar().minimum(), 0);
    EXPECT_EQ(view.experienceBar().maximum(), 120);
    EXPECT_EQ(view.experienceBar().value(), 30);
    EXPECT_EQ(view.chips().label().text(), "1.235M") << "at most five digits";
    EXPECT_EQ(view.coins().label().text(), "40");
    ASSERT_NE(view.avatar(), nullptr);
    EXPECT_EQ(view.avatar()->width(), 38) << "60 % of the 64-unit bar, whole units";

    // A currency other than chips or coins changes neither balance.
    top->balances[6] = 99;
    // The signal carries the currency's number; in these tests 0 is chips and 3 is coins.
    top->currency.emit(6);
    EXPECT_EQ(view.chips().label().text(), "1.235M");
    EXPECT_EQ(view.coins().label().text(), "40");
    for (const auto& [amount, text] :
         std::vector<std::pair<double, std::string>>{{0, "0"}, {-150, "-150"}, {15000, "15,000"}}) {
        top->balances[3] = amount;
        top->currency.emit(3);
        EXPECT_EQ(view.coins().label().text(), text);
    }

    top->nick = "Queen";
    top->nickChange.emit();
    EXPECT_EQ(view.nicknameLabel().text(), "Queen");
    top->level = 100;
    // Level and progress are both set before either signal, so no listener sees a new level with
    // an old span.
    top->progress = {0, 0};
    top->levelChange.emit();
    top->experience.emit();
    EXPECT_EQ(view.levelLabel().text(), "Level 100");
    EXPECT_EQ(view.experienceBar().maximum(), 0) << "the highest level's span of 0";

    // The text changes first and the event follows, since the event is what makes the bar read it
    // again. The level goes in at {0}.
    texts->setStringByTag("view.topLobby.level", "Niveau {0}");
    send(*bus, "on_language_changed");
    EXPECT_EQ(view.levelLabel().text(), "Niveau 100");
    EXPECT_EQ(&view, lobby.topLobbyView()) << "the bar is not rebuilt";
}

// The level and the offer wall's reward read in the formatter the run maps, and follow
// its language; never in the process's own.
TEST_F(TopBarTest, TheLevelAndTheRewardReadInTheRunsFormatterAndFollowItsLanguage) {
    format::NumberFormatterUtil amounts("de");
    locale::LocaleFormatters formatters;
    formatters.amounts = &amounts;
    // The mapped value is a copy of the struct, but it holds the same pointer, so a later
    // setLocale on amounts reaches the bar. It is mapped before the lobby is built so that the bar
    // finds it.
    injector.map<locale::LocaleFormatters>().toValue(std::make_shared<locale::LocaleFormatters>(formatters));
    top->level = 1500;
    auto& view = bar(addLobby());
    EXPECT_EQ(view.levelLabel().text(), "Level 1.500");
    ASSERT_NE(view.offerWallBanner(), nullptr);
    // The row's text keeps the brackets that mark the second style; only the number between them
    // is formatted.
    EXPECT_EQ(view.offerWallBanner()->description().infoRow()->text(), "up to [25.000]");
    amounts.setLocale("en");
    // The level itself stays at 1500; the signal just has the label written again, now with the
    // English comma.
    top->levelChange.emit();
    EXPECT_EQ(view.levelLabel().text(), "Level 1,500");
}

// A switch to German in the settings: the balances group in the run's formatter at once,
// not at their next change.
TEST_F(TopBarTest, TheBalancesFollowTheLanguageOfTheRunsFormatterAtOnce) {
    format::NumberFormatter numbers("en");
    locale::LocaleFormatters formatters;
    // The balances are written through numbers, whereas the level and the reward in the test above
    // go through amounts.
    formatters.numbers = &numbers;
    injector.map<locale::LocaleFormatters>().toValue(std::make_shared<locale::LocaleFormatters>(formatters));
    top->balances = {{0, 18000}, {3, 2500}};
    auto& view = bar(addLobby());
    EXPECT_EQ(view.chips().label().text(), "18,000");
    EXPECT_EQ(view.coins().label().text(), "2,500");
    numbers.setLocaleID("de");
    // No currency signal is sent here, so the new grouping can only come from the language event.
    send(*bus, "on_language_changed");
    EXPECT_EQ(view.chips().label().text(), "18.000");
    EXPECT_EQ(view.coins().label().text(), "2.500");
    top->balances[0] = 0;
    top->currency.emit(0);
    EXPECT_EQ(view.chips().label().text(), "0");
}

TEST_F(TopBarTest, TheAvatarOpensTheProfileAndTheBalancesTheMarket) {
    auto& lobby = addLobby();
    auto& view = bar(lobby);
    // Empties the notes made while the lobby was built, so the comparisons below see just the
    // taps.
    fakes->take();
    tap(*view.avatar());
    EXPECT_EQ(fakes->take(), (Calls{"click", "PopupUserProfile own"}));
    tap(view.chips());
    EXPECT_EQ(fakes->take(), (Calls{"market sound", "market chips"}));
    tap(view.coins());
    EXPECT_EQ(fakes->take(), (Calls{"market sound", "market coins"}));
    // Chips and coins report the same event name, and the tap on the avatar adds none to the list.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"open_market_top_lobby", "open_market_top_lobby"}));
}

TEST_F(TopBarTest, TheMessageButtonStandsInItsSlotAndItsPopupOpensWithoutData) {
    auto& lobby = addLobby();
    auto& view = bar(lobby);
    EXPECT_EQ(view.buttonSlot().numChildren(), 1u);
    const Calls made = fakes->take();
    // Building the lobby notes other calls as well, so the entry is searched for and not compared
    // with the whole list.
    EXPECT_NE(std::find(made.begin(), made.end(), "NotificationEnterView 44"), made.end());
    // Whatever page the button proposes, the lobby opens the notifications page.
    send(*bus, "show_notification_popup");
    EXPECT_EQ(fakes->take(), (Calls{"PopupNotificationView"}));
}

TEST_F(TopBarTest, OfferBannersComeOnceTheMarketHasInitialisedAndGoWithTheirOffers) {
    auto& lobby = addLobby();
    auto& view = bar(lobby);
    ASSERT_NE(view.offerWallBanner(), nullptr) << "the offer wall at once";
    EXPECT_EQ(view.offerWallBanner()->description().infoRow()->text(), "up to [25,000]");
    top->add(11, app::MarketOfferType::BENEFIT, top->serverNow() + 5000);
    top->add(12, app::MarketOfferType::DOUBLE, top->serverNow() + 8000);
    EXPECT_EQ(view.benefitActionBanner(), nullptr) << "no offer before the market";
    top->market.resolve();
    // Resolving alone is not enough: what waits for the market runs only when the runtime works
    // off its pending tasks.
    w.world->runtime.runPending();
    ASSERT_NE(view.benefitActionBanner(), nullptr);
    ASSERT_NE(view.doubleActionBanner(), nullptr);
    EXPECT_TRUE(view.isDoubleActionExpiring());
    EXPECT_EQ(view.doubleActionBanner()->description().captionRow()->text(), "[Double] chips");
    EXPECT_EQ(view.doubleActionBanner()->description().infoRow()->text(), "for a short time");
    EXPECT_EQ(view.banners().banners().size(), 3u);
    EXPECT_EQ(view.benefitActionBanner()->description().timer()->timeUTC(), 5000);

    // The countdowns tick every second on the server clock.
    advance(3900);
    ASSERT_NE(view.benefitActionBanner(), nullptr);
    EXPECT_EQ(view.benefitActionBanner()->description().timer()->timeUTC(), 2000);
    // Crosses the tick at 4000 ms, where the benefit offer has exactly 1000 ms left and goes.
    advance(150);
    EXPECT_EQ(view.benefitActionBanner(), nullptr) << "gone at 1000 ms left";
    EXPECT_NE(view.doubleActionBanner(), nullptr);
    // Now at 7050 ms. The tick at 7000 leaves the double offer 1000 ms, and it stays: the two
    // banners differ at this limit, one going at 1000 and the other only below it.
    advance(3000);
    EXPECT_NE(view.doubleActionBanner(), nullptr) << "exactly 1000 ms left";
    // The tick at 8000 ms finds 0 ms left, and only the offer wall's banner remains.
    advance(1000);
    EXPECT_EQ(view.doubleActionBanner(), nullptr) << "gone below 1000 ms";
    EXPECT_EQ(view.banners().banners().size(), 1u);
}

TEST_F(TopBarTest, APurchaseOfAnOfferTakesBothOfferBannersAway) {
    // An end of 0 stands for an offer without an end date: it is shown, its timer stays at zero
    // and it does not count as expiring.
    top->add(11, app::MarketOfferType::BENEFIT, 0);
    top->add(12, app::MarketOfferType::DOUBLE, 0);
    top->market.resolve();
    auto& lobby = addLobby();
    w.world->runtime.runPending();
    auto& view = bar(lobby);
    ASSERT_NE(view.benefitActionBanner(), nullptr);
    EXPECT_EQ(view.benefitActionBanner()->description().timer()->timeUTC(), 0) << "no end date: zero";
    EXPECT_FALSE(view.isDoubleActionExpiring());
    fakes->take();
    // The offer wall's banner stands first; the switch starts at 10000 ms and is complete at
    // 11500, so the benefit banner is in when it is tapped.
    advance(11600);
    ASSERT_TRUE(view.benefitActionBanner()->visible()) << "its turn after the offer wall";
    tap(*view.benefitActionBanner());
    EXPECT_EQ(fakes->take(), (Calls{"PopupBenefitView 11"}));
    // The offers are emptied before the event, so the bar finds none when the purchase is
    // announced and drops both banners.
    top->products.clear();
    send(*bus, "on_purchase_complete");
    EXPECT_EQ(view.benefitActionBanner(), nullptr);
    EXPECT_EQ(view.doubleActionBanner(), nullptr);
}

TEST_F(TopBarTest, AnEndedFirstDoubleOfferShowsNoDoubleBannerAndAFailedMarketNoOfferBanner) {
    top->add(12, app::MarketOfferType::DOUBLE, top->serverNow() - 1);
    // This offer is still running, yet it brings no banner: only the first double offer counts,
    // and that one ended 1 ms ago.
    top->add(13, app::MarketOfferType::DOUBLE, top->serverNow() + 60000);
    top->market.resolve();
    auto& lobby = addLobby();
    w.world->runtime.runPending();
    EXPECT_EQ(bar(lobby).doubleActionBanner(), nullptr);

    // A world of its own, because the fixture's market is already resolved and its lobby built.
    TopBarWorld failed;
    failed.top->add(11, app::MarketOfferType::BENEFIT, 0);
    failed.top->market.reject(std::make_exception_ptr(std::runtime_error("no store")));
    auto& other = failed.addLobby();
    failed.w.world->runtime.runPending();
    EXPECT_EQ(failed.bar(other).benefitActionBanner(), nullptr);
    EXPECT_NE(failed.bar(other).offerWallBanner(), nullptr) << "the offer wall alone";
    // Offer 11 is still in the list here, so a bar that followed purchases would now find it and
    // show its banner.
    send(*failed.bus, "on_purchase_complete");
    EXPECT_EQ(failed.bar(other).benefitActionBanner(), nullptr) << "purchases are not followed";
}

TEST_F(TopBarTest, TheOfferWallBannerOpensTheWallUnlessAVideoPlaysAndGoesForGoodWhenUnavailable) {
    auto& lobby = addLobby();
    auto& view = bar(lobby);
    fakes->take();
    // While a video plays the tap leaves no note at all, not even a click sound.
    rewarded->showed = true;
    tap(*view.offerWallBanner());
    EXPECT_TRUE(fakes->take().empty());
    rewarded->showed = false;
    tap(*view.offerWallBanner());
    EXPECT_EQ(fakes->take(), (Calls{"showOfferWall"}));

    // Becoming unavailable removes the banner at once. Coming back does not restore it, so the
    // availability is not a switch that works both ways.
    offerWall->setIsAvailable(false);
    EXPECT_EQ(view.offerWallBanner(), nullptr);
    offerWall->setIsAvailable(true);
    EXPECT_EQ(view.offerWallBanner(), nullptr) << "not again while this lobby stands";
}

}  // namespace
}  // namespace qx::lobby::test
