#pragma once

#include <span>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

// Deals board cards from the croupier into a row; each flips when it lands.
class DistributeFromCroupierToBoardBehaviour : public events::EventDispatcher {
public:
    static constexpr const char* ALL_CARDS_DISTRIBUTE_COMPLETE = "all_cards_distribute_complete";
    static constexpr const char* SOUND = "Sound_DealCardMove";

    DistributeFromCroupierToBoardBehaviour(qx::scene::Container& container, qx::scene::Point from,
                                           qx::scene::Point topLeft, double spacing, ISoundEffects* sounds,
                                           ITweenFactory& tweens, CardsFactory& factory);
    ~DistributeFromCroupierToBoardBehaviour() override;

    // The whole list of board values: only those beyond the cards held are dealt,
    // 0.1 s apart.
    void setCards(std::span<const int> values, bool animate);
    void clear();
    void destroy();
    bool isCardsDistributed() const { return completed_ == cards_.size(); }
    // The same list for the behaviour's life.
    VisualCards& cards() { return cards_; }
    std::size_t cardsCount() const { return cards_.size(); }

private:
    void take(int value, double delay, bool animate);
    void complete(IVisualCard& card, bool animate);

    qx::scene::Container& container_;
    qx::scene::Point from_, topLeft_;
    double spacing_;
    ISoundEffects* sounds_;
    ITweenFactory& tweens_;
    CardsFactory& factory_;
    VisualCards cards_;
    std::size_t completed_ = 0;
};

}  // namespace qx::table::scene
