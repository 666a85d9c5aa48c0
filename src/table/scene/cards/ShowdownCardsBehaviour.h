#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/IVisualCard.h"

namespace qx::table::scene {

// At a showdown the cards of the winning hand rise and fall back; the combination
// glows, the rest is shaded; 2 s later the marks are gone.
class ShowdownCardsBehaviour {
public:
    static constexpr double LIFT_PART = 1.0 / 3;

    // fixedY: the row's y that every card takes first, or NaN for none.
    ShowdownCardsBehaviour(ITweenFactory& tweens, double fixedY) : tweens_(tweens), fixedY_(fixedY) {}
    ~ShowdownCardsBehaviour() { destroy(); }

    // The caller's own list, read at each show.
    void setCards(const VisualCards* cards) { cards_ = cards; }
    void show(std::span<const int> rewardValues, std::span<const int> comboValues);
    // The glows off; the list is forgotten, not emptied (it is its owner's).
    void clear();
    // clear, and the pending removal of the marks is cancelled.
    void destroy();

private:
    void lift(IVisualCard& card);
    void clearMarks();

    ITweenFactory& tweens_;
    double fixedY_;
    const VisualCards* cards_ = nullptr;
};

}  // namespace qx::table::scene
