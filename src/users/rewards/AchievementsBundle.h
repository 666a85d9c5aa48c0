#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "users/currency/Currency.h"

namespace qx {

// One level of an achievement type.
struct AchievementModel {
    std::int32_t typeId = 0;
    std::int32_t progressId = 0;
    std::string description;
    std::string caption;
    double goalCount = 0;
    std::vector<Currency> reward;
};

// An achievement type with its levels (in configured order) and the user's progress.
class AchievementsBundle {
public:
    AchievementsBundle(std::int32_t id, std::string type, std::string iconURL,
                       std::vector<std::shared_ptr<AchievementModel>> achievements)
        : id_(id),
          type_(std::move(type)),
          iconURL_(std::move(iconURL)),
          achievements_(std::move(achievements)) {}

    std::int32_t id() const { return id_; }
    const std::string& type() const { return type_; }
    const std::string& iconURL() const { return iconURL_; }
    const std::vector<std::shared_ptr<AchievementModel>>& achievements() const { return achievements_; }

    double progress() const { return progress_; }
    // Throws "Value must should be greater 0" for a negative value.
    void setProgress(double value);

    // The first level whose goal is above the progress, or none.
    std::shared_ptr<AchievementModel> getLevelAchievementByProgress(double progress) const;
    std::shared_ptr<AchievementModel> getCurrentLevelAchievement() const {
        return getLevelAchievementByProgress(progress_);
    }
    // The level before the current one; none before the first; the last when complete.
    std::shared_ptr<AchievementModel> getPrevLevelAchievement() const;
    // The level after the current one; none after the last and when complete.
    std::shared_ptr<AchievementModel> getNextLevelAchievement() const;
    std::shared_ptr<AchievementModel> getLastLevelAchievement() const {
        return achievements_.empty() ? nullptr : achievements_.back();
    }
    bool isFinished() const { return getCurrentLevelAchievement() == nullptr; }

private:
    std::int32_t id_;
    std::string type_;
    std::string iconURL_;
    std::vector<std::shared_ptr<AchievementModel>> achievements_;
    double progress_ = 0;
};

}  // namespace qx
