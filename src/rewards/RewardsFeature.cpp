#include "rewards/RewardsFeature.h"

#include <functional>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/time/TimeUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MadeOnce.h"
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
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx {

namespace {

using inject::Injector;

template <class T>
logging::LoggerPtr loggerOf(Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

std::function<std::string(const std::string&)> shortDateOf(Injector& i) {
    auto formatter = i.tryGetInstance<format::DateTimeFormatter>();
    return [formatter](const std::string& iso) -> std::string {
        if (iso.empty()) {
            return {};
        }
        try {
            return TimeUtil::formatDateFromISO8601(
                formatter ? *formatter : format::DateTimeFormatter::shared(), iso);
        } catch (const std::exception&) {
            return {};
        }
    };
}

}  // namespace

void mapRewardsServices(Injector& injector) {
    inject::remapMadeOnce<BonusService>(injector, [](Injector& i) {
        return std::make_shared<BonusService>(BonusService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(),
            [&i] { return std::shared_ptr<DailyBonusModel>(i.instantiate<DailyBonusModel>()); },
            loggerOf<BonusService>(i)});
    });
    inject::remapMadeOnce<MiniGamesService>(injector, [](Injector& i) {
        return std::make_shared<MiniGamesService>(
            i.tryGetInstance<server::IPokerUserProvider>(),
            std::shared_ptr<WheelOfFortuneModel>(i.instantiate<WheelOfFortuneModel>()));
    });
    inject::remapMadeOnce<GiftsService>(injector, [](Injector& i) {
        return std::make_shared<GiftsService>(GiftsService::Services{
            loggerOf<GiftsService>(i), i.getInstance<UserApplicationModel>(),
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.tryGetInstance<IRewardsNotifications>(), i.getInstance<UserService>(), shortDateOf(i)});
    });
    inject::remapMadeOnce<RespectsService>(injector, [](Injector& i) {
        return std::make_shared<RespectsService>(RespectsService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<UserApplicationModel>(),
            i.tryGetInstance<UserService>(), i.tryGetInstance<IRewardsNotifications>(),
            i.getInstance<IQXEventDispatcher>(), loggerOf<RespectsService>(i)});
    });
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
    inject::remapMadeOnce<LevelAndStatusService>(injector, [](Injector& i) {
        return std::make_shared<LevelAndStatusService>(LevelAndStatusService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.getInstance<UserApplicationModel>(), i.tryGetInstance<IRewardsNotifications>(),
            i.tryGetInstance<IRateUsLevel>(), loggerOf<LevelAndStatusService>(i)});
    });
    inject::remapMadeOnce<CollectionsService>(injector, [](Injector& i) {
        return std::make_shared<CollectionsService>(CollectionsService::Services{
            i.tryGetInstance<server::IPokerUserProvider>(), i.tryGetInstance<ICurrencyService>(),
            i.getInstance<UserApplicationModel>(), i.tryGetInstance<IRewardsNotifications>(),
            loggerOf<CollectionsService>(i)});
    });
}

void mapRewardsCommands(inject::CommandMap& commands) {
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

}  // namespace qx
