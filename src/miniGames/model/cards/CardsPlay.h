#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "miniGames/model/PlaySignals.h"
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

// What the page hears of its play: the outcome, as the server sent it.
struct CardsLaunchData {
    std::int32_t card = -1;
    double winPrize = 0;
    std::int32_t currency = 0;
};

// {bet, currencyId, color, signals} of "on_guess_suite".
struct GuessSuiteData {
    std::int32_t bet = 0;
    std::int32_t currencyId = 0;
    std::int32_t color = 0;
    std::shared_ptr<PlaySignals<CardsLaunchData>> signals;
};

}  // namespace qx::miniGames
