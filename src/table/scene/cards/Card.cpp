#include "table/scene/cards/Card.h"

#include "table/scene/cards/CardAnimationState.h"

namespace qx::table::scene {

Card::Card(ICardBatchProvider& pictures, ITweenFactory& tweens, ISoundEffects* sounds)
    : pictures_(pictures), tweens_(tweens), sounds_(sounds) {
    view();
}

Card::~Card() {
    if (flip_) {
        flip_->dispose();
    }
    // A view still in some container goes with it; only the own one is left here.
    if (!own_ && !viewAlive_.expired() && view_->parent()) {
        removeFromParent();
    }
}

CardView& Card::view() {
    // A holder that destroyed its container with the card in it took the view along:
    // the card gets a fresh one rather than a dangling one.
    if (!view_ || viewAlive_.expired()) {
        own_ = std::make_unique<CardView>(pictures_);
        view_ = own_.get();
        viewAlive_ = view_->lifetime();
    }
    return *view_;
}

bool Card::isOpen() const {
    return !viewAlive_.expired() && view_->isOpen();
}

const std::string& Card::animationState() const {
    static const std::string closed = CardAnimationState::CLOSED;
    return viewAlive_.expired() ? closed : view_->animationState();
}

void Card::addTo(qx::scene::Container& parent, std::optional<std::size_t> index) {
    auto& v = view();
    if (v.parent() == &parent) {
        if (index) {
            parent.setChildIndex(v, *index);
        }
        return;
    }
    removeFromParent();
    if (index) {
        parent.addChildAt(std::move(own_), std::min(*index, parent.numChildren()));
    } else {
        parent.addChild(std::move(own_));
    }
}

void Card::removeFromParent() {
    auto& v = view();
    if (auto* parent = v.parent()) {
        auto node = parent->removeChild(v);
        own_.reset(static_cast<CardView*>(node.release()));
    }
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
