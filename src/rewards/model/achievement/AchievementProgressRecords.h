#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::rewards {

struct AchievementCountContract {
    double currentCount = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = AchievementCountContract;
        return std::tuple{server::records::field("currentCount", &R::currentCount)};
    }
};

// The reply of "getUserAchievements": the user's count by type name.
struct UserAchievementsContract {
    std::optional<std::map<std::string, AchievementCountContract>> achievements;
    static constexpr auto fields() {
        using R = UserAchievementsContract;
        return std::tuple{server::records::field("achievements", &R::achievements)};
    }
};

// Push 14: the signed-in player's new count in a type and the gain that led to it.
struct AchievementProgressContract {
    std::string achieveType;
    double progress = std::numeric_limits<double>::quiet_NaN();
    double gain = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = AchievementProgressContract;
        return std::tuple{server::records::field("achieveType", &R::achieveType),
                          server::records::field("progress", &R::progress),
                          server::records::field("gain", &R::gain)};
    }
};

}  // namespace qx::rewards
