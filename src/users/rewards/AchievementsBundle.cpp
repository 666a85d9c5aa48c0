/*
 * Works out the current, previous and next level from the stored progress on each call, so
 * setProgress has no level state to keep in step.
 */
#include "users/rewards/AchievementsBundle.h"

#include <cmath>

#include "core/errors/ArgumentError.h"

namespace qx {

void AchievementsBundle::setProgress(double value) {
    // Zero passes. NaN needs its own test because NaN < 0 is false.
    if (std::isnan(value) || value < 0) {
        throw ArgumentError("Value must should be greater 0");
    }
    progress_ = value;
}

std::shared_ptr<AchievementModel> AchievementsBundle::getLevelAchievementByProgress(double progress) const {
    for (const auto& level : achievements_) {
        // The test is strict: with goals 10 and 50, a progress of exactly 10 already gives the
        // level of goal 50.
        if (level->goalCount > progress) {
            return level;
        }
    }
    return nullptr;
}

std::shared_ptr<AchievementModel> AchievementsBundle::getPrevLevelAchievement() const {
    const auto current = getCurrentLevelAchievement();
    if (!current) {
        return getLastLevelAchievement();
    }
    for (std::size_t i = 1; i < achievements_.size(); ++i) {
        if (achievements_[i] == current) {
            return achievements_[i - 1];
        }
    }
    return nullptr;
}

std::shared_ptr<AchievementModel> AchievementsBundle::getNextLevelAchievement() const {
    const auto current = getCurrentLevelAchievement();
    for (std::size_t i = 0; current && i + 1 < achievements_.size(); ++i) {
        if (achievements_[i] == current) {
            return achievements_[i + 1];
        }
    }
    return nullptr;
}

}  // namespace qx
