/*
 * Marks the cards of a showdown by value: reward cards are lifted and dropped back, combination
 * cards glow, and the others are shaded. One delayed call then takes the marks off. The list is
 * borrowed through a pointer, so it must stay alive until clear or destroy forgets it.
 */
#include "table/scene/cards/ShowdownCardsBehaviour.h"

#include <algorithm>

#include "table/model/flow/Duration.h"

namespace qx::table::scene {
namespace {
// The card's value is cut to a whole number before comparing, so 12.0 matches 12.
bool among(std::span<const int> values, double value) {
    return std::find(values.begin(), values.end(), static_cast<int>(value)) != values.end();
}
}  // namespace

void ShowdownCardsBehaviour::show(std::span<const int> rewardValues, std::span<const int> comboValues) {
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        if (!std::isnan(fixedY_)) {
            card->view().setY(fixedY_);
        }
        if (among(rewardValues, card->value())) {
            lift(*card);
        }
        // Shading depends on the combination alone: a reward card outside it is lifted and shaded
        // too.
        if (among(comboValues, card->value())) {
            card->showWinCombo();
        } else {
            card->showAsRewardNoCombo();
        }
    }
    // The last argument is the key by which destroy cancels this call, so it cannot reach a dead
    // object.
    tweens_.delayedCall(
        Duration::REWARD_CARD_UP + Duration::REWARD_CARD_DOWN, [this] { clearMarks(); }, this);
}

void ShowdownCardsBehaviour::lift(IVisualCard& card) {
    auto& view = card.view();
    // Kept so the fall ends exactly where the card began: at y 10 with height 60 it rises to -10,
    // then returns to 10.
    const double restY = view.y();
    TweenVars up;
    up.y = restY - view.cardHeight() * LIFT_PART;
    up.onComplete = [this, &view, restY] {
        TweenVars down;
        down.y = restY;
        tweens_.tweenTo(view, Duration::REWARD_CARD_DOWN, down);
    };
    tweens_.tweenTo(view, Duration::REWARD_CARD_UP, up);
}

void ShowdownCardsBehaviour::clearMarks() {
    // clear may have dropped the list while the delayed call was pending.
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        card->clearAfterShowdown();
        card->hideWinCombo();
    }
}

void ShowdownCardsBehaviour::clear() {
    if (cards_) {
        for (auto* card : *cards_) {
            card->hideWinCombo();
        }
    }
    cards_ = nullptr;
}

void ShowdownCardsBehaviour::destroy() {
    clear();
    tweens_.killDelayedCall(this);
}

}  // namespace qx::table::scene
