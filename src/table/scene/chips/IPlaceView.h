#pragma once

#include <span>

#include "platform/scene/Geometry.h"

namespace qx::table::scene {

class StackOfChips;

// A seat as the award animation uses it.
class IPlaceView {
public:
    virtual ~IPlaceView() = default;
    // Where chips fly to, in the flying-chips layer's space.
    virtual qx::scene::Point seatPoint() const = 0;
    // Dimmed while the winners show their hands.
    virtual void setLossState(bool loss) = 0;
    virtual void showdown(std::span<const int> handCards, std::span<const int> comboCards) = 0;
};

// The board as the award animation uses it.
class IBoardShowdownView {
public:
    virtual ~IBoardShowdownView() = default;
    virtual void showdown(std::span<const int> handCards, std::span<const int> comboCards) = 0;
};

// The pot plate as the award and refund animations use it.
class IBankView {
public:
    virtual ~IBankView() = default;
    // Takes the pot of that number off the plate.
    virtual void takeChips(int number) = 0;
    // The plate's chip stack (where refunds start), or none.
    virtual StackOfChips* getChips() = 0;
};

}  // namespace qx::table::scene
