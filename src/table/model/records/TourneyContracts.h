/*
 * Declares small records for tourney news: the player count, a finish, a knock-out and a status
 * change. Each is plain data with a fields() tuple that ties JSON keys to members, and nothing
 * here checks how the values relate.
 */
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::table {

namespace records = server::records;

// The tourney pushes the table game model receives. An absent real is NaN.
struct TourneyPlayersCountContract {
    int playersCount = 0;

    static constexpr auto fields() {
        return std::tuple{records::field("playersCount", &TourneyPlayersCountContract::playersCount)};
    }
};

struct FinishTourneyContract {
    std::optional<std::string> guid;
    std::optional<std::string> gameType;  // not read by the client
    int tourneyPosition = 0;
    // Check with std::isnan before adding or showing the prize; a real 0 is a prize of nothing,
    // not a missing one.
    double tourneyPrize = std::numeric_limits<double>::quiet_NaN();

    static constexpr auto fields() {
        using R = FinishTourneyContract;
        return std::tuple{records::field("guid", &R::guid), records::field("gameType", &R::gameType),
                          records::field("tourneyPosition", &R::tourneyPosition),
                          records::field("tourneyPrize", &R::tourneyPrize)};
    }
};

struct KnockoutUserContract {
    // The winner is given by nickname alone, while the loser has both a guid and a nickname.
    std::optional<std::string> nickNameWinner;
    std::optional<std::string> guidLoser;
    double knockoutBonus = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> nickName;  // the knocked-out player

    static constexpr auto fields() {
        using R = KnockoutUserContract;
        return std::tuple{
            records::field("nickNameWinner", &R::nickNameWinner), records::field("guidLoser", &R::guidLoser),
            records::field("knockoutBonus", &R::knockoutBonus), records::field("nickName", &R::nickName)};
    }
};

struct TourneyStatusContract {
    // A double holds whole numbers exactly up to 2^53. The initial NaN compares equal to no table
    // id, so a status without an id matches no table.
    double tableId = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> tourneyStatus;

    static constexpr auto fields() {
        using R = TourneyStatusContract;
        return std::tuple{records::field("tableId", &R::tableId),
                          records::field("tourneyStatus", &R::tourneyStatus)};
    }
};

}  // namespace qx::table
