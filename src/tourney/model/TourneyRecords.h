#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "table/model/records/TourneyContracts.h"

// The wire records of the sit-and-go feature. An absent real stays NaN, an absent int
// 0, an absent text none, unless a record says otherwise.
namespace qx::tourney {

namespace records = server::records;

using table::FinishTourneyContract;
using table::KnockoutUserContract;
using table::TourneyPlayersCountContract;
using table::TourneyStatusContract;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reply of "registerSitNGo".
struct RegisterTourneyContract {
    std::optional<std::string> status;

    static constexpr auto fields() {
        return std::tuple{records::field("status", &RegisterTourneyContract::status)};
    }
};

// Poker-user push 34. Play has begun only at a table id above 0; a record without the
// key counts as not begun (the server always names the table once play begins).
struct SnGRegistrationUpdateStatusContract {
    std::int32_t tableId = -1;
    double createDate = kNaN;

    static constexpr auto fields() {
        using R = SnGRegistrationUpdateStatusContract;
        return std::tuple{records::field("tableId", &R::tableId).mayBeAbsent(),
                          records::field("createDate", &R::createDate).mayBeAbsent()};
    }
};

// Poker-user push 35.
struct SnGRegistrationUpdateUsersContract {
    std::int32_t tableId = 0;
    std::int32_t playersCount = 0;

    static constexpr auto fields() {
        using R = SnGRegistrationUpdateUsersContract;
        return std::tuple{records::field("tableId", &R::tableId).mayBeAbsent(),
                          records::field("playersCount", &R::playersCount)};
    }
};

// Reply of "validateRegistrationSitNGo"; guid only while a registration is held.
struct TourneyValidateContract {
    std::optional<std::string> guid;
    std::int32_t gameTableId = 0;
    double createDate = kNaN;
    std::optional<std::string> status;

    static constexpr auto fields() {
        using R = TourneyValidateContract;
        return std::tuple{
            records::field("guid", &R::guid), records::field("gameTableId", &R::gameTableId).mayBeAbsent(),
            records::field("createDate", &R::createDate).mayBeAbsent(), records::field("status", &R::status)};
    }
};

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

// Game push 6: a sit-and-go announced at the table.
struct TourneyNotificationContract {
    double tableId = kNaN;
    std::optional<std::string> gameType;
    std::optional<std::string> tableName;
    double minDeposit = kNaN;
    std::optional<std::string> prizes;
    std::optional<std::string> sngType;
    std::int32_t placesCount = 0;
    bool isVideo = false;
    std::int32_t usersCount = 0;

    static constexpr auto fields() {
        using R = TourneyNotificationContract;
        return std::tuple{records::field("tableId", &R::tableId),
                          records::field("gameType", &R::gameType),
                          records::field("tableName", &R::tableName),
                          records::field("minDeposit", &R::minDeposit).mayBeAbsent(),
                          records::field("prizes", &R::prizes),
                          records::field("sngType", &R::sngType),
                          records::field("placesCount", &R::placesCount).mayBeAbsent(),
                          records::field("isVideo", &R::isVideo).mayBeAbsent(),
                          records::field("usersCount", &R::usersCount).mayBeAbsent()};
    }
};

}  // namespace qx::tourney
