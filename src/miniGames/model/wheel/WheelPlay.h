#pragma once

#include <cstdint>

#include "miniGames/model/PlaySignals.h"

namespace qx::miniGames {

// What the page hears of its spin: the outcome, as the server sent it.
struct WheelGameLaunchData {
    std::int32_t combination = 0;
    double winPrize = 0;
    std::int32_t currency = 0;
};

// One sector of the mini wheel: its multiplier.
struct MiniWheelBonus {
    std::int32_t winRate = 0;
};

// {bet, currencyId, spinId} of "on_mini_wheel_spin"; the spin id lets a page hear its own spin only.
struct MiniWheelSpinData {
    std::int32_t bet = 0;
    std::int32_t currencyId = 0;
    std::uint64_t spinId = 0;
};

// {combination, winPrize} of "on_mini_wheel_spin_result", with the spin it answers.
struct MiniWheelSpinResultData {
    std::int32_t combination = 0;
    double winPrize = 0;
    std::uint64_t spinId = 0;
};

// The data of "on_mini_wheel_spin_error".
struct MiniWheelSpinErrorData {
    PlayFailure failure = PlayFailure::Error;
    std::uint64_t spinId = 0;
};

}  // namespace qx::miniGames
