// The card behaviours against the clock: every case runs on 10 ms frames, and the
// factory's pool is whole again at the end of each.
#include <gtest/gtest.h>

#include "core/logging/CapturingLogger.h"
#include "table/scene/cards/CardAnimationState.h"
#include "table/scene/cards/CardsToPointBehaviour.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/DistributeFromPointToPlayerBehaviour.h"
#include "table/scene/cards/PocketCardsOpenBehaviour.h"
#include "table/scene/cards/ShowdownCardsBehaviour.h"
#include "table/scene/common/SceneEvent.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

const qx::scene::Point kCroupier{500, 100};
const qx::scene::Point kRow{300, 250};
const qx::scene::Point kSeat{100, 400};

// Base of the cases below: a layer for the cards and a log of the events heard, each stamped with
// the clock, so one string comparison checks type, order, number and time together.
struct CardAnimations : SceneFixture {
    qx::scene::Container layer;
    std::vector<std::string> events;
    std::vector<events::ScopedListener> listeners;

    // An entry reads type@milliseconds. A DistributeCompleteEvent also adds whether its deal was
    // animated, so a seat deal gives "... animate@1000" where a board deal gives "...@600".
    void record(events::EventDispatcher& from, const char* type) {
        listeners.emplace_back(from, type, [this](events::Event& e) {
            std::string entry = e.type();
            if (const auto* done = dynamic_cast<DistributeCompleteEvent*>(&e)) {
                entry += done->data().animate ? " animate" : " still";
            }
            events.push_back(entry + "@" + std::to_string(runtime().millisecondsSinceStart()));
        });
    }
    // Gives back what the case's behaviours hold.
    virtual void release() {}
    // Runs while the derived fixture is still whole, so the virtual release() reaches its
    // override; from this struct's destructor it would not. The listeners go here too, because
    // this base's vector would otherwise outlive the behaviours that derived fixtures hold as
    // members. The pool is counted last, after the cards are back.
    void TearDown() override {
        release();
        listeners.clear();
        EXPECT_EQ(factory().outCount(), 0u) << "a card was not given back";
        EXPECT_EQ(factory().freeCount(), factory().madeCount());
    }
};

struct BoardDeal : CardAnimations {
    // The 1.1 is the step between cards in card widths: with cards 50 wide, neighbours stand 55
    // apart, starting at kRow.x.
    DistributeFromCroupierToBoardBehaviour deal{layer,         kCroupier,    kRow,         1.1,
                                                &world.sounds, world.tweens, world.factory};
    BoardDeal() { record(deal, DistributeFromCroupierToBoardBehaviour::ALL_CARDS_DISTRIBUTE_COMPLETE); }
    void release() override { deal.clear(); }
    const CardView& view(std::size_t i) { return deal.cards()[i]->view(); }
};

TEST_F(BoardDeal, AFlopStartsATenthApartFliesAndFlipsWithOneCompletion) {
    const int flop[] = {12, 25, 38};
    deal.setCards(flop, true);
    ASSERT_EQ(deal.cardsCount(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(view(k).x(), kCroupier.x);  // waiting at the croupier, unseen
        EXPECT_EQ(view(k).alpha(), 0);
        EXPECT_EQ(deal.cards()[k]->animationState(), CardAnimationState::TAKING);
        EXPECT_NE(view(k).backPicture(), nullptr);
    }
    // The second card waits 100 ms, so at 50 ms only the first has appeared and made its sound.
    advance(50);
    EXPECT_GT(view(0).alpha(), 0);
    EXPECT_EQ(view(1).alpha(), 0);
    EXPECT_EQ(world.sounds.plays.size(), 1u);
    advance(350);  // 0.4 s: the first has landed and starts its flip
    EXPECT_EQ(view(0).x(), kRow.x);
    EXPECT_EQ(view(0).y(), kRow.y);
    EXPECT_EQ(deal.cards()[0]->animationState(), CardAnimationState::OPENING);
    advance(190);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(deal.isCardsDistributed());
    // The third card starts at 200 ms and flies 400 ms. Completion marks this last landing, not
    // the end of the flips, which run on afterwards.
    advance(10);  // 0.6 s: the third lands
    EXPECT_EQ(events, (std::vector<std::string>{"all_cards_distribute_complete@600"}));
    EXPECT_DOUBLE_EQ(view(2).x(), kRow.x + 2 * 50 * 1.1);
    advance(1000);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(deal.cards()[k]->animationState(), CardAnimationState::OPENED);
        EXPECT_NE(view(k).facePicture(), nullptr);
    }
    // The flips that ended in the meantime added no second completion.
    EXPECT_EQ(events.size(), 1u);

    // The turn: only the new card, at once.
    const int turn[] = {12, 25, 38, 51};
    // The list holds the whole board, and the three values already dealt are skipped. The clock
    // stands at 1600 ms and the new card has no wait, so its 400 ms flight ends at 2000.
    deal.setCards(turn, true);
    ASSERT_EQ(deal.cardsCount(), 4u);
    advance(400);
    EXPECT_DOUBLE_EQ(view(3).x(), kRow.x + 3 * 50 * 1.1);
    EXPECT_EQ(events.back(), "all_cards_distribute_complete@2000");
    deal.setCards(turn, true);  // nothing new
    EXPECT_EQ(deal.cardsCount(), 4u);
}

TEST_F(BoardDeal, WithoutAnimationEachCardLandsOpenAndCompletes) {
    const int flop[] = {0, 1, 2};
    deal.setCards(flop, false);
    // Three cards give three events here, whereas an animated flop gives one; a listener that
    // counts streets has to allow for both.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(deal.isCardsDistributed());
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(deal.cards()[k]->animationState(), CardAnimationState::OPENED);
        EXPECT_NE(view(k).facePicture(), nullptr);
        EXPECT_DOUBLE_EQ(view(k).x(), kRow.x + static_cast<double>(k) * 55);
    }
    EXPECT_TRUE(world.sounds.plays.empty());
    // release() clears the deal again at the end, so clear() has to work on an empty deal as well.
    deal.clear();
    EXPECT_EQ(layer.numChildren(), 0u);
    EXPECT_TRUE(deal.cards().empty());
}

struct SeatDeal : CardAnimations {
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    DistributeFromPointToPlayerBehaviour deal{layer, kCroupier, kSeat, &world.sounds, world.factory, log};
    SeatDeal() {
        record(deal, DistributeFromPointToPlayerBehaviour::ALL_CARDS_DISTRIBUTE_COMPLETE);
        // Completion depends on this number: the deal is done when the seat holds that many cards,
        // here two.
        deal.setHandCardsMaxCount(2);
    }
    void release() override { deal.clear(); }
    const CardView& view(std::size_t i) { return deal.cards()[i]->view(); }
};

TEST_F(SeatDeal, ACardWaitsUnseenThenFliesInTurningToItsTilt) {
    // The arguments are the card's value, its delay in seconds and whether to animate.
    deal.take(3, 0.2, true);
    const auto& card = view(0);
    EXPECT_EQ(card.pivotX(), -12);  // the bottom-left corner of a 24 x 36 card
    EXPECT_EQ(card.pivotY(), 36);
    EXPECT_EQ(world.sounds.plays.size(), 1u);  // once when taken
    advance(190);
    EXPECT_EQ(card.x(), kCroupier.x);
    EXPECT_EQ(card.alpha(), 0);
    // The first place's tilt is -0.25, and the card starts 10 short of it, at -10.25, then turns
    // up to -0.25 during the flight.
    EXPECT_DOUBLE_EQ(card.rotation(), -0.25 - 10);
    advance(210);
    EXPECT_EQ(world.sounds.plays.size(), 2u);  // and when it flies
    EXPECT_GT(card.rotation(), -10.25);
    EXPECT_LT(card.rotation(), -0.25);
    // The clock reaches 600 ms: 200 of waiting and 400 of flight.
    advance(200);
    EXPECT_EQ(card.x(), kSeat.x);
    EXPECT_DOUBLE_EQ(card.rotation(), -0.25);
    EXPECT_EQ(card.alpha(), 1);
    EXPECT_TRUE(events.empty());  // one card of two
    EXPECT_FALSE(deal.isCardsDistributed());

    // With no delay the second card lands at 600 + 400 = 1000 ms. It fills the second of two
    // places, so the completion comes now.
    deal.take(4, 0, true);
    advance(400);
    EXPECT_DOUBLE_EQ(view(1).rotation(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"all_cards_distribute_complete animate@1000"}));
    EXPECT_TRUE(deal.isCardsDistributed());
}

TEST_F(SeatDeal, TheFanHasFourPlacesAndAFifthCardIsRefused) {
    deal.setHandCardsMaxCount(4);
    for (int v = 0; v < 5; ++v) {
        deal.take(v, 0, false);
    }
    ASSERT_EQ(deal.cardsCount(), 4u);
    // Tilts grow by 0.25 a place from -0.25, while the position stays the same: the cards turn
    // about one shared corner to form the fan.
    const double tilts[] = {-0.25, 0, 0.25, 0.5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(view(i).rotation(), tilts[i]);
        EXPECT_EQ(view(i).x(), kSeat.x);
    }
    // One event, from the fourth card; the refused fifth neither completes the hand again nor
    // takes a place.
    EXPECT_EQ(events, (std::vector<std::string>{"all_cards_distribute_complete still@0"}));
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "four closed cards"));
}

TEST_F(SeatDeal, HideCardFadesTheClosedCardsInHalfASecond) {
    deal.take(1, 0, false);
    deal.take(2, 0, false);
    deal.hideCard();
    // Half of the 500 ms fade, so the alpha has to lie strictly between 1 and 0.
    advance(250);
    EXPECT_GT(view(0).alpha(), 0);
    EXPECT_LT(view(0).alpha(), 1);
    advance(250);
    EXPECT_EQ(view(0).alpha(), 0);
    EXPECT_EQ(view(1).alpha(), 0);
}

// Two closed cards already lying at a seat. The fixture takes them from the factory itself, so it
// also has to give them back: the behaviours under test move them but leave them in the list.
struct ToPoint : CardAnimations {
    VisualCards cards;
    ToPoint() {
        for (int v : {5, 6}) {
            auto* card = factory().createPlayerHandCard(v);
            card->addTo(layer);
            card->view().setPosition(kSeat.x, kSeat.y);
            // Made larger than the hand size of 24 x 36, so that the refund case can see its cards
            // shrink.
            card->view().setCardWidth(40);
            card->view().setCardHeight(60);
            cards.push_back(card);
        }
    }
    void release() override { factory().releaseVisualCards(cards); }
};

TEST_F(ToPoint, FoldedCardsFlyToTheCroupierAFifthApart) {
    FoldToPointBehaviour fold(kCroupier, &world.sounds, world.tweens);
    record(fold, FoldToPointBehaviour::FOLD_COMPLETE);
    fold.fold(cards);
    advance(100);
    EXPECT_EQ(cards[1]->view().x(), kSeat.x);  // the second waits 0.2 s
    // At 1000 ms the first card's one-second flight is over: it has arrived, turned and faded out.
    // The second started at 200 ms and is still on its way, so nothing is reported yet.
    advance(900);
    EXPECT_EQ(cards[0]->view().x(), kCroupier.x);
    EXPECT_EQ(cards[0]->view().alpha(), 0);
    EXPECT_DOUBLE_EQ(cards[0]->view().rotation(), 5);
    EXPECT_TRUE(events.empty());
    advance(200);
    EXPECT_EQ(events, (std::vector<std::string>{"fold_complete@1200"}));
    ASSERT_EQ(world.sounds.plays.size(), 2u);
    EXPECT_EQ(world.sounds.plays[0].name, "Sound_Discard");

    // An empty fold has no last card to land, so no completion comes; a caller must not wait for
    // one.
    fold.fold({});
    advance(2000);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ToPoint, ReturnedCardsShrinkToHandSizeAndFlyToTheDeck) {
    RefundCardsToDeckBehavior refund(kCroupier, world.tweens, &world.sounds, world.metrics);
    record(refund, RefundCardsToDeckBehavior::REFUND_CARDS_COMPLETE);
    refund.refund(cards);
    // Size and alpha change at once for both cards, before the clock moves and although the second
    // has yet to leave.
    EXPECT_EQ(cards[1]->view().alpha(), 0.5);
    EXPECT_EQ(cards[1]->view().cardWidth(), 24);
    EXPECT_EQ(cards[1]->view().cardHeight(), 36);
    advance(1200);
    EXPECT_DOUBLE_EQ(cards[1]->view().rotation(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"refund_cards_complete@1200"}));
    refund.dispose();
    refund.refund(cards);
    advance(1500);
    EXPECT_EQ(events.size(), 1u);  // nobody listens any more
}

struct Showdown : BoardDeal {
    // Given kRow.y as the height at which cards rest, to which they are put back before and after
    // the show.
    ShowdownCardsBehaviour showdown{world.tweens, kRow.y};
    // The showdown goes first, since it works on the deal's own card list and may have tweens and
    // a clear pending on those cards.
    void release() override {
        showdown.destroy();
        deal.clear();
    }
};

TEST_F(Showdown, RewardCardsRiseAndFallTheComboGlowsTheRestIsShadedTwoSeconds) {
    const int board[] = {0, 1, 2, 3, 4};
    deal.setCards(board, false);
    deal.cards()[4]->view().setY(0);  // out of its row: the showdown puts it back first
    showdown.setCards(&deal.cards());
    const int reward[] = {0, 1, 4};
    const int combo[] = {0, 4};
    // Reward cards are lifted; combo cards glow, and those outside the combo are shaded. Cards 0
    // and 4 are in both lists, 1 is only lifted and shaded, 2 and 3 are only shaded.
    showdown.show(reward, combo);
    EXPECT_EQ(view(4).y(), kRow.y);
    EXPECT_NE(view(0).winComboPicture(), nullptr);
    EXPECT_EQ(view(0).foldPicture(), nullptr);
    EXPECT_NE(view(1).foldPicture(), nullptr);  // a kicker: lifted and shaded
    EXPECT_NE(view(2).foldPicture(), nullptr);
    advance(500);
    // The lift is 75 / 3 = 25, so the card goes from 250 up to 225; y grows downwards.
    EXPECT_DOUBLE_EQ(view(0).y(), kRow.y - 75.0 / 3);
    EXPECT_DOUBLE_EQ(view(1).y(), kRow.y - 75.0 / 3);
    EXPECT_EQ(view(2).y(), kRow.y);
    // At 1990 ms the glow still stands, and the next frame, at 2000 ms, ends the show.
    advance(1490);
    EXPECT_NE(view(0).winComboPicture(), nullptr);
    advance(10);
    EXPECT_EQ(view(0).y(), kRow.y);
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(view(k).winComboPicture(), nullptr);
        EXPECT_EQ(view(k).foldPicture(), nullptr);
    }
}

TEST_F(Showdown, DestroyCancelsThePendingClear) {
    const int board[] = {7, 8, 9};
    deal.setCards(board, false);
    showdown.setCards(&deal.cards());
    // Matches no dealt card, so the whole board is shaded and nothing is lifted.
    const int none[] = {-9};
    showdown.show(none, none);
    // The shade would go at 2000 ms. Cancelled, it is still there at 3000; destroy() stops the
    // clear but does not perform it. release() calls destroy() a second time.
    showdown.destroy();
    advance(3000);
    EXPECT_NE(view(0).foldPicture(), nullptr);
}

struct Combo : BoardDeal {
    BoardComboBehaviour highlight;
};

TEST_F(Combo, ACardStillFlippingIsOutlinedWhenItsFlipEndsAndOnlyShownWhenVisible) {
    const int flop[] = {10, 11, 12};
    deal.setCards(flop, true);
    advance(450);  // the first is flipping, the others fly
    highlight.setCards(&deal.cards());
    const int combo[] = {10, 12};
    // The request is remembered for each card: even card 0, already landed, gets its outline only
    // once its flip is over.
    highlight.showBackLight(combo);
    EXPECT_EQ(view(0).comboPicture(), nullptr);
    advance(1000);
    ASSERT_NE(view(0).comboPicture(), nullptr);
    ASSERT_NE(view(2).comboPicture(), nullptr);
    EXPECT_EQ(view(1).comboPicture(), nullptr);
    // Being outlined and being shown are separate: the picture is attached but stays invisible
    // until setVisible(true).
    EXPECT_FALSE(view(0).comboPicture()->visible());
    highlight.setVisible(true);
    EXPECT_TRUE(view(0).comboPicture()->visible());
    EXPECT_EQ(view(0).childAt(0), view(0).comboPicture());  // behind the card
    highlight.clear();
    EXPECT_EQ(view(0).comboPicture(), nullptr);
}

struct PocketCombo : CardAnimations {
    PocketCardsOpenBehaviour open{layer, world.factory};
    PocketComboBehaviour highlight{layer, world.assets()};
    // The highlight is cleared before the row whose card list it was given.
    void release() override {
        highlight.clear();
        open.clear();
    }
};

TEST_F(PocketCombo, TheNameSitsOnTheBottomEdgeCentredOnTheRow) {
    const int one[] = {44};
    open.open(one, false);
    highlight.setCards(&open.cards());
    highlight.showHint("Pair");
    auto& label = highlight.label();
    ASSERT_EQ(label.parent(), &layer);
    EXPECT_EQ(layer.childAt(layer.numChildren() - 1), &label);
    // A card's origin is its top centre, so a lone card at x = 0 has its centre line at 0 and its
    // bottom edge at 60.
    EXPECT_DOUBLE_EQ(label.x() + label.width() / 2, 0);  // the card's centre line
    EXPECT_DOUBLE_EQ(label.y() + label.height(), 60);
    EXPECT_DOUBLE_EQ(label.height(), 3.2 * 3.2);

    const int two[] = {44, 45};
    open.open(two, false);  // the row goes, and the name with it
    EXPECT_EQ(highlight.label().parent(), nullptr);
    // The new row has to be handed over again before it can be highlighted.
    highlight.setCards(&open.cards());
    const int combo[] = {45};
    highlight.showBackLight(combo);
    highlight.setVisible(true);
    // The second card stands 40 / 2.3, about 17.39, to the right, so the row's centre lies
    // halfway, at about 8.70.
    EXPECT_DOUBLE_EQ(highlight.label().x() + highlight.label().width() / 2, 40 / 2.3 / 2);
    EXPECT_TRUE(open.cards()[1]->view().comboPicture()->visible());
    EXPECT_EQ(open.cards()[0]->view().comboPicture(), nullptr);
    highlight.hideHint();
    EXPECT_EQ(highlight.label().parent(), nullptr);
}

TEST_F(PocketCombo, AnOpenRowOverlapsAndTheFoldShadesIt) {
    const int values[] = {1, 2, 3, 4};
    open.open(values, true);
    ASSERT_EQ(open.cards().size(), 4u);
    // Each card is offset by 40 / 2.3, less than half its width of 40, so it covers part of the
    // one before; the fourth starts at about 52.17 and is the last child, on top.
    EXPECT_DOUBLE_EQ(open.cards()[3]->view().x(), 3 * 40 / 2.3);
    EXPECT_EQ(layer.childAt(3), &open.cards()[3]->view());
    advance(500);
    open.fold();
    for (auto* card : open.cards()) {
        EXPECT_NE(card->view().foldPicture(), nullptr);
    }
    // An empty row is an error, yet the old cards are given back first: after the exception the
    // row is empty, not unchanged.
    EXPECT_THROW(open.open({}, false), std::invalid_argument);
    EXPECT_TRUE(open.cards().empty());  // cleared before the failure
}

}  // namespace
}  // namespace qx::table::scene
