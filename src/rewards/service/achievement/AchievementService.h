#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ILogger.h"
#include "rewards/model/ModelListener.h"
#include "rewards/model/achievement/AchievementProgressRecords.h"
#include "rewards/model/achievement/AchievementRecords.h"
#include "rewards/service/RewardServices.h"
#include "server/IResponder.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::rewards {

// One achievement type with its levels, as configured.
struct AchievementTypeModel {
    std::int32_t id = 0;
    std::string type;
    std::string iconURL;
    std::vector<std::shared_ptr<AchievementModel>> achievements;
};

// The achievement configuration, the users' achievement loads and the signed-in
// player's progress push.
class AchievementService {
public:
    using Services = RewardServices;

    explicit AchievementService(Services services);

    static bool isDeprecatedAchievementsType(std::string_view type) {
        return type == "typeWatchmaker" || type == "typePostman";
    }
    void loadAchievementsConfig(double timeOut, std::shared_ptr<server::IResponder> responder);
    void setAchievementsConfig(const std::vector<AchievementTypeContract>& types);
    bool configReady() const { return configReady_; }
    const std::vector<AchievementTypeModel>& types() const { return types_; }
    // The responder receives a std::vector<std::shared_ptr<AchievementsBundle>>.
    void getUserAchievements(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder,
                             double timeOut);
    std::vector<std::shared_ptr<AchievementsBundle>> getDefaultUserAchievements() const;
    // The bundles of a reply, at 0 where it names no count; throws for a refused count.
    std::vector<std::shared_ptr<AchievementsBundle>> bundlesOf(const UserAchievementsContract& reply,
                                                               const std::string& globalUserId) const;
    void subscribeOnAchievementProgress();

private:
    void onAchievementProgress(const server::Result& result);

    Services s_;
    std::vector<AchievementTypeModel> types_;
    bool configReady_ = false;
    server::ResultHandler progress_;
    ModelListener newAchievement_;
};

}  // namespace qx::rewards
