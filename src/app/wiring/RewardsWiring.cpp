#include "app/wiring/RewardsWiring.h"

#include <functional>
#include <memory>

#include "app/standin/RewardsNeighbours.h"
#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/InitUserCommand.h"
#include "core/locale/ILocaleUtil.h"
#include "device/SoundService.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "resources/AssetUtil.h"
#include "rewards/RewardsConfig.h"
#include "rewards/achievement/AchievementCommands.h"
#include "rewards/achievement/AchievementService.h"
#include "rewards/bonus/BonusCommands.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/PopupDailyBonusViewMediator.h"
#include "rewards/bonus/ShowDailyBonusCommand.h"
#include "rewards/collection/CollectionCommands.h"
#include "rewards/collection/CollectionsService.h"
#include "rewards/gifts/GiftCommands.h"
#include "rewards/level/LevelAndStatusService.h"
#include "rewards/respects/RespectCommands.h"
#include "rewards/respects/RespectsService.h"
#include "rewards/wheel/WheelCommands.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

namespace {

using inject::Injector;

struct Nothing final : inject::ICommand {
    void execute() override {}
};

// Runs C under name when Guard approves at the step's turn, else nothing (a skipped step).
template <class C, class Guard = void>
void mapStep(Injector& injector, const char* name) {
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([](Injector& i) -> std::unique_ptr<inject::ICommand> {
            if constexpr (!std::is_void_v<Guard>) {
                if (!Guard(i).approve()) {
                    return std::make_unique<Nothing>();
                }
            }
            return i.instantiate<C>();
        }));
}

// A subscription of a service, run by name.
template <class S>
void mapCall(Injector& injector, const char* name, void (S::*call)()) {
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([call](Injector& i) -> std::unique_ptr<inject::ICommand> {
            struct Call final : inject::ICommand {
                std::shared_ptr<S> service;
                void (S::*call)();
                void execute() override { ((*service).*call)(); }
            };
            auto command = std::make_unique<Call>();
            command->service = i.getInstance<S>();
            command->call = call;
            return command;
        }));
}

}  // namespace

void mapRewardsWiring(Injector& injector) {
    if (!injector.hasMapping<IRateUsLevel>()) {
        injector.map<IRateUsLevel>().toSingleton<RateUsLevel>();
    }
    mapRewardsServices(injector);
    injector.map<DailyBonusPopupServices>().toFactory([](Injector& i) {
        auto assets = i.tryGetInstance<resources::AssetUtil>();
        return std::make_shared<DailyBonusPopupServices>(DailyBonusPopupServices{
            i.getInstance<BonusService>(), i.getInstance<theme::PopupManager>(),
            i.getInstance<theme::IPromptManager>(), i.getInstance<locale::ILocaleUtil>(),
            i.tryGetInstance<device::SoundService>(), assets ? &assets->lobbyAssetManager() : nullptr});
    });
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<PopupDailyBonusView>().toMediator<PopupDailyBonusViewMediator>();
    }
}

void mapRewardsSteps(Injector& injector) {
    using Config = GetApplicationConfigCommand;
    mapStep<GetGiftsConfigCommand, GiftsConfigReadyGuard>(injector, Config::GET_GIFTS_CONFIG);
    mapStep<GetCollectionsConfigCommand, CollectionsConfigReadyGuard>(injector,
                                                                      Config::GET_COLLECTIONS_CONFIG);
    mapStep<GetAchievementsConfigCommand, AchievementsConfigReadyGuard>(injector,
                                                                        Config::GET_ACHIEVEMENTS_CONFIG);
    mapStep<GetLevelsConfigCommand, LevelsConfigReadyGuard>(injector, Config::GET_LEVELS_CONFIG);
    mapStep<GetRespectsConfigCommand, RespectsConfigReadyGuard>(injector, Config::GET_RESPECTS_CONFIG);
    mapStep<InitWheelOfFortuneCommand>(injector, Config::INIT_WHEEL_OF_FORTUNE);
    mapStep<InitBonusesCommand>(injector, InitUserCommand::INIT_BONUSES);
    mapCall<AchievementService>(injector, "AchievementService.subscribeOnAchievementProgress",
                                &AchievementService::subscribeOnAchievementProgress);
    mapCall<CollectionsService>(injector, "CollectionsService.subscribeOnGetCollectionItem",
                                &CollectionsService::subscribeOnGetCollectionItem);
    mapCall<RespectsService>(injector, "RespectsService.subscribeOnRespectsUpdate",
                             &RespectsService::subscribeOnRespectsUpdate);
    mapCall<RespectsService>(injector, "RespectsService.subscribeOnAvailableRespectsUpdate",
                             &RespectsService::subscribeOnAvailableRespectsUpdate);
    mapCall<LevelAndStatusService>(injector, "LevelService.subscribeOnLevelProgress",
                                   &LevelAndStatusService::subscribeOnLevelProgress);
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        mapRewardsCommands(*commands);
    }
}

}  // namespace qx::app
