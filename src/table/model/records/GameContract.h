/*
 * Declares the record of a hand and two wrappers, one around a hand and one around a list of pots.
 * Each type pairs its JSON keys with pointers to its members in a constexpr fields() tuple, so the
 * mapping is data that generic code can walk. The member initialisers give the state of a record
 * before anything is read into it.
 */
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "table/model/records/PotContract.h"

namespace qx::table {

namespace records = server::records;

// One hand of one table, sent whole each time. Seats are counted from 0; -1 is none.
struct GameContract {
    int id = 0;
    int gameTableId = 0;                  // not read by the client
    std::optional<std::string> gameType;  // not read by the client
    std::optional<std::string> cards;     // board values, comma-separated
    int activeIndex = 0;
    std::optional<std::string> currentRound;
    // NaN marks an amount that was not given, apart from a real 0. Test it with std::isnan, since
    // NaN is unequal even to itself and turns any sum into NaN.
    double biggestBet = std::numeric_limits<double>::quiet_NaN();
    double lastRaise = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int dealerIndex = 0;
    std::optional<std::vector<PotContract>> pots;  // absent is no pots
    // Has the shape of a pot but is held apart from the pots list.
    std::optional<PotContract> refund;
    bool roundStart = false;
    bool roundEnd = false;

    // A member added to the struct needs its own entry here to be tied to a key.
    static constexpr auto fields() {
        using R = GameContract;
        return std::tuple{records::field("id", &R::id),
                          records::field("gameTableId", &R::gameTableId).mayBeAbsent(),
                          records::field("gameType", &R::gameType),
                          records::field("cards", &R::cards),
                          records::field("activeIndex", &R::activeIndex),
                          records::field("currentRound", &R::currentRound),
                          records::field("biggestBet", &R::biggestBet),
                          records::field("lastRaise", &R::lastRaise),
                          records::field("startDate", &R::startDate),
                          records::field("endDate", &R::endDate),
                          records::field("dealerIndex", &R::dealerIndex),
                          records::field("pots", &R::pots),
                          records::field("refund", &R::refund),
                          records::field("roundStart", &R::roundStart),
                          records::field("roundEnd", &R::roundEnd)};
    }
};

// The hand push and the answer of "getCurrentGame".
struct GameContractWrapper {
    std::optional<GameContract> game;

    static constexpr auto fields() { return std::tuple{records::field("game", &GameContractWrapper::game)}; }
};

// The answer of "getGamePots".
struct PotsContractWrapper {
    // No list and an empty list are different values here.
    std::optional<std::vector<PotContract>> tablePots;

    static constexpr auto fields() {
        return std::tuple{records::field("tablePots", &PotsContractWrapper::tablePots)};
    }
};

}  // namespace qx::table
