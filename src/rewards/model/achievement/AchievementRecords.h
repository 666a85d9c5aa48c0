/*
 * Describes the achievements configuration as nested records: the reply holds types, and a type
 * holds its levels. In each struct fields() pairs the keys of the record with the members that
 * belong to them.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::rewards {

// One level of a type.
struct AchievementContract {
    std::int32_t id = 0;
    // NaN stands for an award that was not given, which 0 could not express. NaN is unequal even
    // to itself, so test it with std::isnan.
    double chipsAward = std::numeric_limits<double>::quiet_NaN();
    double coinsAward = std::numeric_limits<double>::quiet_NaN();
    // Starts as NaN like the awards, but fields() does not mark it mayBeAbsent.
    double goalCount = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = AchievementContract;
        return std::tuple{server::records::field("id", &R::id),
                          server::records::field("chipsAward", &R::chipsAward).mayBeAbsent(),
                          server::records::field("coinsAward", &R::coinsAward).mayBeAbsent(),
                          server::records::field("goalCount", &R::goalCount)};
    }
};

struct AchievementTypeContract {
    std::int32_t id = 0;
    std::string achieveType;
    // An empty optional means no list, which differs from a list without levels; test it before
    // iterating.
    std::optional<std::vector<AchievementContract>> achievements;
    std::string achieveIconURL;
    static constexpr auto fields() {
        using R = AchievementTypeContract;
        return std::tuple{server::records::field("id", &R::id),
                          server::records::field("achieveType", &R::achieveType),
                          server::records::field("achievements", &R::achievements),
                          server::records::field("achieveIconURL", &R::achieveIconURL).mayBeAbsent()};
    }
};

// The reply of "getAchievementsConfig".
struct AchievementConfigContract {
    std::optional<std::vector<AchievementTypeContract>> achievements;
    static constexpr auto fields() {
        using R = AchievementConfigContract;
        return std::tuple{server::records::field("achievements", &R::achievements)};
    }
};

}  // namespace qx::rewards
