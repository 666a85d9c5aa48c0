#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tourney/model/TourneyRecords.h"

// The wire records of a tourney table: its start, players and blinds.
namespace qx::tourney {

// Reply of "getTimeStartTourney": ISO 8601 in UTC.
struct TourneyStartDateContract {
    std::optional<std::string> startDate;

    static constexpr auto fields() {
        return std::tuple{records::field("startDate", &TourneyStartDateContract::startDate)};
    }
};

struct TourneyPlayerPrize {
    std::optional<std::string> guid;
    std::optional<std::string> nickName;
    double tourneyBalance = kNaN;
    std::int32_t tourneyPlace = 0;

    static constexpr auto fields() {
        using R = TourneyPlayerPrize;
        return std::tuple{records::field("guid", &R::guid), records::field("nickName", &R::nickName),
                          records::field("tourneyBalance", &R::tourneyBalance).mayBeAbsent(),
                          records::field("tourneyPlace", &R::tourneyPlace).mayBeAbsent()};
    }
};

// Reply of "getTourneyPlayers".
struct PlayersTourneyContract {
    std::optional<std::vector<TourneyPlayerPrize>> players;

    static constexpr auto fields() {
        return std::tuple{records::field("players", &PlayersTourneyContract::players)};
    }
};

// Reply of "getTourneyBlindes": the current small blind.
struct TourneyBlindsContract {
    double minBlind = kNaN;

    static constexpr auto fields() {
        return std::tuple{records::field("smallBlinde", &TourneyBlindsContract::minBlind).mayBeAbsent()};
    }
};

}  // namespace qx::tourney
