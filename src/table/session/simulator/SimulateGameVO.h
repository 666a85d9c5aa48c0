#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qx::device {
class IStorage;
}

namespace qx::table {

// The simulator form's record, stored as JSON under "simulateGameVO".
struct SimulateGameVO {
    static constexpr const char* STORE_KEY = "simulateGameVO";

    std::string pokerType = "HOLDEM";
    int placeType = 9;
    bool isVideo = false;
    bool isVIP = false;
    std::string tableName = "TableName";
    double betAmount = 100;
    double potAmount = 100;
    bool showPocketCards = false;

    nlohmann::json toJson() const;
};

// The form's values as its controls hold them.
struct TestGameForm {
    std::string pokerType = "HOLDEM";  // HOLDEM or OMAHA
    int placeType = 9;                 // 2, 5 or 9
    bool isVideo = false;
    bool isVIP = false;
    bool showPocketCards = false;
    std::string tableName = "TableName";
    std::string betAmount = "100";
    std::string potAmount = "100";

    // Puts a stored record into the form in the field order; a poker type of no member
    // ends the restoring, and what was set before it stays.
    void restore(const nlohmann::json& stored);
    // An empty amount gives 0: a bet is never less than 0.
    SimulateGameVO toRecord() const;
};

// The form kept across runs (safe mode: a store error is swallowed).
void storeSimulateGame(device::IStorage& storage, const SimulateGameVO& record);
TestGameForm restoreSimulateGame(device::IStorage& storage);

}  // namespace qx::table
