/*
 * Plays sixteen small scenes of the three games and compares the screen after each with a stored
 * picture. A scene opens its page, may tap play and answer as the server, and lets a set time
 * pass; the loop after the table then takes the snapshot. One world serves the whole table, so the
 * loop undoes what a scene left behind: popups, a play still out, balances and the remembered bet.
 * The test runs once per scale, which makes 48 pictures.
 */
#include <gtest/gtest.h>

#include "PageWorld.h"
#include "support/Golden.h"

namespace qx::miniGames::test {
namespace {

constexpr const char* kGoldenDir = "tests/miniGames/golden";

// PageWorld already derives from ::testing::Test, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class Pictures : public ::testing::WithParamInterface<int>, public PageWorld {
public:
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // test object.
    Pictures() : PageWorld(GetParam()) {}
};

// Each game as a player sees it: ready for chips and for coins not covered, waiting, won,
// lost, failed; two cards open; the payout callout; the wheel resting on x10.
TEST_P(Pictures, TheGamesAsAPlayerSeesThem) {
    struct Case {
        const char* name;
        std::function<void(Pictures&)> show;
        // Leaves its play out: the next play of that game waits for its time-out.
        bool waiting = false;
    };
    const Case cases[] = {
        {"cards_ready",
         [](Pictures& t) {
             t.open(GamePopupData{"cards", 0});
             // A colour has to be chosen first: without one the page shows its tip instead, and a
             // tap on play sends nothing.
             t.page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::RED_SUITE);
         }},
        {"cards_two_open_won",
         [](Pictures& t) {
             t.open(GamePopupData{"cards", 0});
             t.page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::BLACK_SUITE);
             // The second card can be asked for only after the first outcome has shown, since a
             // tap during a play is ignored. The 0.7 s are 35 frames of 20 ms, longer than the 0.5
             // s flip.
             for (int card : {44, 30}) {
                 t.tap(t.page<MiniGameCardsView>().bottomPanel().playButton());
                 t.answer(-1, {{"card", card}, {"winPrize", 2000}});
                 t.seconds(0.7);
             }
         }},
        {"cards_waiting",
         [](Pictures& t) {
             t.open(GamePopupData{"cards", 0});
             t.page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::RED_SUITE);
             t.tap(t.page<MiniGameCardsView>().bottomPanel().playButton());
             // No reply is given, so the picture catches the animation on its way: 16 ms from the
             // tap, 300 here and 80 from the loop's five frames, 396 ms in all. A change to any of
             // these can change the picture.
             t.seconds(0.3);
         },
         true},
        {"cards_lost",
         [](Pictures& t) {
             t.open(GamePopupData{"cards", 0});
             t.page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::RED_SUITE);
             t.tap(t.page<MiniGameCardsView>().bottomPanel().playButton());
             t.answer(-1, {{"card", 44}, {"winPrize", 0}});
             t.seconds(0.7);
         }},
        {"cards_failed",
         [](Pictures& t) {
             t.open(GamePopupData{"cards", 0});
             t.page<MiniGameCardsView>().setCurrentSuite(CardsMiddlePanel::RED_SUITE);
             t.tap(t.page<MiniGameCardsView>().bottomPanel().playButton());
             t.answerError(-1);
             t.seconds(0.7);
         }},
        {"cards_coins_not_covered",
         [](Pictures& t) {
             // Set before the opening, so that the page meets the empty coin balance when it
             // switches to coins below.
             t.setBalances(100000, 0);
             t.open(GamePopupData{"cards", 0});
             t.page<MiniGameCardsView>().setIsChipsSelected(false);
         }},
        {"slot_ready",
         [](Pictures& t) {
             t.open(GamePopupData{"slot", 0});
         }},
        {"slot_won",
         [](Pictures& t) {
             t.open(GamePopupData{"slot", 0});
             t.tap(t.page<MiniGameSlotView>().bottomPanel().playButton());
             t.answer(-1, {{"combination", {3, 3, 3}}, {"winPrize", 50000}});
             // Long enough for the reels, which turn for at least 2.5 s, to land and for the
             // outcome to show.
             t.seconds(4);
         }},
        {"slot_waiting",
         [](Pictures& t) {
             t.open(GamePopupData{"slot", 0});
             t.tap(t.page<MiniGameSlotView>().bottomPanel().playButton());
             t.seconds(0.3);
         },
         true},
        {"slot_lost",
         [](Pictures& t) {
             t.open(GamePopupData{"slot", 0});
             t.tap(t.page<MiniGameSlotView>().bottomPanel().playButton());
             t.answer(-1, {{"combination", {2, 5, 6}}, {"winPrize", 0}});
             t.seconds(4);
         }},
        {"slot_failed_payouts",
         [](Pictures& t) {
             t.open(GamePopupData{"slot", 0});
             t.tap(t.page<MiniGameSlotView>().bottomPanel().playButton());
             t.answerError(-1);
             t.seconds(4);
             // Shown after the failure has settled, so one picture holds both the error message
             // and the callout. The loop's frames lay the callout out.
             t.page<MiniGameSlotView>().showInfo();
         }},
        {"wheel_ready",
         [](Pictures& t) {
             t.open(GamePopupData{"wheel", 0});
         }},
        {"wheel_waiting",
         [](Pictures& t) {
             t.open(GamePopupData{"wheel", 0});
             t.tap(t.page<MiniGameWheelView>().bottomPanel().playButton());
             // Caught while turning, 596 ms after the touch: 16 from the tap, 500 here and 80 from
             // the loop.
             t.seconds(0.5);
         },
         true},
        {"wheel_lost",
         [](Pictures& t) {
             t.open(GamePopupData{"wheel", 0});
             t.tap(t.page<MiniGameWheelView>().bottomPanel().playButton());
             t.answer(-1, {{"combination", 0}, {"winPrize", 0}});
             t.seconds(5);
         }},
        {"wheel_failed",
         [](Pictures& t) {
             t.open(GamePopupData{"wheel", 0});
             t.tap(t.page<MiniGameWheelView>().bottomPanel().playButton());
             t.answerError(-1);
             t.seconds(5);
         }},
        {"wheel_won_x10",
         [](Pictures& t) {
             t.open(GamePopupData{"wheel", 0});
             t.tap(t.page<MiniGameWheelView>().bottomPanel().playButton());
             // The combination picks the sector to rest on, while the prize shown is taken from
             // winPrize.
             t.answer(-1, {{"combination", 10}, {"winPrize", 10000}});
             t.seconds(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(*this);
        frames(5);
        // The scale is part of the file name: cards_ready at scale 2 is compared with
        // "cards_ready_2x".
        qx::testing::expectMatchesGolden(world->snapshot(), kGoldenDir,
                                         std::string(c.name) + "_" + std::to_string(GetParam()) + "x");
        popups->closeAll(true);
        popups->clearPool();
        // The popup is closed by now, but its unanswered play still counts as out. Half a second
        // past the time-out ends it, so the next scene of that game can send its own.
        if (c.waiting) {
            seconds(BaseGameCommand::TIME_OUT + 0.5);
        }
        // Back to the fixture's starting balances, since cards_coins_not_covered leaves the coins
        // at 0.
        setBalances(100000, 50);
        // Each picture from the same remembered bet: chips at the lowest.
        *injector.getInstance<MiniGamesServices>()->bets = BetMemory{};
        frames();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Pictures, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::miniGames::test
