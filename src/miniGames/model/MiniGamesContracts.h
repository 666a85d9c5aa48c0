#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::miniGames {

// The reply of "getColorOfCard": the drawn card (suit x 13 + rank) and the prize.
struct GuessSuiteContract {
    std::optional<std::int32_t> card;
    double winPrize = 0;
    static constexpr auto fields() {
        using R = GuessSuiteContract;
        return std::tuple{server::records::field("card", &R::card),
                          server::records::field("winPrize", &R::winPrize)};
    }
};

// The reply of "getCombination": the symbol each reel stops on, left to right, and the prize.
struct SlotAutomateContract {
    double winPrize = 0;
    std::optional<std::vector<std::int32_t>> combination;
    static constexpr auto fields() {
        using R = SlotAutomateContract;
        return std::tuple{server::records::field("winPrize", &R::winPrize),
                          server::records::field("combination", &R::combination)};
    }
};

// What a page hears of its play: the outcome, as the server sent it.
struct CardsLaunchData {
    std::int32_t card = -1;
    double winPrize = 0;
    std::int32_t currency = 0;
};

struct SlotGameLaunchData {
    std::vector<std::int32_t> combination;
    double winPrize = 0;
    std::int32_t currency = 0;
};

struct WheelGameLaunchData {
    std::int32_t combination = 0;
    double winPrize = 0;
    std::int32_t currency = 0;
};

// One sector of the mini wheel: its multiplier.
struct MiniWheelBonus {
    std::int32_t winRate = 0;
};

// Why a play ended without an outcome.
enum class PlayFailure {
    Error,         // the server refused or the reply was unreadable
    NoConnection,  // not connected: failed at once
    TimeOut,       // no reply in time
    InvalidReply,  // a reply that cannot be shown
    Busy,          // a play of this game is still out: nothing was sent
};

const char* playFailureName(PlayFailure failure);

// The two ways a command answers its page; the page drops its connections when it ends,
// so that a late answer reaches nothing.
template <class Launch>
struct PlaySignals {
    sigc::signal<void(const Launch&)> resultSignal;
    sigc::signal<void(PlayFailure)> failSignal;
};

// {bet, currencyId, color, signals} of "on_guess_suite".
struct GuessSuiteData {
    std::int32_t bet = 0;
    std::int32_t currencyId = 0;
    std::int32_t color = 0;
    std::shared_ptr<PlaySignals<CardsLaunchData>> signals;
};

// {bet, currencyId, signals} of "on_launch_automate".
struct LaunchAutomateData {
    double bet = 0;
    std::int32_t currencyId = 0;
    std::shared_ptr<PlaySignals<SlotGameLaunchData>> signals;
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
