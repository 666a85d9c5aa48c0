/*
 * Deals one seat's closed cards, each call to take adding one to the fan. A card is borrowed from
 * the factory, tilted by its place in cards_, and either set down at once or flown in. Each
 * arrival is counted in complete, which reports once the expected number is reached; that number
 * should therefore be set before dealing. clear returns the cards and restarts the count.
 */
#include "table/scene/cards/DistributeFromPointToPlayerBehaviour.h"

#include <iterator>

#include "table/model/flow/Duration.h"
#include "table/scene/animation/TweenFactory.h"
#include "table/scene/common/SceneEvent.h"

namespace qx::table::scene {

DistributeFromPointToPlayerBehaviour::DistributeFromPointToPlayerBehaviour(
    qx::scene::Container& container, qx::scene::Point from, qx::scene::Point to, ISoundEffects* sounds,
    CardsFactory& factory, logging::LoggerPtr logger)
    : container_(container),
      from_(from),
      to_(to),
      sounds_(sounds),
      factory_(factory),
      log_(std::move(logger)) {}

DistributeFromPointToPlayerBehaviour::~DistributeFromPointToPlayerBehaviour() {
    clear();
}

ITweenFactory* DistributeFromPointToPlayerBehaviour::tweens() {
    if (!tweens_) {
        // A non-null maker is kept for good; after a null result the next call asks again.
        tweens_ = customTweens_ ? customTweens_() : TweenFactory::getInstance();
    }
    return tweens_;
}

void DistributeFromPointToPlayerBehaviour::take(int value, double delay, bool animate) {
    if (cards_.size() >= std::size(ROTATIONS)) {
        // The fan has four places; a fifth card would have nowhere to lie.
        log_->warn("A seat holds four closed cards; card {0} is not dealt", value);
        return;
    }
    // The count before push_back is the new card's place, so the first card gets -0.25 and the
    // second 0.
    const double r = ROTATIONS[cards_.size()];
    auto* card = factory_.createPlayerHandCard(value);
    card->addTo(container_);
    cards_.push_back(card);
    auto& view = card->view();
    view.setPivot(-view.cardWidth() / 2, view.cardHeight());
    // A missing maker is treated like an unanimated deal: the card still arrives and is counted,
    // and the event then reports false.
    auto* maker = animate ? tweens() : nullptr;
    if (!maker) {
        view.setPosition(to_.x, to_.y);
        view.setRotation(r);
        complete(false);
        return;
    }
    TweenVars start;
    start.x = from_.x;
    start.y = from_.y;
    // The first card turns from -10.25 to -0.25 and so ends at its resting tilt.
    start.rotation = r - TURNS_IN_FLIGHT;
    start.alpha = 0;
    TweenVars end;
    end.x = to_.x;
    end.y = to_.y;
    end.rotation = r;
    end.alpha = 1;
    end.delay = delay;
    end.onStart = [this] {
        if (sounds_) {
            sounds_->playSound(SOUND, 0, true);
        }
    };
    end.onComplete = [this] { complete(true); };
    maker->fromTo(view, Duration::CARD_FLY_FROM_CROUPIER, start, end);
    if (sounds_) {
        sounds_->playSound(SOUND, 0, true);
    }
}

void DistributeFromPointToPlayerBehaviour::complete(bool animate) {
    ++completed_;
    // Tested for equality, so with the default of 2 the second arrival sends the event and a third
    // sends none.
    if (completed_ == maxCount_) {
        DistributeCompleteEvent event(ALL_CARDS_DISTRIBUTE_COMPLETE, {animate});
        dispatchEvent(event);
    }
}

// Only fades the cards: they stay in cards_ and on loan until clear. Without a tween maker they
// remain as they are.
void DistributeFromPointToPlayerBehaviour::hideCard() {
    auto* maker = tweens();
    if (!maker) {
        return;
    }
    for (auto* card : cards_) {
        TweenVars vars;
        vars.alpha = 0;
        maker->tweenTo(card->view(), HIDE_DURATION, vars);
    }
}

void DistributeFromPointToPlayerBehaviour::clear() {
    // Needed for the next deal: a count left at 2 would go to 3 and miss the maximum.
    completed_ = 0;
    factory_.releaseVisualCards(cards_);
}

}  // namespace qx::table::scene
