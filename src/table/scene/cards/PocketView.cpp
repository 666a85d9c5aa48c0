/*
 * Routes a seat's card actions to one behaviour each, and keeps closed and open cards from being
 * shown at the same time. init builds the behaviours together, so a set deal_ means the others
 * exist too; before that the actions do nothing. Closed cards lie in a layer passed in from
 * outside, open ones in a child container of this view. When a fold or refund flight reports its
 * end, the closed cards are given back through deal_.
 */
#include "table/scene/cards/PocketView.h"

#include <cmath>

#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

PocketView::PocketView(qx::scene::Container& closedCards, Services services)
    : closedCards_(closedCards),
      services_(std::move(services)),
      openContainer_(addChild(std::make_unique<qx::scene::Container>())) {}

PocketView::~PocketView() {
    // Listeners capture this, so they go before the behaviours they listen to are taken apart.
    listeners_.clear();
    // Cards first, while the containers they lie in still stand.
    highlight_.reset();
    showdown_.reset();
    open_.reset();
    deal_.reset();
}

void PocketView::init(qx::scene::Point croupierPoint, qx::scene::Point pocketCardsPoint,
                      qx::scene::Point openCardsPoint, std::size_t cardsAmount) {
    // On a repeated init the old listeners hang on behaviours that are replaced below, so they are
    // dropped first.
    listeners_.clear();
    setPositionOpenCards(openCardsPoint);
    auto& s = services_;
    deal_ = std::make_unique<DistributeFromPointToPlayerBehaviour>(
        closedCards_, croupierPoint, pocketCardsPoint, s.sounds, s.factory, s.logger);
    deal_->setHandCardsMaxCount(cardsAmount);
    fold_ = std::make_unique<FoldToPointBehaviour>(croupierPoint, s.sounds, s.tweens);
    refund_ = std::make_unique<RefundCardsToDeckBehavior>(croupierPoint, s.tweens, s.sounds, s.metrics);
    open_ = std::make_unique<PocketCardsOpenBehaviour>(openContainer_, s.factory);
    // NaN means no fixed row height: at a showdown the cards keep the y they already have.
    showdown_ = std::make_unique<ShowdownCardsBehaviour>(s.tweens, std::nan(""));
    highlight_ = std::make_unique<PocketComboBehaviour>(openContainer_, s.assets);

    // The deal's completion is sent on under this view's own event name, so listeners need not
    // know deal_. An event of another type goes out with default data.
    listeners_.emplace_back(*deal_, DistributeFromPointToPlayerBehaviour::ALL_CARDS_DISTRIBUTE_COMPLETE,
                            [this](events::Event& e) {
                                const auto* done = dynamic_cast<DistributeCompleteEvent*>(&e);
                                DistributeCompleteEvent out(ON_CARDS_DISTRIBUTION_COMPLETE,
                                                            done ? done->data() : DistributeCompleteData{});
                                dispatchEvent(out);
                            });
    // The cards stay in deal_'s list during the flight, because fold and refund only borrow it;
    // they are returned once the flight is complete.
    auto giveBack = [this](events::Event&) { deal_->clear(); };
    listeners_.emplace_back(*fold_, FoldToPointBehaviour::FOLD_COMPLETE, giveBack);
    listeners_.emplace_back(*refund_, RefundCardsToDeckBehavior::REFUND_CARDS_COMPLETE, giveBack);
}

void PocketView::setPositionOpenCards(qx::scene::Point point) {
    openContainer_.setPosition(point.x, point.y);
}

const VisualCards& PocketView::closedCards() const {
    // A static empty list, because the returned reference must outlive the call even before init.
    static const VisualCards none;
    return deal_ ? deal_->cards() : none;
}

const VisualCards& PocketView::openCards() const {
    static const VisualCards none;
    return open_ ? open_->cards() : none;
}

void PocketView::take(int value, double delay, bool animate) {
    // open_ is read without its own check because init sets it together with deal_. With an open
    // row on show the new card is dropped, not queued.
    if (deal_ && open_->cards().empty()) {
        deal_->take(value, delay, animate);
    }
}

void PocketView::open(std::span<const int> values, bool animate) {
    if (!deal_) {
        return;
    }
    // The closed cards are hidden before the open row appears, but they stay with deal_ until a
    // fold, refund or clear gives them back.
    deal_->hideCard();
    open_->open(values, animate);
}

void PocketView::fold() {
    // Also covers the time before init, since isCardsDistributed is false without deal_.
    if (!isCardsDistributed()) {
        return;
    }
    fold_->fold(deal_->cards());
    open_->fold();
    highlight_->clear();
}

void PocketView::refundCards() {
    if (!isCardsDistributed()) {
        return;
    }
    // Behind an open row the closed cards faded out: their flight would show them again,
    // dimmed, over the cards the player reads. They go back unseen.
    if (!open_->cards().empty()) {
        deal_->clear();
        return;
    }
    refund_->refund(deal_->cards());
}

void PocketView::showdown(std::span<const int> rewardCards, std::span<const int> comboCards) {
    if (!deal_) {
        return;
    }
    // Set at each showdown because clear makes showdown_ forget the list. It points to open_'s own
    // list, so it must not be used after open_ is gone.
    showdown_->setCards(&open_->cards());
    showdown_->show(rewardCards, comboCards);
}

void PocketView::showComboBackLight(std::span<const int> comboCards) {
    if (!deal_) {
        return;
    }
    deal_->hideCard();
    highlight_->setCards(&open_->cards());
    highlight_->showBackLight(comboCards);
}

void PocketView::showCombo(const std::string& comboName) {
    // highlight_ is null until init, so a combination name that arrives earlier is ignored.
    if (highlight_) {
        highlight_->showHint(comboName);
    }
}

void PocketView::hideCombo() {
    if (highlight_) {
        highlight_->hideHint();
    }
}

void PocketView::clearCombo() {
    if (highlight_) {
        highlight_->clear();
    }
}

void PocketView::setComboVisible(bool visible) {
    if (highlight_) {
        highlight_->setVisible(visible);
    }
}

void PocketView::clearOpenCards() {
    if (!deal_) {
        return;
    }
    // The closed cards are left alone here; clear is the call that returns those as well.
    open_->clear();
    highlight_->clear();
}

void PocketView::clear() {
    if (!deal_) {
        return;
    }
    clearOpenCards();
    deal_->clear();
    showdown_->clear();
    highlight_->clear();
}

}  // namespace qx::table::scene
