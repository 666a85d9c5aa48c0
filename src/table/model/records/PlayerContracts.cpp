/*
 * Reads players, their cards, player lists, card updates and tip notices from JSON, and writes
 * some of them back as text. Each fromJson binds a RecordReader to its own object and hands nested
 * objects to the inner record's fromJson with the same logger, so warnings from all levels end up
 * in one log. Missing or mistyped values fall back to defaults, and nested records stay unset.
 */
#include "table/model/records/PlayerContracts.h"

#include <nlohmann/json.hpp>

#include "table/model/records/RecordReader.h"

namespace qx::table {
namespace {

using V = nlohmann::json::value_t;

// An unsigned field: a negative or fractional number is cut into range.
std::uint32_t unsignedOf(const RecordReader& r, std::string_view key) {
    const double value = r.number(key, 0);
    // Written as !(value >= 0) so that NaN, which fails every such comparison, also gives 0. The
    // upper bound is 2^32: 4294967295.9 passes and is cut to 4294967295, while 4294967296 gives 0.
    // Casting a double outside the target's range is undefined behaviour, so this test must stay
    // before the cast.
    if (!(value >= 0) || value >= 4294967296.0) {
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// The reader's own fallback is NaN, which would spread through any sum made with it; here a
// missing amount counts as 0.
double numberOr0(const RecordReader& r, std::string_view key) {
    return r.number(key, 0);
}

void putText(nlohmann::json& json, const char* key, const std::optional<std::string>& value) {
    if (value) {
        json[key] = *value;
    }
}

}  // namespace

// The two fields are read independently and not checked against each other: two values with a
// count of 3 are kept as sent, and the third card is then a hidden one.
CardContract CardContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "CardContract", log);
    CardContract cards;
    cards.values = r.text("values");
    cards.count = unsignedOf(r, "count");
    return cards;
}

std::string CardContract::toString() const {
    nlohmann::json json{{"count", count}};
    putText(json, "values", values);
    return json.dump();
}

PokerPlayerContract PokerPlayerContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "PokerPlayerContract", log);
    PokerPlayerContract player;
    player.guid = r.text("guid");
    player.gameTableId = unsignedOf(r, "gameTableId");
    player.balance = numberOr0(r, "balance");
    player.commonBalance = numberOr0(r, "commonBalance");
    player.action = unsignedOf(r, "action");
    player.status = unsignedOf(r, "status");
    player.bet = numberOr0(r, "bet");
    player.index = unsignedOf(r, "index");
    // Cards that are missing, null or not an object leave playerCards unset, which is not the same
    // as a CardContract with a count of 0.
    if (const auto* cards = r.member("playerCards", V::object)) {
        player.playerCards = CardContract::fromJson(*cards, log);
    }
    return player;
}

// gameTableId is not written.
std::string PokerPlayerContract::toString() const {
    nlohmann::json json{{"balance", balance}, {"commonBalance", commonBalance},
                        {"action", action},   {"status", status},
                        {"bet", bet},         {"index", index}};
    putText(json, "guid", guid);
    if (playerCards) {
        // The inner text is parsed again so that it nests as an object; assigning the string
        // itself would store a quoted and escaped text.
        json["playerCards"] = nlohmann::json::parse(playerCards->toString());
    }
    return json.dump();
}

UpdatePokerPlayerContract UpdatePokerPlayerContract::fromJson(const nlohmann::json& json,
                                                              logging::ILogger* log) {
    const RecordReader r(json, "UpdatePokerPlayerContract", log);
    UpdatePokerPlayerContract update;
    // Without a player object the optional stays empty, so test it before reading the player.
    if (const auto* player = r.member("player", V::object)) {
        update.player = PokerPlayerContract::fromJson(*player, log);
    }
    return update;
}

PokerPlayersContract PokerPlayersContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "PokerPlayersContract", log);
    PokerPlayersContract list;
    if (const auto* players = r.member("players", V::array)) {
        // Comes before the loop so that an empty array gives an empty list and only a missing or
        // mistyped key leaves players unset. The loop also needs it, as it writes through the
        // optional.
        list.players.emplace();
        for (const auto& element : *players) {
            // A bad element is dropped and the rest are kept, so a position in the list is not a
            // seat; the seat is the player's index field.
            if (element.is_object()) {
                list.players->push_back(PokerPlayerContract::fromJson(element, log));
            } else if (log != nullptr) {
                log->warn("PokerPlayerContract is not an object: {0}", element);
            }
        }
    }
    return list;
}

PokerPlayerCardContract PokerPlayerCardContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "PokerPlayerCardContract", log);
    PokerPlayerCardContract player;
    player.index = unsignedOf(r, "index");
    if (const auto* cards = r.member("playerCards", V::object)) {
        player.playerCards = CardContract::fromJson(*cards, log);
    }
    return player;
}

std::string PokerPlayerCardContract::toString() const {
    nlohmann::json json{{"index", index}};
    if (playerCards) {
        json["playerCards"] = nlohmann::json::parse(playerCards->toString());
    }
    return json.dump();
}

UpdatePokerPlayerCardContract UpdatePokerPlayerCardContract::fromJson(const nlohmann::json& json,
                                                                      logging::ILogger* log) {
    const RecordReader r(json, "UpdatePokerPlayerCardContract", log);
    UpdatePokerPlayerCardContract update;
    if (const auto* player = r.member("player", V::object)) {
        update.player = PokerPlayerCardContract::fromJson(*player, log);
    }
    return update;
}

TipsChipsDealerContract TipsChipsDealerContract::fromJson(const nlohmann::json& json, logging::ILogger* log) {
    const RecordReader r(json, "TipsChipsDealerContract", log);
    TipsChipsDealerContract tip;
    tip.tagNotification = r.text("tagNotification");
    tip.senderGuid = r.text("senderGuid");
    return tip;
}

std::string TipsChipsDealerContract::toString() const {
    // A default json value is null and would dump as "null"; starting from an object gives "{}"
    // when both texts are absent.
    nlohmann::json json = nlohmann::json::object();
    putText(json, "tagNotification", tagNotification);
    putText(json, "senderGuid", senderGuid);
    return json.dump();
}

}  // namespace qx::table
