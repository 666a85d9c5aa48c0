#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "table/model/records/PotContract.h"

namespace qx::table {

// One hand of one table, sent whole each time.
struct GameContract {
    int id = 0;
    int gameTableId = 0;                  // not read by the client
    std::optional<std::string> gameType;  // not read by the client
    std::optional<std::string> cards;     // board values, comma-separated
    int activeIndex = 0;
    std::optional<std::string> currentRound;
    double biggestBet;
    double lastRaise;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int dealerIndex = 0;
    std::optional<std::vector<PotContract>> pots;  // absent is no pots
    std::optional<PotContract> refund;
    bool roundStart = false;
    bool roundEnd = false;

    GameContract();
    static GameContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

// The hand push and the answer of "getCurrentGame".
struct GameContractWrapper {
    std::optional<GameContract> game;

    static GameContractWrapper fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
};

// The answer of "getGamePots".
struct PotsContractWrapper {
    std::optional<std::vector<PotContract>> tablePots;

    static PotsContractWrapper fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
};

// A list of pot records; an element that is not an object is logged and skipped.
std::optional<std::vector<PotContract>> readPotList(const nlohmann::json* array, logging::ILogger* log);

}  // namespace qx::table
