#pragma once

#include <optional>
#include <string>

namespace qx::table {

// The tourney pushes the table game model receives.
struct TourneyPlayersCountContract {
    int playersCount = 0;
};

struct FinishTourneyContract {
    std::optional<std::string> guid;
    std::optional<std::string> gameType;
    int tourneyPosition = 0;
    double tourneyPrize = 0;
};

struct KnockoutUserContract {
    std::optional<std::string> nickNameWinner;
    std::optional<std::string> guidLoser;
    double knockoutBonus = 0;
    std::optional<std::string> nickName;  // the knocked-out player
};

struct TourneyStatusContract {
    double tableId = 0;
    std::optional<std::string> tourneyStatus;
};

}  // namespace qx::table
