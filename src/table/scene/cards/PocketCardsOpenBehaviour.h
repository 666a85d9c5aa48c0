#pragma once

#include <span>

#include "platform/scene/Container.h"
#include "table/scene/cards/CardsFactory.h"

namespace qx::table::scene {

// Shows a seat's cards face up in an overlapping row of their own.
class PocketCardsOpenBehaviour {
public:
    static constexpr double CARDS_SHIFT_RATIO = 2.3;

    PocketCardsOpenBehaviour(qx::scene::Container& container, CardsFactory& factory)
        : container_(container), factory_(factory) {}
    ~PocketCardsOpenBehaviour() { clear(); }

    // The previous row goes first; no values fail (the factory's error) after that.
    void open(std::span<const int> values, bool animate);
    void fold();
    void clear();
    VisualCards& cards() { return cards_; }

private:
    qx::scene::Container& container_;
    CardsFactory& factory_;
    VisualCards cards_;
};

}  // namespace qx::table::scene
