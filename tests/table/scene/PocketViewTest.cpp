/*
 * Runs a seat's cards through deal, open, fold, return to the deck and showdown on simulated time.
 * PocketView places closed cards in a container it is given and open ones in its own row, and
 * takes both from a card factory. Closed and open cards can exist together, and a deal, fold or
 * return depends on which of them are there and whether the deal is complete. After each test the
 * fixture clears the pocket and checks that no card is still on loan.
 */
#include <gtest/gtest.h>

#include "core/logging/NullLogger.h"
#include "table/scene/cards/PocketView.h"
#include "table/scene/common/SceneEvent.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

// closed is declared before pocket because the pocket keeps working on that container.
struct PocketViewTest : SceneFixture {
    qx::scene::Container table;
    qx::scene::Container& closed = table.addChild(std::make_unique<qx::scene::Container>());
    PocketView& pocket = table.addChild(std::make_unique<PocketView>(
        closed, PocketView::Services{world.factory, world.tweens, &world.sounds, world.metrics,
                                     world.assets(), logging::NullLogger::shared()}));
    std::vector<bool> completions;
    events::ScopedListener listener{
        pocket, PocketView::ON_CARDS_DISTRIBUTION_COMPLETE, [this](events::Event& e) {
            completions.push_back(static_cast<DistributeCompleteEvent&>(e).data().animate);
        }};

    // Closed cards come to rest at x 100 and the open row stands at x 80. A deal counts as
    // complete after 2 cards.
    PocketViewTest() { pocket.init({500, 100}, {100, 400}, {80, 300}, 2); }
    // The advance lets both cards land, so callers start from a finished deal. take() does nothing
    // while an open row shows, so such a pocket has to be cleared first.
    void deal(bool animate) {
        pocket.take(3, 0, animate);
        pocket.take(4, 0.4, animate);
        advance(1000);
    }
    void TearDown() override {
        pocket.clear();
        EXPECT_EQ(closed.numChildren(), 0u);
        EXPECT_EQ(pocket.openCardsContainer().numChildren(), 0u);
        EXPECT_EQ(factory().outCount(), 0u);
    }
};

// Two cards give one event, not one per card, and a deal without animation sends it too, with
// false as its flag.
TEST_F(PocketViewTest, TheDealCompletesOnceWithItsAnimateFlag) {
    deal(true);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(closed.numChildren(), 2u);
    pocket.clear();
    deal(false);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_EQ(pocket.openCardsContainer().x(), 80);
}

// The refused card is dropped and not queued: after clearOpenCards() it has to be taken again to
// appear.
TEST_F(PocketViewTest, NoDealWhileAnOpenRowShows) {
    const int open[] = {20, 21};
    pocket.open(open, false);
    pocket.take(3, 0, false);
    EXPECT_TRUE(pocket.closedCards().empty());
    pocket.clearOpenCards();
    pocket.take(3, 0, false);
    EXPECT_EQ(pocket.closedCards().size(), 1u);
}

// With one card of two, both calls do nothing. The 3000 ms are well beyond the 1200 ms a fold or
// return takes, so a late start would show as well.
TEST_F(PocketViewTest, FoldAndReturnWaitForACompleteDeal) {
    pocket.take(3, 0, false);
    pocket.fold();
    pocket.refundCards();
    advance(3000);
    EXPECT_EQ(pocket.closedCards().size(), 1u);
    EXPECT_EQ(pocket.closedCards()[0]->view().x(), 100);  // never left
}

TEST_F(PocketViewTest, AfterAFoldTheClosedCardsAreBackAndTheOpenRowStaysShaded) {
    deal(false);
    const int open[] = {3, 4};
    pocket.open(open, false);
    // Read after the open cards were taken from the factory, so the rise by 2 can come only from
    // the closed cards.
    const std::size_t free = factory().freeCount();
    pocket.fold();
    // The closed cards go back at 1200 ms exactly; at 1190 both must still be held. The open row
    // is not returned, it just gets its fold picture.
    advance(1190);
    EXPECT_EQ(pocket.closedCards().size(), 2u);
    advance(10);
    EXPECT_TRUE(pocket.closedCards().empty());
    EXPECT_EQ(closed.numChildren(), 0u);
    EXPECT_EQ(factory().freeCount(), free + 2);
    ASSERT_EQ(pocket.openCards().size(), 2u);
    EXPECT_NE(pocket.openCards()[0]->view().foldPicture(), nullptr);
}

// The return dims the cards to 0.5 at once but keeps them for the whole 1200 ms flight, so
// closedCards() is not empty while they move.
TEST_F(PocketViewTest, ReturnToTheDeckGivesTheClosedCardsBackAfterTheirFlight) {
    deal(false);
    pocket.refundCards();
    ASSERT_EQ(pocket.closedCards().size(), 2u);
    EXPECT_EQ(pocket.closedCards()[0]->view().alpha(), 0.5) << "dimmed on their way";
    advance(1200);
    EXPECT_TRUE(pocket.closedCards().empty());
}

// Cards that an open row replaced (the own cards, a shown hand) faded out; going back to
// the deck must not bring them back over the open row, where the player reads his hand.
TEST_F(PocketViewTest, ClosedCardsBehindAnOpenRowGoBackToTheDeckUnseen) {
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "opened with animation" : "opened at once");
        pocket.clear();
        deal(false);
        const int open[] = {3, 4};
        pocket.open(open, animate);
        // Outlasts the 500 ms opening, so in the animated round the closed cards have reached
        // alpha 0 before the return starts.
        advance(1000);
        const std::size_t free = factory().freeCount();
        pocket.refundCards();
        // Samples the whole flight at 0, 100 up to 1100 ms, since a card that flashes up briefly
        // would not show in a check at the end.
        for (int t = 0; t < 1200; t += 100) {
            for (auto* card : pocket.closedCards()) {
                EXPECT_EQ(card->view().alpha(), 0)
                    << "a closed card shows over the open row at " << t << " ms";
            }
            advance(100);
        }
        EXPECT_TRUE(pocket.closedCards().empty());
        EXPECT_EQ(factory().freeCount(), free + 2);
        ASSERT_EQ(pocket.openCards().size(), 2u);
        EXPECT_EQ(pocket.openCards()[0]->view().alpha(), 1);
    }
}

// Fade and flip share 500 ms. Halfway the open card is narrower than full scale and the closed one
// still partly visible; at 500 ms the face is at scale 1 and the closed card at alpha 0.
TEST_F(PocketViewTest, OpeningFadesTheClosedCardsWhileTheOpenOnesFlip) {
    deal(false);
    const int open[] = {3, 4};
    pocket.open(open, true);
    advance(250);
    EXPECT_GT(pocket.closedCards()[0]->view().alpha(), 0);
    EXPECT_LT(pocket.openCards()[0]->view().scaleX(), 1);
    advance(250);
    EXPECT_EQ(pocket.closedCards()[0]->view().alpha(), 0);
    EXPECT_EQ(pocket.openCards()[1]->view().scaleX(), 1);
    EXPECT_NE(pocket.openCards()[1]->view().facePicture(), nullptr);
}

TEST_F(PocketViewTest, ShowdownAndHighlightWorkOnTheOpenRowAndClearLeavesNothing) {
    deal(false);
    const int open[] = {3, 4};
    pocket.open(open, false);
    // Cards are matched by id: 4 is the second open card, so the combination marks index 1 and not
    // index 0.
    const int combo[] = {4};
    pocket.showComboBackLight(combo);
    pocket.setComboVisible(true);
    pocket.showCombo("common.cardCombinations.pair");
    EXPECT_NE(pocket.openCards()[1]->view().comboPicture(), nullptr);
    EXPECT_EQ(pocket.highlight()->label().parent(), &pocket.openCardsContainer());
    const int reward[] = {3, 4};
    // Card 3 is in the first list but not in the combination, so it is shaded yet still lifted,
    // while card 4 gets the winning picture. By 2000 ms the row is level again and the shade gone.
    pocket.showdown(reward, combo);
    EXPECT_NE(pocket.openCards()[1]->view().winComboPicture(), nullptr);
    EXPECT_NE(pocket.openCards()[0]->view().foldPicture(), nullptr);
    advance(500);
    EXPECT_LT(pocket.openCards()[0]->view().y(), 0);
    advance(1500);
    EXPECT_EQ(pocket.openCards()[0]->view().y(), 0);
    EXPECT_EQ(pocket.openCards()[0]->view().foldPicture(), nullptr);
    pocket.clear();
    EXPECT_EQ(pocket.openCardsContainer().numChildren(), 0u);
    EXPECT_EQ(pocket.highlight()->label().text(), "");
}

}  // namespace
}  // namespace qx::table::scene
