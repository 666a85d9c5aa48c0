#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "miniGames/model/PlaySignals.h"
#include "server/records/Record.h"

namespace qx::miniGames {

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

// What the page hears of its play: the outcome, as the server sent it.
struct SlotGameLaunchData {
    std::vector<std::int32_t> combination;
    double winPrize = 0;
    std::int32_t currency = 0;
};

// {bet, currencyId, signals} of "on_launch_automate".
struct LaunchAutomateData {
    double bet = 0;
    std::int32_t currencyId = 0;
    std::shared_ptr<PlaySignals<SlotGameLaunchData>> signals;
};

}  // namespace qx::miniGames
