/*
 * Converts the simulator settings between the typed record, its stored JSON and the form, which
 * holds amounts as text. Storing goes from record to JSON, restoring from JSON to form, and
 * toRecord closes the circle by parsing the amounts back into numbers.
 */
#include "table/session/simulator/SimulateGameVO.h"

#include <cmath>
#include <cstdlib>

#include "device/IStorage.h"

namespace qx::table {
namespace {

// JSON has no NaN or infinity, so these are written as null, which amountText later reads as "0".
nlohmann::json amount(double value) {
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

// Whole numbers lose their fraction, so 100.0 becomes "100" while 2.5 stays "2.5". A value that is
// neither null nor a number gives "0".
std::string amountText(const nlohmann::json& value) {
    if (value.is_null()) {
        return "0";
    }
    const double number = value.is_number() ? value.get<double>() : 0;
    nlohmann::json text = number;
    return std::floor(number) == number ? std::to_string(static_cast<long long>(number)) : text.dump();
}

// Parsing stops at the first character that does not fit: "12abc" gives 12 and "abc" gives 0.
double readAmount(const std::string& text) {
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

}  // namespace

nlohmann::json SimulateGameVO::toJson() const {
    return {{"pokerType", pokerType},
            {"placeType", placeType},
            {"isVideo", isVideo},
            {"isVIP", isVIP},
            {"tableName", tableName},
            {"betAmount", amount(betAmount)},
            {"potAmount", amount(potAmount)},
            {"showPocketCards", showPocketCards}};
}

void TestGameForm::restore(const nlohmann::json& stored) {
    if (!stored.is_object()) {
        return;
    }
    try {
        const std::string type = stored.at("pokerType").get<std::string>();
        if (type != "HOLDEM" && type != "OMAHA" && type != "ANY") {
            return;
        }
        // ANY is accepted but has no choice of its own in the form, so it becomes OMAHA.
        pokerType = type == "HOLDEM" ? "HOLDEM" : "OMAHA";
        const int places = stored.at("placeType").get<int>();
        // Any other seat count falls back to 9, so a stored 6 gives 9.
        placeType = places == 2 ? 2 : places == 5 ? 5 : 9;
        isVideo = stored.at("isVideo").get<bool>();
        isVIP = stored.at("isVIP").get<bool>();
        tableName = stored.at("tableName").get<std::string>();
        // A missing amount gives "1", not the form's default of "100", and does not end the
        // restoring. The fields read with at() differ: a missing isVIP throws, leaving it and all
        // later fields as they were.
        betAmount = stored.contains("betAmount") ? amountText(stored["betAmount"]) : "1";
        potAmount = stored.contains("potAmount") ? amountText(stored["potAmount"]) : "1";
        showPocketCards = stored.at("showPocketCards").get<bool>();
    } catch (const nlohmann::json::exception&) {
        // The fields set so far keep their stored values.
    }
}

SimulateGameVO TestGameForm::toRecord() const {
    return {
        pokerType,      placeType, isVideo, isVIP, tableName, readAmount(betAmount), readAmount(potAmount),
        showPocketCards};
}

void storeSimulateGame(device::IStorage& storage, const SimulateGameVO& record) {
    storage.setValue(SimulateGameVO::STORE_KEY, record.toJson());
}

TestGameForm restoreSimulateGame(device::IStorage& storage) {
    TestGameForm form;
    form.restore(storage.getValue(SimulateGameVO::STORE_KEY));
    return form;
}

}  // namespace qx::table
