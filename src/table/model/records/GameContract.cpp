/*
 * Builds a hand record and its two wrappers from JSON and writes a hand back as text. Each
 * fromJson sets up a RecordReader with the caller's logger and looks keys up one by one, while
 * nested pots go on to PotContract::fromJson. A missing or mistyped key leaves the field at a
 * default, so one bad value does not cost the rest of the record.
 */
#include "table/model/records/GameContract.h"

#include <nlohmann/json.hpp>

#include "table/model/records/RecordReader.h"

namespace qx::table {

// A null array gives nullopt and an empty one an empty vector, so callers can tell the two apart.
// Elements that are not objects are skipped, so positions may shift: an object, a 5 and an object
// give two pots.
std::optional<std::vector<PotContract>> readPotList(const nlohmann::json* array, logging::ILogger* log) {
    if (array == nullptr) {
        return std::nullopt;
    }
    std::vector<PotContract> pots;
    pots.reserve(array->size());
    for (const auto& element : *array) {
        if (!element.is_object()) {
            if (log != nullptr) {
                log->warn("PotContract is not an object: {0}", element);
            }
            continue;
        }
        pots.push_back(PotContract::fromJson(element, log));
    }
    return pots;
}

// NaN keeps an amount that was not sent apart from a real 0.
GameContract::GameContract() : biggestBet(RecordReader::NaN), lastRaise(RecordReader::NaN) {}

GameContract GameContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    using V = nlohmann::json::value_t;
    const RecordReader r(json, "GameContract", log);
    GameContract game;
    game.id = r.integer("id");
    game.gameTableId = r.integer("gameTableId");
    game.gameType = r.text("gameType");
    game.cards = r.text("cards");
    game.activeIndex = r.integer("activeIndex");
    game.currentRound = r.text("currentRound");
    game.biggestBet = r.number("biggestBet");
    game.lastRaise = r.number("lastRaise");
    game.startDate = r.text("startDate");
    game.endDate = r.text("endDate");
    game.dealerIndex = r.integer("dealerIndex");
    game.pots = readPotList(r.member("pots", V::array), log);
    if (const auto* refund = r.member("refund", V::object)) {
        game.refund = PotContract::fromJson(*refund, log);
    }
    game.roundStart = r.boolean("roundStart");
    game.roundEnd = r.boolean("roundEnd");
    return game;
}

// Leaves out gameTableId and gameType. dump() writes a NaN amount as null and throws on text that
// is not valid UTF-8.
std::string GameContract::toString() const {
    nlohmann::json json{{"id", id},
                        {"activeIndex", activeIndex},
                        {"dealerIndex", dealerIndex},
                        {"biggestBet", biggestBet},
                        {"lastRaise", lastRaise},
                        {"roundStart", roundStart},
                        {"roundEnd", roundEnd}};
    // An absent text leaves its key out, so it cannot be taken for an empty one.
    const auto put = [&json](const char* key, const std::optional<std::string>& value) {
        if (value) {
            json[key] = *value;
        }
    };
    put("cards", cards);
    put("currentRound", currentRound);
    put("startDate", startDate);
    put("endDate", endDate);
    if (pots) {
        // Each element is converted by the to_json overload of PotContract.
        json["pots"] = *pots;
    }
    if (refund) {
        json["refund"] = *refund;
    }
    return json.dump();
}

GameContractWrapper GameContractWrapper::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "GameContractWrapper", log);
    GameContractWrapper wrapper;
    if (const auto* game = r.member("game", nlohmann::json::value_t::object)) {
        wrapper.game = GameContract::fromJson(*game, log);
    }
    return wrapper;
}

PotsContractWrapper PotsContractWrapper::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "PotsContractWrapper", log);
    PotsContractWrapper wrapper;
    wrapper.tablePots = readPotList(r.member("tablePots", nlohmann::json::value_t::array), log);
    return wrapper;
}

}  // namespace qx::table
