#pragma once

#include <functional>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

// Deals a seat's closed cards from the croupier; they lie fanned about their
// bottom-left corners at the seat's point.
class DistributeFromPointToPlayerBehaviour : public events::EventDispatcher {
public:
    static constexpr const char* ALL_CARDS_DISTRIBUTE_COMPLETE = "all_cards_distribute_complete";
    static constexpr const char* SOUND = "Sound_DealCardMove";
    static constexpr double TURNS_IN_FLIGHT = 10;
    static constexpr double HIDE_DURATION = 0.5;
    // Resting tilt of the first to the fourth card.
    static constexpr double ROTATIONS[] = {-0.25, 0, 0.25, 0.5};

    DistributeFromPointToPlayerBehaviour(qx::scene::Container& container, qx::scene::Point from,
                                         qx::scene::Point to, ISoundEffects* sounds, CardsFactory& factory,
                                         logging::LoggerPtr logger);
    ~DistributeFromPointToPlayerBehaviour() override;

    void take(int value, double delay, bool animate);
    void hideCard();
    void clear();
    void setHandCardsMaxCount(std::size_t count) { maxCount_ = count; }
    // Used instead of the shared tween maker when set before the first animated deal.
    void setCustomTweenFactory(std::function<ITweenFactory*()> make) { customTweens_ = std::move(make); }
    bool isCardsDistributed() const { return completed_ == maxCount_; }
    VisualCards& cards() { return cards_; }
    std::size_t cardsCount() const { return cards_.size(); }

private:
    ITweenFactory* tweens();
    void complete(bool animate);

    qx::scene::Container& container_;
    qx::scene::Point from_, to_;
    ISoundEffects* sounds_;
    CardsFactory& factory_;
    logging::LoggerPtr log_;
    std::function<ITweenFactory*()> customTweens_;
    ITweenFactory* tweens_ = nullptr;
    VisualCards cards_;
    std::size_t maxCount_ = 2;
    std::size_t completed_ = 0;
};

}  // namespace qx::table::scene
