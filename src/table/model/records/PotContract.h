#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"

namespace qx::table {

// One pot of a hand, or the refund of a round.
struct PotContract {
    double id;      // unique within the hand
    double gameId;  // the hand it belongs to
    double amount;
    std::optional<std::string> playerIndexes;  // comma-separated seats; absent is not empty
    bool isActive = false;
    int currentPlace = 0;  // award group

    PotContract();

    static PotContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

void to_json(nlohmann::json& json, const PotContract& pot);

}  // namespace qx::table
