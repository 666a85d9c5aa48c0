/*
 * Describes one pushed sit-and-go announcement as plain data, with a table that ties each wire key
 * to its member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "tourney/model/TourneyRecords.h"

namespace qx::tourney {

// Game push 6: a sit-and-go announced at the table.
struct TourneyNotificationContract {
    // NaN equals nothing, itself included, so test for a missing value with std::isnan and not
    // with ==.
    double tableId = kNaN;
    std::optional<std::string> gameType;
    std::optional<std::string> tableName;
    double minDeposit = kNaN;
    std::optional<std::string> prizes;
    std::optional<std::string> sngType;
    // A 0 can mean that the server sent 0 or left the key out; the record does not keep the
    // difference.
    std::int32_t placesCount = 0;
    bool isVideo = false;
    std::int32_t usersCount = 0;

    static constexpr auto fields() {
        using R = TourneyNotificationContract;
        // tableId is the one number not marked mayBeAbsent.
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
