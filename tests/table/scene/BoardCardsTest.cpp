/*
 * Runs a BoardCardsComponent in a test scene on a hand-moved clock and checks slot positions,
 * completion reports and the combo and showdown outlines. The fixture puts the component in a
 * layer and counts its completion events from before the first card. The tests set cards by value,
 * move the clock where animation matters and read the views. The fixture's destructor then clears
 * the board and expects the factory to have no card out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "table/scene/common/SceneFixture.h"
#include "table/scene/table/BoardCardsComponent.h"

namespace qx::table::scene {
namespace {

struct BoardMetrics : testing::FixedMetrics {
    double boardCardWidth() const override { return 30; }
    double boardCardHeight() const override { return 45; }
};

struct Board : ::testing::Test {
    // Comes before world, which is built with its address; members are constructed in this order.
    BoardMetrics metrics;
    testing::SceneWorld world{1, &metrics};
    qx::scene::Container layer;
    BoardCardsComponent* board = &layer.addChild(std::make_unique<BoardCardsComponent>(
        BoardCardsComponent::Services{metrics, world.tweens, world.factory, &world.sounds},
        qx::scene::Point{400, 40}, qx::scene::Point{400, 200}));
    int completions = 0;
    events::ScopedListener done{*board, BoardCardsComponent::ON_PUT_CARDS_COMPLETE,
                                [this](events::Event&) { ++completions; }};
    void advance(std::int64_t ms) { world.runtime.advance(ms); }
    ~Board() override {
        board->clear();
        EXPECT_EQ(world.factory.outCount(), 0u) << "a card was not given back";
    }
};

TEST_F(Board, FiveSlotsCentredOnTheDeckPoint) {
    // Neighbours stand 33 apart, 1.1 card widths of 30, around the middle slot at 400: slot 0 is
    // 400 - 2 * 33 = 334. The top is 200 - 45 / 2 = 177.5, so the cards centre on the second
    // point.
    const double xs[] = {334, 367, 400, 433, 466};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(board->slot(k).x, xs[k]) << k;
        EXPECT_DOUBLE_EQ(board->slot(k).y, 177.5) << k;
    }
}

TEST_F(Board, AnAnimatedStreetReportsOnceWhenItsLastCardLands) {
    const std::vector<int> flop{1, 2, 3};
    board->setCards(flop, true);
    // The third flop card waits 0.2 s and then flies 0.4 s, so at 590 ms the street is 10 ms
    // short.
    advance(590);
    EXPECT_EQ(completions, 0);
    advance(1000);
    EXPECT_EQ(completions, 1);
    const std::vector<int> turn{1, 2, 3, 4};
    board->setCards(turn, true);
    advance(1000);
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(board->cardsCount(), 4u);
    EXPECT_DOUBLE_EQ(board->cards()[3]->view().x(), 433);
    EXPECT_TRUE(board->cards()[3]->isOpen());
}

TEST_F(Board, ABoardShownAtOnceStandsOpenAndReportsEachCard) {
    const std::vector<int> cards{5, 6, 7};
    board->setCards(cards, false);
    EXPECT_EQ(completions, 3);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(board->cards()[k]->isOpen());
        EXPECT_DOUBLE_EQ(board->cards()[k]->view().x(), board->slot(k).x);
    }
}

TEST_F(Board, AnAnimatedPutWithNothingNewStillReportsSoTheHandGoesOn) {
    const std::vector<int> cards{5, 6, 7};
    board->setCards(cards, false);
    completions = 0;
    board->setCards(cards, true);
    EXPECT_EQ(completions, 1);
    // Without animation a report belongs to a newly placed card, so the same list adds none.
    board->setCards(cards, false);
    EXPECT_EQ(completions, 1);
}

TEST_F(Board, TheOwnComboGoesAtAShowdownAndWithTheSetting) {
    const std::vector<int> cards{5, 6, 7, 8, 9};
    board->setCards(cards, false);
    // These are card values, not positions: 6 and 7 stand at indexes 1 and 2.
    const std::vector<int> combo{6, 7};
    board->showCombo(combo);
    EXPECT_NE(board->cards()[1]->view().comboPicture(), nullptr);
    EXPECT_EQ(board->cards()[0]->view().comboPicture(), nullptr);
    board->setComboVisible(false);
    EXPECT_FALSE(board->cards()[1]->view().comboPicture() &&
                 board->cards()[1]->view().comboPicture()->visible());
    board->setComboVisible(true);
    const std::vector<int> winner{5, 6, 7, 8, 9};
    board->showdown(winner, winner);
    EXPECT_EQ(board->cards()[1]->view().comboPicture(), nullptr);
    EXPECT_NE(board->cards()[1]->view().winComboPicture(), nullptr);
    advance(3000);
    board->clear();
    EXPECT_EQ(board->cardsCount(), 0u);
}

}  // namespace
}  // namespace qx::table::scene
