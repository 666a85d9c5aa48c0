/*
 * Lays out the board's row and leaves the work on it to three behaviours: one deals, one plays the
 * showdown, one outlines a combination. The dealing behaviour holds the cards, and the other two
 * are handed a pointer to its collection before they use it. The whole board comes in through
 * setCards, and the end of a deal goes out as ON_PUT_CARDS_COMPLETE.
 */
#include "table/scene/table/BoardCardsComponent.h"

#include <utility>

namespace qx::table::scene {

BoardCardsComponent::BoardCardsComponent(Services services, qx::scene::Point croupierGlobalPoint,
                                         qx::scene::Point deckPosition)
    : services_(std::move(services)) {
    const double w = services_.metrics.boardCardWidth(), h = services_.metrics.boardCardHeight();
    // Distance between neighbouring cards. With w = 100 it is 110, so the row is 4 * 110 + 100 =
    // 540 wide; the first card's middle stands 270 - 50 = 220 left of the deck point and the
    // fifth's 220 right of it.
    step_ = CARD_INDENT_WIDTH_PART * w;
    // Five cards centred on the deck point both ways; a card stands at its top middle.
    anchor_ = {deckPosition.x - (4 * step_ + w) / 2 + w / 2, deckPosition.y - h / 2};
    // The deal spaces its cards in card widths.
    deal_ = std::make_unique<DistributeFromCroupierToBoardBehaviour>(*this, croupierGlobalPoint, anchor_,
                                                                     CARD_INDENT_WIDTH_PART, services_.sounds,
                                                                     services_.tweens, services_.factory);
    showdown_ = std::make_unique<ShowdownCardsBehaviour>(services_.tweens, anchor_.y);
    combo_ = std::make_unique<BoardComboBehaviour>();
    dealt_ =
        events::ScopedListener(*deal_, DistributeFromCroupierToBoardBehaviour::ALL_CARDS_DISTRIBUTE_COMPLETE,
                               [this](events::Event&) {
                                   // Cards still opening get the outline once open.
                                   combo_->setCards(&deal_->cards());
                                   events::Event done(ON_PUT_CARDS_COMPLETE);
                                   dispatchEvent(done);
                               });
}

BoardCardsComponent::~BoardCardsComponent() {
    // Dropped before the deal is destroyed, so that a completion raised on the way could not reach
    // this object any more.
    dealt_.reset();
    if (deal_) {
        deal_->destroy();
    }
}

qx::scene::Point BoardCardsComponent::slot(std::size_t k) const {
    return {anchor_.x + double(k) * step_, anchor_.y};
}

void BoardCardsComponent::setCards(std::span<const int> cards, bool animate) {
    // Only sizes are compared, not values: with three cards shown, a call with 3 values deals
    // nothing and one with 4 goes on to the deal.
    if (cards.size() <= deal_->cardsCount()) {
        if (animate) {
            // The hand flow waits for this after an animated put: never leave it waiting.
            events::Event done(ON_PUT_CARDS_COMPLETE);
            dispatchEvent(done);
        }
        return;
    }
    deal_->setCards(cards, animate);
}

void BoardCardsComponent::showCombo(std::span<const int> comboCards) {
    // Handed over on each call, so the outline also works when the completion handler has not run
    // yet.
    combo_->setCards(&deal_->cards());
    combo_->showBackLight(comboCards);
}

void BoardCardsComponent::clearCombo() {
    combo_->clear();
}

void BoardCardsComponent::setComboVisible(bool visible) {
    combo_->setVisible(visible);
}

void BoardCardsComponent::showdown(std::span<const int> rewardCards, std::span<const int> comboCards) {
    showdown_->setCards(&deal_->cards());
    showdown_->show(rewardCards, comboCards);
    combo_->clear();
}

void BoardCardsComponent::clear() {
    deal_->clear();
    showdown_->clear();
    combo_->clear();
}

// Leaving the parent comes last because it may end this object's life; no member is touched after
// it.
void BoardCardsComponent::dispose() {
    clear();
    dealt_.reset();
    removeFromParent();
}

}  // namespace qx::table::scene
