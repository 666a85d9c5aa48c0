/*
 * Turns a scenario's JSON object into a checked DealerConfig and works out blind levels.
 * parseDealerConfig first copies the keys that are present over the struct's defaults, then tests
 * the finished values, so defaults and given values meet the same checks. JSON library errors and
 * failed checks both leave as std::runtime_error with a "dealer: " prefix.
 */
#include "dealer/DealerConfig.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace sandbox::dealer {

namespace {

// An absent key leaves out untouched, which is how the defaults in the struct survive. A key with
// a value of the wrong type, null included, makes get throw, and parseDealerConfig turns that into
// its own error.
template <typename T>
void read(const nlohmann::json& json, const char* key, T& out) {
    if (json.contains(key)) {
        out = json.at(key).get<T>();
    }
}

void positive(std::int64_t value, const char* what) {
    if (value <= 0) {
        throw std::runtime_error(std::string("dealer: ") + what + " must be above 0");
    }
}

void notNegative(std::int64_t value, const char* what) {
    if (value < 0) {
        throw std::runtime_error(std::string("dealer: ") + what + " must not be negative");
    }
}

}  // namespace

Chips blindAt(Chips blind, std::int64_t fromMs, std::int64_t everyMs, std::int64_t nowMs) {
    // The shift below is capped here so that a long-running table stops at blind * 2^20.
    constexpr std::int64_t kMostLevels = 20;
    if (everyMs <= 0 || nowMs < fromMs) {
        return blind;
    }
    // Integer division counts only full periods: with fromMs 0, everyMs 600000 and nowMs 1250000
    // two levels have gone by, so a blind of 5 becomes 20.
    return blind << std::min((nowMs - fromMs) / everyMs, kMostLevels);
}

DealerConfig parseDealerConfig(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::runtime_error("dealer: an object is expected");
    }
    DealerConfig c;
    try {
        c.tableId = json.at("tableId").get<int>();
        read(json, "seats", c.seats);
        read(json, "smallBlind", c.smallBlind);
        // This has to stand between the two reads: smallBlind must be known to derive the default,
        // and a given bigBlind must then override it. A smallBlind of 25 alone gives 50.
        c.bigBlind = 2 * c.smallBlind;
        read(json, "bigBlind", c.bigBlind);
        read(json, "seed", c.seed);
        read(json, "user", c.user);
        read(json, "userChips", c.userChips);
        read(json, "turnSeconds", c.turnSeconds);
        read(json, "showdownSeconds", c.showdownSeconds);
        read(json, "awayAfterTimeouts", c.awayAfterTimeouts);
        read(json, "seatOnFastSit", c.seatOnFastSit);
        if (json.contains("thinkMs")) {
            const auto& think = json.at("thinkMs");
            if (!think.is_array() || think.size() != 2) {
                throw std::runtime_error("dealer: thinkMs is [least, most]");
            }
            c.thinkMinMs = think.at(0).get<std::int64_t>();
            c.thinkMaxMs = think.at(1).get<std::int64_t>();
        }
        read(json, "firstHandMs", c.firstHandMs);
        read(json, "streetMs", c.streetMs);
        read(json, "awardMs", c.awardMs);
        read(json, "shownAwardMs", c.shownAwardMs);
        read(json, "nextHandMs", c.nextHandMs);
        read(json, "firstHandId", c.firstHandId);
        for (const auto& entry : json.value("players", nlohmann::json::array())) {
            ScriptedPlayer p;
            p.guid = entry.at("guid").get<std::string>();
            p.seat = entry.at("seat").get<int>();
            p.stack = entry.at("stack").get<Chips>();
            read(entry, "commonBalance", p.commonBalance);
            c.players.push_back(std::move(p));
        }
    } catch (const nlohmann::json::exception& e) {
        // Only the JSON library's exceptions are caught; the runtime_error thrown above for
        // thinkMs passes through with its text unchanged.
        throw std::runtime_error(std::string("dealer: ") + e.what());
    }
    if (c.seats != 2 && c.seats != 5 && c.seats != 9) {
        throw std::runtime_error("dealer: a table has 2, 5 or 9 seats");
    }
    positive(c.smallBlind, "smallBlind");
    if (c.bigBlind < c.smallBlind) {
        throw std::runtime_error("dealer: bigBlind must not be below smallBlind");
    }
    positive(c.turnSeconds, "turnSeconds");
    positive(c.showdownSeconds, "showdownSeconds");
    notNegative(c.awayAfterTimeouts, "awayAfterTimeouts");
    notNegative(c.thinkMinMs, "thinkMs");
    // With the least already known not to be negative, this also keeps the most from being
    // negative. Equal values are allowed and give a fixed time.
    if (c.thinkMaxMs < c.thinkMinMs) {
        throw std::runtime_error("dealer: thinkMs is [least, most]");
    }
    for (const auto value : {c.firstHandMs, c.streetMs, c.awardMs, c.shownAwardMs, c.nextHandMs}) {
        notNegative(value, "a pause");
    }
    notNegative(c.userChips, "userChips");
    std::set<int> seats;
    std::set<std::string> guids;
    for (const ScriptedPlayer& p : c.players) {
        // The range test comes before the insert, so only real seats enter the set; insert's
        // second is false when an earlier player holds the seat. At 5 seats the valid numbers are
        // 0 to 4.
        if (p.seat < 0 || p.seat >= c.seats || !seats.insert(p.seat).second) {
            throw std::runtime_error("dealer: player " + p.guid + " needs a seat of its own on the table");
        }
        if (p.guid.empty() || p.guid == c.user || !guids.insert(p.guid).second) {
            throw std::runtime_error("dealer: every scripted player needs a guid of its own");
        }
        positive(p.stack, "a player's stack");
    }
    return c;
}

}  // namespace sandbox::dealer
