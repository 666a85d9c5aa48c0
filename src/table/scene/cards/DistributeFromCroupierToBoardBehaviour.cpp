/*
 * Keeps a row of board cards in step with a growing list of values. setCards passes each new value
 * to take, which borrows a card from the factory and places it at once or flies it in. Both ways
 * end in complete, which opens the card and compares the landed count with the cards held.
 */
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"

#include "table/model/flow/Duration.h"
#include "table/scene/cards/CardAnimationState.h"
#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

DistributeFromCroupierToBoardBehaviour::DistributeFromCroupierToBoardBehaviour(
    qx::scene::Container& container, qx::scene::Point from, qx::scene::Point topLeft, double spacing,
    ISoundEffects* sounds, ITweenFactory& tweens, CardsFactory& factory)
    : container_(container),
      from_(from),
      topLeft_(topLeft),
      spacing_(spacing),
      sounds_(sounds),
      tweens_(tweens),
      factory_(factory) {}

DistributeFromCroupierToBoardBehaviour::~DistributeFromCroupierToBoardBehaviour() {
    // Hands the borrowed cards back, so the factory must outlive this object.
    clear();
}

void DistributeFromCroupierToBoardBehaviour::setCards(std::span<const int> values, bool animate) {
    // With three cards held and five values given, p runs over 3 and 4 with delays 0 and 0.1 s.
    // Values at places already held are not compared, and a shorter list changes nothing.
    for (std::size_t p = cards_.size(), k = 0; p < values.size(); ++p, ++k) {
        take(values[p], static_cast<double>(k) / 10, animate);
    }
}

void DistributeFromCroupierToBoardBehaviour::take(int value, double delay, bool animate) {
    auto* card = factory_.createBoardCard(value);
    card->hide();
    // Uses the count before push_back as the card's index: with left edge 100, width 40 and
    // spacing 1.1, the third card goes to 100 + 2 * 40 * 1.1 = 188.
    const double x = topLeft_.x + static_cast<double>(cards_.size()) * card->view().cardWidth() * spacing_;
    card->addTo(container_);
    // Added before complete can run, which relies on the card being counted.
    cards_.push_back(card);
    if (!animate) {
        card->view().setPosition(x, topLeft_.y);
        complete(*card, false);
        return;
    }
    card->setAnimationState(CardAnimationState::TAKING);
    TweenVars start;
    start.x = from_.x;
    start.y = from_.y;
    start.alpha = 0;
    TweenVars end;
    end.x = x;
    end.y = topLeft_.y;
    end.alpha = 1;
    end.delay = delay;
    end.onStart = [this] {
        if (sounds_) {
            sounds_->playSound(SOUND, 0, true);
        }
    };
    end.onComplete = [this, card] { complete(*card, true); };
    tweens_.fromTo(card->view(), Duration::CARD_FLY_FROM_CROUPIER, start, end);
}

void DistributeFromCroupierToBoardBehaviour::complete(IVisualCard& card, bool animate) {
    ++completed_;
    card.open(animate);
    if (completed_ == cards_.size()) {
        dispatchPlain(*this, ALL_CARDS_DISTRIBUTE_COMPLETE);
    }
}

void DistributeFromCroupierToBoardBehaviour::clear() {
    factory_.releaseVisualCards(cards_);
    // Reset together with the emptied list, so the next deal counts from zero.
    completed_ = 0;
}

void DistributeFromCroupierToBoardBehaviour::destroy() {
    clear();
    removeAllListeners();
}

}  // namespace qx::table::scene
