/*
 * Plays one card's opening as two chained tweens. The first squeezes the view, its completion runs
 * secondHalf, which puts the face on while the card is narrow and widens it again. Both handles
 * are kept for replay and are tied to the view they were made on. setCard must come before open,
 * which does nothing without a card.
 */
#include "table/scene/cards/OpenCardBehaviour.h"

#include "table/model/flow/Duration.h"
#include "table/scene/cards/CardAnimationState.h"
#include "table/scene/cards/IVisualCard.h"

namespace qx::table::scene {

void OpenCardBehaviour::setCard(IVisualCard* card) {
    card_ = card;
}

void OpenCardBehaviour::open(bool animate) {
    if (!card_ || !tweens_) {
        return;
    }
    // The card counts as open from the first moment, while its animation state still passes
    // through OPENING.
    card_->setIsOpen(true);
    if (!animate) {
        card_->setAnimationState(CardAnimationState::OPENED);
        card_->openState();
        return;
    }
    card_->setAnimationState(CardAnimationState::OPENING);
    auto& view = card_->view();
    // Two owners are the same when neither orders before the other, so the handles survive only
    // for the same, still living view.
    if (tweened_.expired() || tweened_.owner_before(view.lifetime()) ||
        view.lifetime().owner_before(tweened_)) {
        first_.reset();
        second_.reset();
        tweened_ = view.lifetime();
    }
    if (first_) {
        tweens_->replay(first_);
        return;
    }
    TweenVars vars;
    vars.scaleX = SQUEEZED_SCALE;
    vars.alpha = SQUEEZED_ALPHA;
    vars.delay = FIRST_HALF_DELAY;
    vars.onStart = [this] {
        if (sounds_) {
            sounds_->playSound(SOUND, 0, true);
        }
    };
    vars.onComplete = [this] { secondHalf(); };
    first_ = tweens_->tweenTo(view, Duration::OPEN_CARD * 0.5, vars);
}

void OpenCardBehaviour::secondHalf() {
    if (!card_ || !tweens_) {
        return;
    }
    card_->openState();
    if (second_) {
        tweens_->replay(second_);
        return;
    }
    TweenVars vars;
    vars.scaleX = 1;
    vars.alpha = 1;
    // Reads card_ when the tween ends, not when it was made, since replays reuse this callback.
    vars.onComplete = [this] {
        if (card_) {
            card_->setAnimationState(CardAnimationState::OPENED);
        }
    };
    second_ = tweens_->tweenTo(card_->view(), Duration::OPEN_CARD * 0.5, vars);
}

void OpenCardBehaviour::clear() {
    if (first_) {
        first_->kill();
    }
    if (second_) {
        second_->kill();
    }
    card_ = nullptr;
}

void OpenCardBehaviour::dispose() {
    clear();
    first_.reset();
    second_.reset();
    tweens_ = nullptr;
}

}  // namespace qx::table::scene
