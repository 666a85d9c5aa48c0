#pragma once

#include <functional>

#include "platform/scene/Container.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/chips/ChipsFactory.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/ISoundEffects.h"

namespace qx::table::scene {

// What the three flights of a seat share: the flying-chips layer, the seat's stack
// and the two ends.
struct SeatChipFlights {
    qx::scene::Container& layer;
    StackOfChips& stack;
    qx::scene::Point from, to;
    ChipsFactory& factory;
    ITweenFactory& tweens;
    ISoundEffects* sounds;

    void play(const char* sound) const {
        if (sounds) {
            sounds->playSound(sound, 0, true);
        }
    }
    qx::scene::Point stackChipPoint(qx::scene::Point at) const {
        return {at.x + stack.chipX(), at.y + stack.chipY()};
    }
};

// The player's bet of the round flying from the seat into the stack.
class BetBehaviour {
public:
    static constexpr const char* SOUND = "Sound_ChipsPut";
    explicit BetBehaviour(SeatChipFlights flights) : f_(flights) {}
    void bet(double amount, bool animate);
    void clear();

private:
    SeatChipFlights f_;
    Chip* last_ = nullptr;
};

// The stack's chip flying to the croupier as the bets are collected.
class CollectBehaviour {
public:
    static constexpr const char* SOUND = "Sound_ChipsMoving";
    explicit CollectBehaviour(SeatChipFlights flights) : f_(flights) {}
    // Needs a chip in the stack (callers ask hasChips first).
    void collect(std::function<void()> callback = {});

private:
    SeatChipFlights f_;
    std::function<void()> callback_;
};

// A tip flying from the seat to the croupier; several may fly at once.
class TipsBehaviour {
public:
    static constexpr const char* SOUND = "Sound_ChipsPut";
    explicit TipsBehaviour(SeatChipFlights flights) : f_(flights) {}
    void tips(double amount);

private:
    SeatChipFlights f_;
};

}  // namespace qx::table::scene
