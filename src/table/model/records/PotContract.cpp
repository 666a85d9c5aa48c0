/*
 * Reads one pot from JSON and writes it back, as a JSON value through to_json or as text through
 * toString, which builds on to_json.
 */
#include "table/model/records/PotContract.h"

#include <nlohmann/json.hpp>

#include "table/model/records/RecordReader.h"

namespace qx::table {

// NaN is unequal even to itself, so an id that was not sent matches no other id under ==.
PotContract::PotContract() : id(RecordReader::NaN), gameId(RecordReader::NaN), amount(RecordReader::NaN) {}

PotContract PotContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "PotContract", log);
    PotContract pot;
    pot.id = r.number("id");
    pot.gameId = r.number("gameId");
    pot.amount = r.number("amount");
    pot.playerIndexes = r.text("playerIndexes");
    pot.isActive = r.boolean("isActive");
    pot.currentPlace = r.integer("currentPlace");
    return pot;
}

// The JSON library finds this overload by argument-dependent lookup, which lets a pot, or a vector
// of pots, be assigned to or pushed into a json value directly.
void to_json(nlohmann::json& json, const PotContract& pot) {
    json = nlohmann::json{{"id", pot.id},
                          {"gameId", pot.gameId},
                          {"amount", pot.amount},
                          {"isActive", pot.isActive},
                          {"currentPlace", pot.currentPlace}};
    // Written only when present, so an empty seat list stays distinct from an absent one.
    if (pot.playerIndexes) {
        json["playerIndexes"] = *pot.playerIndexes;
    }
}

std::string PotContract::toString() const {
    nlohmann::json json;
    to_json(json, *this);
    return json.dump();
}

}  // namespace qx::table
