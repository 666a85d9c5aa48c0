/*
 * Starts one staggered tween per card towards the shared point and counts the landings down to a
 * single completion event. The fold and the refund differ in duration, rotation and the look they
 * give the cards beforehand.
 */
#include "table/scene/cards/CardsToPointBehaviour.h"

#include "table/model/flow/Duration.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

void CardsToPointBehaviour::fly(const VisualCards& cards, double duration, double rotation) {
    // Set before any tween starts, as each completion lowers it.
    left_ = cards.size();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        TweenVars vars;
        vars.x = to_.x;
        vars.y = to_.y;
        vars.alpha = 0;
        vars.rotation = rotation;
        // Five cards start at 0, 0.2, 0.4, 0.6 and 0.8 s, so the last lands 0.8 s after the first.
        vars.delay = static_cast<double>(i) * SPACING;
        vars.ease = motion::Ease::BackInOut;
        vars.onStart = [this] {
            if (sounds_) {
                sounds_->playSound(SOUND, 0, true);
            }
        };
        vars.onComplete = [this] {
            // The first test keeps the unsigned count from wrapping below zero.
            if (left_ > 0 && --left_ == 0) {
                dispatchPlain(*this, event_);
            }
        };
        tweens_.tweenTo(cards[i]->view(), duration, vars);
    }
}

void FoldToPointBehaviour::fold(const VisualCards& cards) {
    constexpr double ROTATION = 5;
    fly(cards, Duration::CARD_FLY_FROM_PLAYER_TO_CROUPIER, ROTATION);
}

void RefundCardsToDeckBehavior::refund(const VisualCards& cards) {
    constexpr double ROTATION = 1;
    for (auto* card : cards) {
        // The tween starts from the current alpha, so these cards fade from 0.5 to 0.
        card->view().setAlpha(START_ALPHA);
        card->view().setCardWidth(metrics_.handCardWidth());
        card->view().setCardHeight(metrics_.handCardHeight());
    }
    fly(cards, Duration::CARD_FLY_FROM_PLAYER_TO_DECK, ROTATION);
}

}  // namespace qx::table::scene
