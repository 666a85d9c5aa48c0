#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "dealer/Dealer.h"

namespace sandbox::dealer {

// The scenario's "tables" (table records) and "users" (profile records, each with an
// optional "social" record and "online" flag): the server's own lists, searched as it
// searches them. Scripted replies go first; these answer what they leave.
struct Lists {
    nlohmann::json tables = nlohmann::json::array();
    nlohmann::json users = nlohmann::json::array();

    bool empty() const { return tables.empty() && users.empty(); }
    // The answer of a list operation ("getBudgetTables", "takeLookLikeTables",
    // "getUserAvatar", "getUsersAvatarList", "getStrangeUserInfo", "isUserOnline");
    // none when it is not one or the lists hold nothing for it.
    std::optional<Answer> answer(const std::string& operation, const nlohmann::json& body) const;
};

// Throws std::runtime_error naming what does not fit.
Lists parseLists(const nlohmann::json& tables, const nlohmann::json& users);

}  // namespace sandbox::dealer
