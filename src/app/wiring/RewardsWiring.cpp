#include "app/wiring/RewardsWiring.h"

#include <functional>
#include <memory>

#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/InitUserCommand.h"
#include "core/locale/ILocaleUtil.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "resources/ScreenAssetSets.h"
#include "rewards/RewardsConfig.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/achievement/AchievementCommands.h"
#include "rewards/achievement/AchievementService.h"
#include "rewards/bonus/BonusCommands.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/PopupDailyBonusViewMediator.h"
#include "rewards/bonus/ShowDailyBonusCommand.h"
#include "rewards/collection/CollectionCommands.h"
#include "rewards/collection/CollectionsService.h"
#include "rewards/gifts/GiftCommands.h"
#include "rewards/gifts/GiftsService.h"
#include "rewards/gifts/PopupGiftsShopViewMediator.h"
#include "rewards/gifts/PopupReceivedGiftViewMediator.h"
#include "rewards/gifts/PopupSendGiftViewMediator.h"
#include "rewards/gifts/PopupSendGiftsViewMediator.h"
#include "rewards/level/LevelAndStatusService.h"
#include "rewards/respects/RespectCommands.h"
#include "rewards/respects/RespectsService.h"
#include "rewards/wheel/MiniGamesService.h"
#include "rewards/wheel/WheelCommands.h"
#include "rewards/wheel/WheelOfFortuneViewMediator.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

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

// The received gift opens the profile popup through the run's popup manager.
class UserProfilePopupOpener final : public IUserProfilePopup {
public:
    explicit UserProfilePopupOpener(std::shared_ptr<theme::PopupManager> popups)
        : popups_(std::move(popups)) {}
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

// The table's openings of the gift shop: a seat's player, or the croupier's whole table.
class TableGiftsShop final : public table::scene::IGiftsShopPopup {
public:
    explicit TableGiftsShop(std::shared_ptr<theme::PopupManager> popups) : popups_(std::move(popups)) {}
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) override {
        // A seat without a user of the registry has nobody to give to.
        if (auto receiver = std::dynamic_pointer_cast<UserBaseModel>(user)) {
            showGiftsShopPopup(*popups_, std::move(receiver));
        }
    }
    void showTableGiftsShop(int tableId) override { showGiftsShopPopup(*popups_, nullptr, tableId); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The daily popup's close on iOS: the notifications' set-up, mapped after the rewards.
class PushSetUpOnClose final : public IPushNotificationsService {
public:
    explicit PushSetUpOnClose(Injector& injector) : injector_(injector) {}
    void init() override {
        if (auto service = injector_.tryGetInstance<notifications::PushNotificationsService>()) {
            service->init();
        }
    }

private:
    Injector& injector_;
};

}  // namespace

void showGiftsShopPopup(theme::PopupManager& popups, std::shared_ptr<UserBaseModel> user, int tableId) {
    popups.showPopup(theme::PopupClass::of<PopupGiftsShopView>(), GiftsShopData{std::move(user), tableId},
                     true);
}

void mapRewardsWiring(Injector& injector) {
    // Whether the mini-games popup is open: MiniGamesWiring.
    mapRewardsServices(injector);
    injector.map<IPushNotificationsService>().toValue(std::make_shared<PushSetUpOnClose>(injector));
    injector.map<table::scene::IGiftsShopPopup>().toFactory(
        [](Injector& i) { return std::make_shared<TableGiftsShop>(i.getInstance<theme::PopupManager>()); });
    injector.map<DailyBonusPopupServices>().toFactory([&injector](Injector& i) {
        auto assets = i.tryGetInstance<resources::AssetUtil>();
        auto games = i.getInstance<IGamePopupState>();
        return std::make_shared<DailyBonusPopupServices>(DailyBonusPopupServices{
            i.getInstance<BonusService>(), i.getInstance<theme::PopupManager>(),
            i.getInstance<theme::IPromptManager>(), i.getInstance<locale::ILocaleUtil>(),
            i.tryGetInstance<device::SoundService>(), assets ? &assets->lobbyAssetManager() : nullptr,
            i.getInstance<MiniGamesService>(), assets ? &assets->miniGamesAssetManager() : nullptr,
            i.tryGetInstance<ICurrencyService>(), [&injector, games, assets] {
                if (assets && !games->isGamePopupOpen()) {
                    resources::DisposeMiniGamesAssetsCommand(injector).execute();
                }
            }});
    });
    injector.map<WheelOfFortuneServices>().toFactory([](Injector& i) {
        return std::make_shared<WheelOfFortuneServices>(WheelOfFortuneServices{
            i.getInstance<MiniGamesService>(), i.getInstance<BonusService>(),
            i.tryGetInstance<UserApplicationModel>(), i.tryGetInstance<table::IMarketView>(),
            i.tryGetInstance<device::SoundService>(), i.getInstance<theme::IPromptManager>(),
            i.getInstance<locale::ILocaleUtil>()});
    });
    injector.map<GiftPopupServices>().toFactory([](Injector& i) {
        auto resources = i.tryGetInstance<resources::ResourceService>();
        auto popups = i.getInstance<theme::PopupManager>();
        return std::make_shared<GiftPopupServices>(GiftPopupServices{
            i.getInstance<GiftsService>(), popups, i.tryGetInstance<resources::IImageService>(),
            [resources](const std::string& name) {
                return resources ? resources->getSmallGiftURL(name) : std::string();
            },
            [resources](const std::string& name) {
                return resources ? resources->getBigGiftURL(name) : std::string();
            },
            i.getInstance<locale::ILocaleUtil>(), i.getInstance<UserApplicationModel>(),
            i.getInstance<UserService>(), i.tryGetInstance<ICurrencyService>(),
            i.tryGetInstance<table::IMarketView>(), i.tryGetInstance<device::IAnalyticsTracker>(),
            std::make_shared<UserProfilePopupOpener>(popups)});
    });
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<PopupDailyBonusView>().toMediator<PopupDailyBonusViewMediator>();
        mediators->map<PopupGiftsShopView>().toMediator<PopupGiftsShopViewMediator>();
        mediators->map<PopupSendGiftView>().toMediator<PopupSendGiftViewMediator>();
        mediators->map<PopupSendGiftsView>().toMediator<PopupSendGiftsViewMediator>();
        mediators->map<PopupReceivedGiftView>().toMediator<PopupReceivedGiftViewMediator>();
        mediators->map<WheelOfFortuneView>().toMediator<WheelOfFortuneViewMediator>();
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
