/*
 * Declares the commands that fetch the achievement configuration and one user's achievements, both
 * through AchievementService. The configuration should be in place before a user's list is loaded,
 * because the service builds that list from the configured types and has nothing to attach the
 * counts to without them.
 */
#pragma once

#include <memory>
#include <string>

#include "base/ConfigReadyGuard.h"
#include "platform/inject/Command.h"
#include "rewards/RewardsCommand.h"
#include "rewards/model/achievement/AchievementRecords.h"

namespace qx {
class IGetUserAchievementsListener;
class UserService;
namespace server {
class ISocialService;
}
}  // namespace qx

namespace qx::rewards {

class AchievementService;

// The start-up's load of the achievement configuration.
class GetAchievementsConfigCommand final : public ConfigLoadCommand<AchievementConfigContract> {
public:
    static constexpr double TIME_OUT = 5;
    explicit GetAchievementsConfigCommand(inject::Injector& injector);

protected:
    void load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) override;
    bool isValid(const AchievementConfigContract& record) const override;
    void apply(const AchievementConfigContract& record) override;

private:
    std::shared_ptr<AchievementService> service_;
};

using AchievementsConfigReadyGuard = ConfigReadyGuard<AchievementService>;

// Loads one user's achievements; the signed-in player's list leaves out the types
// his sign-in realm does not offer.
class GetUserAchievementsCommand final : public UserCommand {
public:
    static constexpr double TIME_OUT = 5;

    explicit GetUserAchievementsCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<AchievementService> service_;
    std::shared_ptr<UserService> users_;
    // May be null, as it is looked up with tryGetInstance; the list is then delivered unfiltered.
    std::shared_ptr<server::ISocialService> social_;
    std::string globalUserId_;
    // Held as a shared pointer, so the listener stays alive until the reply arrives, across
    // repeated attempts too.
    std::shared_ptr<IGetUserAchievementsListener> listener_;
};

}  // namespace qx::rewards
