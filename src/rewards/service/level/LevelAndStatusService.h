#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ConfigReadyGuard.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "rewards/RewardsCommand.h"
#include "rewards/model/level/LevelRecords.h"
#include "rewards/service/RewardServices.h"
#include "server/IResponder.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/currency/Currency.h"

namespace qx::rewards {

class IRateUsLevel;

// One level of the ladder.
struct LevelConfigModel {
    std::int32_t level = 0;
    std::int32_t requiredExperience = 0;
    std::vector<Currency> reward;
};

// The pair a level bar shows: experience within the level and the level's span.
struct UserLevelProgressVO {
    std::int32_t progress = 0;
    std::int32_t required = 0;
};

// The level ladder and the signed-in player's experience push.
class LevelAndStatusService {
public:
    struct Services : RewardServices {
        std::shared_ptr<IRateUsLevel> rateUs;
    };

    explicit LevelAndStatusService(Services services);

    void loadConfig(double timeOut, std::shared_ptr<server::IResponder> responder);
    void setLevelsConfig(const std::vector<LevelConfigContract>& levels);
    bool configReady() const { return configReady_; }
    const std::vector<std::shared_ptr<const LevelConfigModel>>& levels() const { return levels_; }
    // The highest level whose requirement e reaches, or none.
    std::shared_ptr<const LevelConfigModel> getLevelByExperience(double experience) const;
    // Below the first level (or with no levels): the experience against the first
    // level's requirement, or (0, 0).
    UserLevelProgressVO getUserLevelProgress(std::int32_t experience) const;
    void subscribeOnLevelProgress();

private:
    void onLevelProgress(const server::Result& result);

    Services s_;
    std::vector<std::shared_ptr<const LevelConfigModel>> levels_;
    bool configReady_ = false;
    server::ResultHandler progress_;
};

// The start-up's load of the level ladder.
class GetLevelsConfigCommand final : public ConfigLoadCommand<UserProgressConfigContract> {
public:
    static constexpr double TIME_OUT = 5;
    explicit GetLevelsConfigCommand(inject::Injector& injector);

protected:
    void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) override;
    bool isValid(const UserProgressConfigContract& record) const override;
    void apply(const UserProgressConfigContract& record) override;

private:
    std::shared_ptr<LevelAndStatusService> service_;
};

using LevelsConfigReadyGuard = ConfigReadyGuard<LevelAndStatusService>;

}  // namespace qx::rewards
