/*
 * Plain records for the server's table data, each with a fields() tuple that ties wire names to
 * member pointers for the generic record code. TableModel::init takes its values from a
 * TableContract, and the two wrappers carry either one table that may be missing or a list of
 * them.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::table {

// A table as the server describes it. The tourney fields are the tourney table model's.
struct TableContract {
    std::int32_t id = 0;
    std::int32_t minBlind = 0;
    std::int32_t minDeposit = 0;
    // Kept as raw text here; TableModel::init is where an unknown poker or game type is rejected.
    std::string pokerType;
    // "REGULAR" marks a cash table; TableModel treats every other valid type as a tourney.
    std::string gameType;
    bool fast = false;
    bool video = false;
    std::int32_t usersCount = 0;
    std::int32_t placesCount = 0;
    std::string name;
    // NaN tells "no average known" from a real 0. It is unequal even to itself, so test it with
    // std::isnan.
    double averageStack = std::numeric_limits<double>::quiet_NaN();
    std::string tourneyStatus;
    std::string sngType;
    std::int32_t timeLimit = 0;
    std::string prizes;
    std::int32_t tourneyTablePlaces = 0;
    std::int32_t mainTable = 0;
    // A new member needs an entry here too, or the record code has no name to match it with.
    static constexpr auto fields() {
        namespace r = server::records;
        using R = TableContract;
        // Only the six tourney entries at the end are marked mayBeAbsent, so a cash table's record
        // may come without them.
        return std::tuple{r::field("id", &R::id),
                          r::field("minBlind", &R::minBlind),
                          r::field("minDeposit", &R::minDeposit),
                          r::field("pokerType", &R::pokerType),
                          r::field("gameType", &R::gameType),
                          r::field("fast", &R::fast),
                          r::field("video", &R::video),
                          r::field("usersCount", &R::usersCount),
                          r::field("placesCount", &R::placesCount),
                          r::field("name", &R::name),
                          r::field("averageStack", &R::averageStack),
                          r::field("tourneyStatus", &R::tourneyStatus).mayBeAbsent(),
                          r::field("sngType", &R::sngType).mayBeAbsent(),
                          r::field("timeLimit", &R::timeLimit).mayBeAbsent(),
                          r::field("prizes", &R::prizes).mayBeAbsent(),
                          r::field("tourneyTablePlaces", &R::tourneyTablePlaces).mayBeAbsent(),
                          r::field("mainTable", &R::mainTable).mayBeAbsent()};
    }
};

struct TableContractWrapper {
    // When this is empty, GetTableByIdCommand fails and RoomTables::onTableUpdate does nothing.
    std::optional<TableContract> table;
    static constexpr auto fields() {
        return std::tuple{server::records::field("table", &TableContractWrapper::table)};
    }
};

struct TablesContract {
    std::vector<TableContract> tables;
    static constexpr auto fields() {
        return std::tuple{server::records::field("tables", &TablesContract::tables)};
    }
};

}  // namespace qx::table
