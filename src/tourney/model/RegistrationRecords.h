#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "tourney/model/TourneyRecords.h"

// The wire records of a registration: the request's reply, the pushes while it stands
// and the validation of a held one.
namespace qx::tourney {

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

}  // namespace qx::tourney
