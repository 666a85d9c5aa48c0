/*
 * Binds the rewards in two phases. mapRewardsWiring maps the neighbour adapters and the feature;
 * mapRewardsSteps puts command factories under the names by which the start-up runs them. A
 * factory does its work when its command is asked for: it tests a guard and builds the command, or
 * wraps one method of a service. Mapping a step therefore loads nothing and subscribes to nothing.
 */
#include "app/wiring/RewardsWiring.h"

#include <memory>
#include <optional>
#include <type_traits>

#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/InitUserCommand.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "resources/ScreenAssetSets.h"
#include "rewards/RewardsFeature.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/service/achievement/AchievementCommands.h"
#include "rewards/service/achievement/AchievementService.h"
#include "rewards/service/bonus/BonusCommands.h"
#include "rewards/service/collection/CollectionCommands.h"
#include "rewards/service/collection/CollectionsService.h"
#include "rewards/service/gifts/GiftCommands.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "rewards/service/respects/RespectCommands.h"
#include "rewards/service/respects/RespectsService.h"
#include "rewards/service/wheel/WheelCommands.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::app {

namespace {

using inject::Injector;

// Stands in for a refused step, so a factory still returns a command that can be executed without
// a null test.
struct Nothing final : inject::ICommand {
    void execute() override {}
};

// Runs C under name when Guard approves at the step's turn, else nothing (a skipped step).
template <class C, class Guard = void>
void mapStep(Injector& injector, const char* name) {
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([](Injector& i) -> std::unique_ptr<inject::ICommand> {
            // Decided at compile time: with the default Guard of void this branch is left out, as
            // there is nothing to call approve() on. Otherwise the guard is built and asked when
            // the command is made, which is earlier than its execute.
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
    // Only the member pointer is stored in the factory. The service is fetched when the command is
    // made, so it may still be unmapped at this point.
    injector.remap<inject::CommandFactory>(name).toValue(
        std::make_shared<inject::CommandFactory>([call](Injector& i) -> std::unique_ptr<inject::ICommand> {
            struct Call final : inject::ICommand {
                // A share of the service, so it stays alive until the command has run.
                std::shared_ptr<S> service;
                void (S::*call)();
                // The outer parentheses are required: a function call binds tighter than the
                // member pointer operator.
                void execute() override { ((*service).*call)(); }
            };
            auto command = std::make_unique<Call>();
            command->service = i.getInstance<S>();
            command->call = call;
            return command;
        }));
}

// The received gift opens the profile popup through the run's popup manager.
class UserProfilePopupOpener final : public rewards::IUserProfilePopup {
public:
    explicit UserProfilePopupOpener(std::shared_ptr<theme::PopupManager> popups)
        : popups_(std::move(popups)) {}
    // The three methods use the same class key, so they speak of whichever profile popup is
    // showing, including one opened from elsewhere.
    bool isShowing() const override {
        return popups_->isPopupShowing(theme::PopupClass::of<profile::PopupUserProfile>());
    }
    void close() override { popups_->closeByClass(theme::PopupClass::of<profile::PopupUserProfile>()); }
    void open(const std::shared_ptr<UserBaseModel>& user) override {
        popups_->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                           profile::UserProfilePopupData{user, std::nullopt});
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The daily popup's close on iOS: the notifications' set-up, mapped after the rewards.
class PushSetUpOnClose final : public rewards::IPushNotificationsService {
public:
    explicit PushSetUpOnClose(Injector& injector) : injector_(injector) {}
    void init() override {
        // Looked up at the close and not at construction, since the service is not mapped yet when
        // this adapter is. If it is missing, init does nothing.
        if (auto service = injector_.tryGetInstance<notifications::PushNotificationsService>()) {
            service->init();
        }
    }

private:
    Injector& injector_;
};

}  // namespace

void mapRewardsWiring(Injector& injector) {
    // Whether the mini-games popup is open: MiniGamesWiring.
    injector.map<rewards::IPushNotificationsService>().toValue(std::make_shared<PushSetUpOnClose>(injector));
    // A factory and not a value, so the popup manager is needed only once somebody asks for the
    // opener. A request makes a new opener; that is harmless, as it holds no state besides the
    // manager.
    injector.map<rewards::IUserProfilePopup>().toFactory([](Injector& i) {
        return std::make_shared<UserProfilePopupOpener>(i.getInstance<theme::PopupManager>());
    });
    rewards::mapFeature(injector, locale::LocaleFormatters::shared());
}

// Call this once the server's wiring is under way; the rewards services behind the steps are
// resolved later, as the steps are made.
void mapRewardsSteps(Injector& injector) {
    using Config = GetApplicationConfigCommand;
    // Five configuration loads come with a guard of their own. If the gifts guard refuses,
    // GET_GIFTS_CONFIG still yields a command, but it is Nothing: the step runs and no gifts
    // command is built.
    mapStep<rewards::GetGiftsConfigCommand, rewards::GiftsConfigReadyGuard>(injector,
                                                                            Config::GET_GIFTS_CONFIG);
    mapStep<rewards::GetCollectionsConfigCommand, rewards::CollectionsConfigReadyGuard>(
        injector, Config::GET_COLLECTIONS_CONFIG);
    mapStep<rewards::GetAchievementsConfigCommand, rewards::AchievementsConfigReadyGuard>(
        injector, Config::GET_ACHIEVEMENTS_CONFIG);
    mapStep<rewards::GetLevelsConfigCommand, rewards::LevelsConfigReadyGuard>(injector,
                                                                              Config::GET_LEVELS_CONFIG);
    mapStep<rewards::GetRespectsConfigCommand, rewards::RespectsConfigReadyGuard>(
        injector, Config::GET_RESPECTS_CONFIG);
    // No guard from here on: the command is built whenever the step is asked for.
    mapStep<rewards::InitWheelOfFortuneCommand>(injector, Config::INIT_WHEEL_OF_FORTUNE);
    mapStep<rewards::InitBonusesCommand>(injector, InitUserCommand::INIT_BONUSES);
    // These names are plain strings and the only link to the code that runs them. A changed letter
    // still compiles but no longer matches, so change both ends together.
    mapCall<rewards::AchievementService>(injector, "AchievementService.subscribeOnAchievementProgress",
                                         &rewards::AchievementService::subscribeOnAchievementProgress);
    mapCall<rewards::CollectionsService>(injector, "CollectionsService.subscribeOnGetCollectionItem",
                                         &rewards::CollectionsService::subscribeOnGetCollectionItem);
    mapCall<rewards::RespectsService>(injector, "RespectsService.subscribeOnRespectsUpdate",
                                      &rewards::RespectsService::subscribeOnRespectsUpdate);
    mapCall<rewards::RespectsService>(injector, "RespectsService.subscribeOnAvailableRespectsUpdate",
                                      &rewards::RespectsService::subscribeOnAvailableRespectsUpdate);
    // The key says LevelService although the class is LevelAndStatusService. The string is what is
    // looked up, so do not align it with the class name alone.
    mapCall<rewards::LevelAndStatusService>(injector, "LevelService.subscribeOnLevelProgress",
                                            &rewards::LevelAndStatusService::subscribeOnLevelProgress);
    // Without a command map the steps above remain mapped and just the feature's commands are left
    // out.
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        rewards::mapFeatureCommands(*commands);
    }
}

}  // namespace qx::app
