#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::table {

namespace records = server::records;

// One pot of a hand, or the refund of a round.
struct PotContract {
    double id = std::numeric_limits<double>::quiet_NaN();      // unique within the hand
    double gameId = std::numeric_limits<double>::quiet_NaN();  // the hand it belongs to
    double amount = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> playerIndexes;  // comma-separated seats; absent is not empty
    bool isActive = false;
    int currentPlace = 0;  // award group

    static constexpr auto fields() {
        using R = PotContract;
        return std::tuple{records::field("id", &R::id),
                          records::field("gameId", &R::gameId),
                          records::field("amount", &R::amount),
                          records::field("playerIndexes", &R::playerIndexes),
                          records::field("isActive", &R::isActive),
                          records::field("currentPlace", &R::currentPlace)};
    }
};

}  // namespace qx::table
