/*
 * Joins the card's value model to its view and sends opening through a flip behaviour. The two
 * state queries use peek and treat a missing view as a closed card.
 */
#include "table/scene/cards/Card.h"

#include "table/scene/cards/CardAnimationState.h"

namespace qx::table::scene {

Card::Card(ICardBatchProvider& pictures, ITweenFactory& tweens, ISoundEffects* sounds)
    : tweens_(tweens), sounds_(sounds), view_([&pictures] { return std::make_unique<CardView>(pictures); }) {}

Card::~Card() {
    // Members are destroyed in reverse order, view_ before flip_, so the flip is disposed here
    // while the view still exists.
    if (flip_) {
        flip_->dispose();
    }
}

bool Card::isOpen() const {
    const auto* view = view_.peek();
    return view && view->isOpen();
}

const std::string& Card::animationState() const {
    static const std::string closed = CardAnimationState::CLOSED;
    const auto* view = view_.peek();
    return view ? view->animationState() : closed;
}

void Card::init(int value) {
    model_.init(value);
    view().init(value);
}

void Card::clear() {
    model_.clear();
    removeFromParent();
    auto& v = view();
    v.clear();
    // CardView::clear resets position, rotation, alpha and scale but leaves the pivot.
    v.setPivot(0, 0);
}

void Card::open(bool animate) {
    if (isOpen()) {
        return;
    }
    if (!flip_) {
        flip_ = std::make_unique<OpenCardBehaviour>(tweens_, sounds_);
    }
    flip_->setCard(this);
    flip_->open(animate);
}

}  // namespace qx::table::scene
