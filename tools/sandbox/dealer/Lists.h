#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "dealer/Dealer.h"
#include "dealer/DealerConfig.h"

namespace sandbox::dealer {

// The scenario's "tables" (table records) and "users" (profile records, each with an
// optional "social" record and "online" flag): the server's own lists, searched as it
// searches them. Scripted replies go first; these answer what they leave.
struct Lists {
    nlohmann::json tables = nlohmann::json::array();
    nlohmann::json users = nlohmann::json::array();

    bool empty() const { return tables.empty() && users.empty(); }
    // The answer of a list operation ("getBudgetTables", "takeLookLikeTables",
    // "getTableByTableId", "getUserAvatar", "getUsersAvatarList", "getStrangeUserInfo",
    // "isUserOnline", "getUsersOnlineList"); none when it is not one or the lists hold nothing for it.
    std::optional<Answer> answer(const std::string& operation, const nlohmann::json& body) const;
    const nlohmann::json* table(int id) const;
    // The dealer of a listed table, as the server deals every table it lists: seats and
    // blinds from its record, as many scripted players as it says sit there (the listed
    // users in turn, each with the table's average stack within its deposit limits); the
    // user, the seed and the pauses from the scenario's own dealer when there is one.
    // None for a table it does not list, or that is neither a cash table nor, with
    // playTable, a tourney's play table.
    std::optional<DealerConfig> dealerFor(int tableId, const DealerConfig& base,
                                          bool playTable = false) const;
};

// Throws std::runtime_error naming what does not fit.
Lists parseLists(const nlohmann::json& tables, const nlohmann::json& users);

}  // namespace sandbox::dealer
