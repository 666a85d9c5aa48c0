/*
 * Wires the rewards into the injector, the mediator map and the command map. The mappings are
 * factories that look up their collaborators when they run, so the order of mapping matters less
 * than what is mapped by the time of first use. Collaborators fetched with tryGetInstance may be
 * null and are passed on as such, while those fetched with getInstance are required. Popups reach
 * the services through bundles, which gather service pointers, asset managers and small callbacks
 * in one struct.
 */
#include "rewards/RewardsFeature.h"

#include <functional>
#include <memory>
#include <string>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/time/TimeUtil.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"
#include "platform/inject/MediatorMap.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "resources/ScreenAssetSets.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/achievement/AchievementCommands.h"
#include "rewards/service/achievement/AchievementService.h"
#include "rewards/service/bonus/BonusCommands.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/collection/CollectionCommands.h"
#include "rewards/service/collection/CollectionsService.h"
#include "rewards/service/gifts/GiftCommands.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "rewards/service/respects/RespectCommands.h"
#include "rewards/service/respects/RespectsService.h"
#include "rewards/service/wheel/MiniGamesService.h"
#include "rewards/service/wheel/WheelCommands.h"
#include "rewards/view/bonus/PopupDailyBonusViewMediator.h"
#include "rewards/view/gifts/GiftPopupServices.h"
#include "rewards/view/gifts/PopupGiftsShopViewMediator.h"
#include "rewards/view/gifts/PopupReceivedGiftViewMediator.h"
#include "rewards/view/gifts/PopupSendGiftViewMediator.h"
#include "rewards/view/gifts/PopupSendGiftsViewMediator.h"
#include "rewards/view/wheel/WheelOfFortuneViewMediator.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::rewards {

namespace {

using inject::Injector;

// Asks for the logger on behalf of T: the injection target names T as the requesting class, so a
// logger mapping can tell its users apart.
template <class T>
logging::LoggerPtr loggerOf(Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

// Builds the function that turns an ISO 8601 date into display text. The injector's formatter is
// looked up once, here, and preferred; the raw pointer is the fallback and must outlive the
// returned function.
std::function<std::string(const std::string&)> shortDateOf(Injector& i, format::DateTimeFormatter* dates) {
    auto formatter = i.tryGetInstance<format::DateTimeFormatter>();
    return [formatter, dates](const std::string& iso) -> std::string {
        // An empty date, or no formatter from either source, gives an empty text.
        if (iso.empty() || (!formatter && dates == nullptr)) {
            return {};
        }
        // A date that cannot be parsed must not break the caller, so an exception while formatting
        // also ends as an empty text.
        try {
            return TimeUtil::formatDateFromISO8601(formatter ? *formatter : *dates, iso);
        } catch (const std::exception&) {
            return {};
        }
    };
}

// The table's openings of the gift shop: a seat's player, or the croupier's whole table.
class TableGiftsShop final : public table::scene::IGiftsShopPopup {
public:
    explicit TableGiftsShop(std::shared_ptr<theme::PopupManager> popups) : popups_(std::move(popups)) {}
    // The table knows its players through its own interface, while the shop needs the registry's
    // class. The cast gives null both for a null user and for one of another class, and then
    // nothing opens.
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) override {
        // A seat without a user of the registry has nobody to give to.
        if (auto receiver = std::dynamic_pointer_cast<UserBaseModel>(user)) {
            showGiftsShopPopup(*popups_, std::move(receiver));
        }
    }
    // The null receiver together with the table id is what marks a gift for the table instead of
    // one player.
    void showTableGiftsShop(int tableId) override { showGiftsShopPopup(*popups_, nullptr, tableId); }

private:
    // Shared, so the popup manager lives at least as long as this opener.
    std::shared_ptr<theme::PopupManager> popups_;
};

// Registers the services. The Services structs are filled by position, so the order of the
// arguments must follow the order of the struct's fields; two swapped pointers of the same type
// would still compile.
void mapServices(Injector& injector, const locale::LocaleFormatters& formatters) {
    // The service gets a function that makes a fresh daily model when called, not a single model.
    // That function holds the injector by reference, so the injector must outlive the service.
    inject::remapMadeOnce<BonusService>(injector, [](Injector& i) {
        return std::make_shared<BonusService>(BonusService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(),
            [&i] { return std::shared_ptr<DailyBonusModel>(i.instantiate<DailyBonusModel>()); },
            loggerOf<BonusService>(i)});
    });
    // Unlike the bonus service, this one receives its wheel model ready made, together with the
    // service itself.
    inject::remapMadeOnce<MiniGamesService>(injector, [](Injector& i) {
        return std::make_shared<MiniGamesService>(
            i.tryGetInstance<server::IPokerUserProvider>(),
            std::shared_ptr<WheelOfFortuneModel>(i.instantiate<WheelOfFortuneModel>()));
    });
    // Just the dates pointer is captured, not the formatters struct; the formatter behind it must
    // live as long as the gifts service, whose date function keeps the pointer.
    inject::remapMadeOnce<GiftsService>(injector, [dates = formatters.dates](Injector& i) {
        return std::make_shared<GiftsService>(GiftsService::Services{
            loggerOf<GiftsService>(i), i.getInstance<UserApplicationModel>(),
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.tryGetInstance<IRewardsNotifications>(), i.getInstance<UserService>(), shortDateOf(i, dates)});
    });
    // User model and user service are optional here, though the gifts service requires both; the
    // event dispatcher is the one collaborator besides the logger that must be mapped.
    inject::remapMadeOnce<RespectsService>(injector, [](Injector& i) {
        return std::make_shared<RespectsService>(RespectsService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<UserApplicationModel>(),
            i.tryGetInstance<UserService>(), i.tryGetInstance<IRewardsNotifications>(),
            i.getInstance<IQXEventDispatcher>(), loggerOf<RespectsService>(i)});
    });
    // The video side asks for its own interface and is forwarded to the mapping above, so both
    // types lead to the same object and share its state.
    injector.remap<video::IRespectsService>().toFactory(
        [](Injector& i) -> std::shared_ptr<video::IRespectsService> {
            return i.getInstance<RespectsService>();
        });
    inject::remapMadeOnce<AchievementService>(injector, [](Injector& i) {
        return std::make_shared<AchievementService>(AchievementService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.getInstance<UserApplicationModel>(), i.tryGetInstance<IRewardsNotifications>(),
            loggerOf<AchievementService>(i)});
    });
    // The inner braces fill a nested group with the same five collaborators the achievement
    // service takes; the rate-us data follows outside it and may be null.
    inject::remapMadeOnce<LevelAndStatusService>(injector, [](Injector& i) {
        return std::make_shared<LevelAndStatusService>(LevelAndStatusService::Services{
            {i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
             i.getInstance<UserApplicationModel>(), i.tryGetInstance<IRewardsNotifications>(),
             loggerOf<LevelAndStatusService>(i)},
            i.tryGetInstance<IRateUsLevel>()});
    });
    inject::remapMadeOnce<CollectionsService>(injector, [](Injector& i) {
        return std::make_shared<CollectionsService>(CollectionsService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.getInstance<UserApplicationModel>(), i.tryGetInstance<IRewardsNotifications>(),
            loggerOf<CollectionsService>(i)});
    });
}

// Registers the bundles that the popups' mediators read. They too are filled by position.
void mapPopupServices(Injector& injector, const locale::LocaleFormatters& formatters) {
    // The outer injector is captured by reference for the clean-up callback below, so it must
    // outlive the bundles; the formatters are copied.
    injector.map<DailyBonusPopupServices>().toFactory([&injector, formatters](Injector& i) {
        // Without an AssetUtil, both asset managers are passed as null. Otherwise they are plain
        // pointers that keep nothing alive; the callback's copy of assets is what holds the
        // AssetUtil for as long as the bundle exists.
        auto assets = i.tryGetInstance<resources::AssetUtil>();
        auto games = i.getInstance<IGamePopupState>();
        return std::make_shared<DailyBonusPopupServices>(DailyBonusPopupServices{
            i.getInstance<BonusService>(), i.getInstance<theme::PopupManager>(),
            i.getInstance<theme::IPromptManager>(), i.getInstance<locale::ILocaleUtil>(),
            i.tryGetInstance<device::SoundService>(), assets ? &assets->lobbyAssetManager() : nullptr,
            i.getInstance<MiniGamesService>(), assets ? &assets->miniGamesAssetManager() : nullptr,
            i.tryGetInstance<ICurrencyService>(),
            [&injector, games, assets] {
                // The game popup's state is read when the callback runs, not when the bundle is
                // built, so a popup opened in between still keeps the mini-games set loaded. The
                // dispose command is made on the spot and finishes before the callback returns.
                if (assets && !games->isGamePopupOpen()) {
                    resources::DisposeMiniGamesAssetsCommand(injector).execute();
                }
            },
            formatters});
    });
    injector.map<WheelOfFortuneServices>().toFactory([](Injector& i) {
        return std::make_shared<WheelOfFortuneServices>(WheelOfFortuneServices{
            i.getInstance<MiniGamesService>(), i.getInstance<BonusService>(),
            i.tryGetInstance<UserApplicationModel>(), i.tryGetInstance<table::IMarketView>(),
            i.tryGetInstance<device::SoundService>(), i.getInstance<theme::IPromptManager>(),
            i.getInstance<locale::ILocaleUtil>()});
    });
    // The gift popups share this one kind of bundle for shop, sending and receiving.
    injector.map<GiftPopupServices>().toFactory([](Injector& i) {
        // Held by the two callbacks below, which keep the service alive; without it both give an
        // empty URL. They have the same signature, small picture first and big second, so swapping
        // them would go unnoticed by the compiler.
        auto resources = i.tryGetInstance<resources::ResourceService>();
        return std::make_shared<GiftPopupServices>(GiftPopupServices{
            i.getInstance<GiftsService>(), i.getInstance<theme::PopupManager>(),
            i.tryGetInstance<resources::IImageService>(),
            [resources](const std::string& name) {
                return resources ? resources->getSmallGiftURL(name) : std::string();
            },
            [resources](const std::string& name) {
                return resources ? resources->getBigGiftURL(name) : std::string();
            },
            i.getInstance<locale::ILocaleUtil>(), i.getInstance<UserApplicationModel>(),
            i.getInstance<UserService>(), i.tryGetInstance<ICurrencyService>(),
            i.tryGetInstance<table::IMarketView>(), i.tryGetInstance<device::IAnalyticsTracker>(),
            i.getInstance<IUserProfilePopup>()});
    });
}

// Pairs the popup views with their mediators. A mediator may look up its bundle as soon as it is
// constructed, so the bundles must be mapped before such a view is shown.
void mapMediators(inject::MediatorMap& mediators) {
    mediators.map<PopupDailyBonusView>().toMediator<PopupDailyBonusViewMediator>();
    mediators.map<PopupGiftsShopView>().toMediator<PopupGiftsShopViewMediator>();
    mediators.map<PopupSendGiftView>().toMediator<PopupSendGiftViewMediator>();
    mediators.map<PopupSendGiftsView>().toMediator<PopupSendGiftsViewMediator>();
    mediators.map<PopupReceivedGiftView>().toMediator<PopupReceivedGiftViewMediator>();
    mediators.map<WheelOfFortuneView>().toMediator<WheelOfFortuneViewMediator>();
}

}  // namespace

// The services are mapped even when there is no mediator map, so other features can still use them
// in a run without screens.
void mapFeature(Injector& injector, const locale::LocaleFormatters& formatters) {
    mapServices(injector, formatters);
    // The popups' part needs the run's mediator map: without one there is nothing to show.
    auto mediators = injector.tryGetInstance<inject::MediatorMap>();
    if (!mediators) {
        return;
    }
    // Mapped past the check because opening the shop needs the popup manager, which is looked up
    // when the table first asks.
    injector.map<table::scene::IGiftsShopPopup>().toFactory(
        [](Injector& i) { return std::make_shared<TableGiftsShop>(i.getInstance<theme::PopupManager>()); });
    mapPopupServices(injector, formatters);
    mapMediators(*mediators);
}

// Ties events to the commands that carry them out. The bonus events are mapped together with their
// event class, the user events by their type constant alone.
void mapFeatureCommands(inject::CommandMap& commands) {
    commands.map<BonusEvent>(BonusEvent::ON_COLLECT_BONUS).toCommand<CollectBonusCommand>();
    commands.map<BonusEvent>(BonusEvent::ON_WHEEL_SPIN).toCommand<WheelSpinCommand>();
    commands.map(UserEvent::GET_USER_GIFTS).toCommand<GetUserGiftsCommand>();
    commands.map(UserEvent::SUBSCRIBE_ON_ACCEPT_GIFT).toCommand<SubscribeOnAcceptGiftCommand>();
    commands.map(UserEvent::DELETE_USER_GIFT).toCommand<DeleteUserGiftCommand>();
    commands.map(UserEvent::SEND_GIFT).toCommand<SendGiftCommand>();
    commands.map(UserEvent::GET_USER_COLLECTIONS).toCommand<GetUserCollectionsCommand>();
    commands.map(UserEvent::ON_EXCHANGE_COLLECTIONS).toCommand<ExchangeCollectionCommand>();
    commands.map(UserEvent::SEND_RESPECT).toCommand<SendRespectCommand>();
    commands.map(UserEvent::GET_USER_ACHIEVEMENTS).toCommand<GetUserAchievementsCommand>();
}

}  // namespace qx::rewards
