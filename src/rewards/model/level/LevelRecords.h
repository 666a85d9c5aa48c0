/*
 * Describes the table of levels and the push with a player's experience. The push carries no
 * level, so a reader has to find it by comparing the experience with the table.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::rewards {

struct LevelConfigContract {
    std::int32_t level = 0;
    // Signed, while the experience of the push is unsigned; in a direct comparison -1 would turn
    // into 4294967295.
    std::int32_t requiredExperience = 0;
    // NaN means no award was given; adding it to a sum would make the whole sum NaN.
    double chipsAward = std::numeric_limits<double>::quiet_NaN();
    double coinsAward = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = LevelConfigContract;
        return std::tuple{server::records::field("level", &R::level),
                          server::records::field("requiredExperience", &R::requiredExperience),
                          server::records::field("chipsAward", &R::chipsAward).mayBeAbsent(),
                          server::records::field("coinsAward", &R::coinsAward).mayBeAbsent()};
    }
};

// The reply of "getLevelsConfig".
struct UserProgressConfigContract {
    // Nothing here sorts the levels or checks for gaps.
    std::optional<std::vector<LevelConfigContract>> levels;
    static constexpr auto fields() {
        using R = UserProgressConfigContract;
        return std::tuple{server::records::field("levels", &R::levels)};
    }
};

// Push 15: the signed-in player's new experience.
struct LevelProgressContract {
    std::uint32_t experience = 0;
    static constexpr auto fields() {
        using R = LevelProgressContract;
        return std::tuple{server::records::field("experience", &R::experience)};
    }
};

}  // namespace qx::rewards
