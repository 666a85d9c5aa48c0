#include "app/wiring/NotificationsWiring.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>

#include "app/root/ScreenSetup.h"
#include "chat/service/ChatEvent.h"
#include "chat/service/ChatNeighbours.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/SystemUtil.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LobbyView.h"
#include "market/MarketNeighbours.h"
#include "market/service/VIPService.h"
#include "notifications/NotificationCommands.h"
#include "notifications/NotificationEvent.h"
#include "notifications/NotificationService.h"
#include "notifications/kinds/NotificationKinds.h"
#include "notifications/push/PushNotifications.h"
#include "notifications/view/GameScreenInformer.h"
#include "notifications/view/InformerPopups.h"
#include "notifications/view/NotificationEnterView.h"
#include "notifications/view/NotificationEnterViewMediator.h"
#include "notifications/view/NotificationsViewMediator.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/PushKit.h"
#include "profile/achievements/PopupAchievementItemView.h"
#include "profile/collections/PopupCollectionItemView.h"
#include "profile/popup/PopupUserProfile.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/bonus/BonusModel.h"
#include "rewards/bonus/BonusService.h"
#include "rewards/bonus/PopupDailyBonusView.h"
#include "rewards/collection/CollectionsService.h"
#include "rewards/gifts/PopupReceivedGiftView.h"
#include "rewards/respects/RespectRecords.h"
#include "server/providers/IPokerUserProvider.h"
#include "social/realms/SocialService.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/table/ITableModel.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/session/game/IGameService.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewEvents.h"
#include "tourney/TourneyNeighbours.h"
#include "users/currency/Currency.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/records/UserContracts.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::app {

namespace {

using inject::Injector;
using notifications::NotificationKind;
using notifications::NotificationService;
using notifications::NotificationValues;

// The name under which the game screen finds its message button.
constexpr const char* MESSAGE_BUTTON = "NotificationEnterView";

std::shared_ptr<NotificationService> queueOf(Injector& injector) {
    return injector.getInstance<NotificationService>();
}

// What the kinds open and send, over the run's popups and commands.
class QueueActions final : public notifications::INotificationActions {
public:
    explicit QueueActions(Injector& injector) : injector_(injector) {}

    void showUserProfile(const std::shared_ptr<UserBaseModel>& user,
                         const std::optional<std::string>& openPage,
                         const std::shared_ptr<CollectionModel>& collection) override {
        auto shown = user;
        if (!shown && injector_.hasMapping<UserApplicationModel>()) {
            shown = injector_.getInstance<UserApplicationModel>();
        }
        if (auto popups = injector_.tryGetInstance<theme::PopupManager>()) {
            popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                              profile::UserProfilePopupData{shown, openPage, collection});
        }
    }
    void acceptFriendship(const std::shared_ptr<UserFriendModel>& entry) override {
        if (auto direct = injector_.tryGetInstance<inject::DirectCommandMap>(); direct && entry) {
            direct->map<AcceptFriendshipCommand>().withPayload(entry).execute();
        }
    }
    void declineFriendship(const std::string& globalUserId) override {
        if (auto direct = injector_.tryGetInstance<inject::DirectCommandMap>()) {
            direct->map<DeclineFriendshipCommand>()
                .withPayload(std::make_shared<std::string>(globalUserId))
                .execute();
        }
    }
    void openPrivateChat(const std::shared_ptr<UserBaseModel>& partner) override {
        injector_.getInstance<IQXEventDispatcher>()->dispatchEventClassWith<chat::ChatEvent>(
            chat::ChatEvent::OPEN_PRIVATE_CHAT_POPUP, chat::OpenPrivateChatData{partner});
    }
    // The player's own gift, achievement level and collection item, enlarged.
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift) override {
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (popups && gift) {
            popups->showPopup(theme::PopupClass::of<PopupReceivedGiftView>(),
                              ReceivedGiftData{gift, injector_.getInstance<UserApplicationModel>()});
        }
    }
    void showAchievement(const std::shared_ptr<AchievementModel>& achievement) override {
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (!popups || !achievement) {
            return;
        }
        // The popup shows a whole bundle: the one of the player's that holds this level.
        for (const auto& bundle : injector_.getInstance<UserApplicationModel>()->achievements()) {
            const auto& levels =
                bundle ? bundle->achievements() : std::vector<std::shared_ptr<AchievementModel>>{};
            if (std::find(levels.begin(), levels.end(), achievement) != levels.end()) {
                popups->showPopup(theme::PopupClass::of<profile::PopupAchievementItemView>(),
                                  profile::AchievementItemData{bundle});
                return;
            }
        }
        injector_.getInstance<logging::ILogger>()->warn("no achievement bundle holds the notified level");
    }
    void showCollectionItem(const std::shared_ptr<CollectionItemModel>& item) override {
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (popups && item) {
            popups->showPopup(theme::PopupClass::of<profile::PopupCollectionItemView>(),
                              profile::CollectionItemZoomData{item});
        }
    }
    // The tourney information popup opens by the table's id until it takes the model.
    void showTourneyInfo(const std::shared_ptr<table::ITourneyTableModel>& table) override {
        if (table) {
            injector_.getInstance<lobby::ITourneyPopups>()->showPopupTourneyInfo(table->id());
        }
    }

private:
    Injector& injector_;
};

// The users' kinds.
class UsersQueue final : public INotificationService {
public:
    explicit UsersQueue(Injector& injector) : injector_(injector) {}
    void addOurSocialProfileUnlocked(const std::shared_ptr<UserBaseModel>& user) override {
        add(NotificationKind::OUR_SOCIAL_PROFILE_UNLOCKED, {user}, true);
    }
    void addVisitBonus(const std::shared_ptr<::qx::Currency>& currency) override {
        add(NotificationKind::VISIT_BONUS, {currency}, false);
    }
    void addMobileInstall(const std::shared_ptr<::qx::Currency>& currency) override {
        add(NotificationKind::MOBILE_INSTALL, {currency}, false);
    }
    void addOnOpenUserSocial(const std::shared_ptr<UserBaseModel>& user) override {
        add(NotificationKind::ON_OPEN_USER_SOCIAL, {user}, true);
    }
    void addAskOurFriendship(const std::shared_ptr<UserFriendModel>& entry) override {
        add(NotificationKind::ASK_OUR_FRIENDSHIP, {entry}, true);
    }
    bool removeAskOurFriendship(const std::string& globalUserId) override {
        auto queue = queueOf(injector_);
        auto* found = queue->getNotification(NotificationKind::ASK_OUR_FRIENDSHIP,
                                             notifications::UserIdData{globalUserId});
        if (!found) {
            return false;
        }
        // Withdrawn by the requester: no decline goes out.
        queue->removeNotification(*found);
        return true;
    }
    void addApplicationConfirmed(const std::shared_ptr<UserFriendModel>& entry) override {
        add(NotificationKind::APPLICATION_CONFIRMED, {entry}, true);
    }

private:
    void add(const char* kind, NotificationValues values, bool prepare) {
        queueOf(injector_)->addNotification(kind, std::move(values), prepare);
    }
    Injector& injector_;
};

class RewardsQueue final : public IRewardsNotifications {
public:
    explicit RewardsQueue(Injector& injector) : injector_(injector) {}
    void addGiftReceived(const std::shared_ptr<UserBaseModel>& sender,
                         const std::shared_ptr<UserGiftItemModel>& gift) override {
        queueOf(injector_)->addNotification(NotificationKind::GIFT_RECEIVED, {sender, gift}, true);
    }
    void addRespectReceived(const std::shared_ptr<UserBaseModel>& sender,
                            const GameRespectsContract& record) override {
        queueOf(injector_)->addNotification(NotificationKind::RESPECT_RECEIVED, {sender, record}, true);
    }
    void addNewAchievement(const std::shared_ptr<AchievementModel>& level) override {
        queueOf(injector_)->addNotification(NotificationKind::NEW_ACHIEVEMENT, {level}, true);
    }
    void addNewLevel(const std::shared_ptr<const LevelConfigModel>& level) override {
        queueOf(injector_)->addNotification(NotificationKind::NEW_LEVEL, {level}, false);
    }
    void addOnCollectionItem(const std::shared_ptr<CollectionItemModel>& item) override {
        queueOf(injector_)->addNotification(NotificationKind::ON_COLLECTION_ITEM, {item}, true);
    }
    void addOnCollectionFull(const std::shared_ptr<CollectionModel>& collection) override {
        queueOf(injector_)->addNotification(NotificationKind::ON_COLLECTION_FULL, {collection}, false);
    }

private:
    Injector& injector_;
};

class ChatQueue final : public chat::IPrivateMessageNotices {
public:
    explicit ChatQueue(Injector& injector) : injector_(injector) {}
    void addPrivateMessage(const std::shared_ptr<UserBaseModel>& user) override {
        queueOf(injector_)->addNotification(NotificationKind::PRIVATE_MESSAGE, {user}, true);
    }

private:
    Injector& injector_;
};

class MarketQueue final : public market::INotificationService {
public:
    explicit MarketQueue(Injector& injector) : injector_(injector) {}
    void addObtainCurrency() override {
        queueOf(injector_)->addNotification(NotificationKind::OBTAIN_CURRENCY);
    }
    void addBuyVIP(const UserVIPContract& vipModel) override {
        queueOf(injector_)->addNotification(NotificationKind::BUY_VIP, {vipModel});
    }
    void addVIPBonus() override { queueOf(injector_)->addNotification(NotificationKind::VIP_BONUS); }

private:
    Injector& injector_;
};

class TourneyQueue final : public tourney::ITourneyNotifications {
public:
    explicit TourneyQueue(Injector& injector) : injector_(injector) {}
    bool hasOnGameTourney(int tableId) const override {
        return queueOf(injector_)->getNotification(NotificationKind::ON_GAME_TOURNEY,
                                                   notifications::TourneyTableIdData{tableId}) != nullptr;
    }
    void removeOnGameTourney(int tableId) override {
        auto queue = queueOf(injector_);
        if (auto* found = queue->getNotification(NotificationKind::ON_GAME_TOURNEY,
                                                 notifications::TourneyTableIdData{tableId})) {
            queue->removeNotification(*found);
        }
    }
    void addOnGameTourney(const tourney::TourneyNotificationContract& record) override {
        queueOf(injector_)->addNotification(NotificationKind::ON_GAME_TOURNEY, {record}, true);
    }
    void addKnockOutPlayer(const std::shared_ptr<UserBaseModel>& user, double knockoutBonus) override {
        if (!user) {
            injector_.getInstance<logging::ILogger>()->error("knocked-out player without a user model");
            return;
        }
        queueOf(injector_)->addNotification(NotificationKind::KNOCK_OUT_PLAYER, {user, knockoutBonus}, true);
    }

private:
    Injector& injector_;
};

// The lobby top bar's message button; while the bar exists its tap opens the lobby
// informer without data, so on its notifications page whatever page the button proposed.
class LobbyNotificationButton final : public lobby::INotificationButton {
public:
    explicit LobbyNotificationButton(Injector& injector) : injector_(injector) {}
    std::unique_ptr<qx::scene::Node> createNotificationEnterView(double) override {
        // The button sizes itself from the stage, as the bar's slot does.
        auto services = injector_.getInstance<notifications::NotificationViewServices>();
        return std::make_unique<notifications::NotificationEnterView>(services->assets, services->stageHeight,
                                                                      services->clickFeedback);
    }
    // Opening an open informer closes it and opens it again.
    void showNotificationPopup() override {
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (!popups) {
            return;
        }
        const auto& clazz = theme::PopupClass::of<notifications::PopupNotificationView>();
        popups->closeByClass(clazz);
        popups->showPopup(clazz);
    }

private:
    Injector& injector_;
};

// The run's image service, looked up at each call.
class LaterImages final : public resources::IImageService {
public:
    explicit LaterImages(Injector& injector) : injector_(injector) {}
    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data, int priority) override {
        if (auto images = injector_.tryGetInstance<resources::IImageService>()) {
            images->load(url, listener, data, priority);
        } else {
            listener.onLoadImageError(async::makeError<std::runtime_error>("no image service"), data);
        }
    }
    void cancel(const std::string& url, resources::ILoadImageListener& listener) override {
        if (auto images = injector_.tryGetInstance<resources::IImageService>()) {
            images->cancel(url, listener);
        }
    }
    void releaseTexture(const std::shared_ptr<scene::Texture>& texture) override {
        if (auto images = injector_.tryGetInstance<resources::IImageService>()) {
            images->releaseTexture(texture);
        }
    }

private:
    Injector& injector_;
};

std::shared_ptr<NotificationService> makeQueue(Injector& i) {
    NotificationService::Services services;
    auto& context = services.context;
    context.bus = i.getInstance<IQXEventDispatcher>();
    context.texts = i.tryGetInstance<locale::ILocaleUtil>();
    context.runtime = i.getInstance<runtime::IRuntime>();
    context.juggler = i.tryGetInstance<motion::Juggler>().get();
    context.appIcon = [&i](double scale) -> std::unique_ptr<qx::scene::Node> {
        const auto assets = i.tryGetInstance<resources::AssetUtil>();
        try {
            return assets ? assets->getQXIconAvatarImage(scale) : nullptr;
        } catch (const std::exception&) {
            return nullptr;  // the main set is not loaded yet
        }
    };
    context.actions = std::make_shared<QueueActions>(i);
    context.stageHeight = qx::scene::Stage::kLogicalHeight;
    context.assets = [&i]() -> const ui::IAssetManager* {
        auto assets = i.tryGetInstance<resources::AssetUtil>();
        return assets.get();
    };
    context.formatAmount = [](double amount) {
        return format::NumberFormatterUtil::shared().formatNumberString(amount);
    };
    if (auto assets = i.tryGetInstance<resources::AssetUtil>()) {
        auto& avatars = context.avatars;
        avatars.assets = assets.get();
        avatars.textures = assets.get();
        avatars.juggler = i.tryGetInstance<motion::Juggler>().get();
        avatars.runtime = context.runtime.get();
        avatars.phrase = [texts = context.texts](const std::string& key) {
            return texts ? texts->getPhrase(key) : key;
        };
        avatars.logger =
            i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(video::AvatarEnvironment)));
        avatars.stageHeight = qx::scene::Stage::kLogicalHeight;
    }
    // The image and resource services come with the resources step: asked for at each use.
    context.images = std::make_shared<LaterImages>(i);
    const auto address = [&i](std::string (resources::ResourceService::*of)(std::string_view) const) {
        return [&i, of](std::string_view name) {
            auto resources = i.tryGetInstance<resources::ResourceService>();
            return resources ? ((*resources).*of)(name) : std::string();
        };
    };
    context.pictures.bigGift = address(&resources::ResourceService::getBigGiftURL);
    context.pictures.bigAchievement = address(&resources::ResourceService::getBigAchievementURL);
    context.pictures.smallCollection = address(&resources::ResourceService::getSmallCollectionURL);
    context.me = [&i]() -> std::shared_ptr<UserBaseModel> {
        return i.hasMapping<UserApplicationModel>() ? i.getInstance<UserApplicationModel>() : nullptr;
    };
    context.games = [&i] { return i.tryGetInstance<table::IGameService>(); };
    // Read when drawn: the VIP configuration loads at start-up, after the queue is made.
    context.vipPrivileges = [&i] {
        notifications::VipPrivileges privileges;
        const auto vip = i.tryGetInstance<market::VIPService>();
        if (vip && vip->privileges()) {
            privileges.dailyBonusAmount = vip->privileges()->dailyBonusAmount;
            privileges.rotateCount = vip->privileges()->rotateCount;
            privileges.availableProfileCountInVIPStatus = vip->privileges()->availableProfileCountInVIPStatus;
        }
        return privileges;
    };
    context.collectionNameKey = [&i](const CollectionItemModel& item) -> std::optional<std::string> {
        const auto collections = i.tryGetInstance<CollectionsService>();
        return collections ? collections->getNameLocaleIdCollection(item) : std::nullopt;
    };
    services.playSound = [&i](const std::string& name) {
        if (auto sound = i.tryGetInstance<device::SoundService>()) {
            sound->playSound(name, 0, false, false);
        }
    };
    services.logger =
        i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(NotificationService)));
    auto queue = std::make_shared<NotificationService>(std::move(services));
    notifications::registerPlayerKinds(*queue);
    notifications::registerRewardKinds(*queue);
    notifications::registerTourneyKinds(*queue);
    return queue;
}

// The push manager of the platform with the kit it listens to. A phone build without
// a kit of its own runs over the scripted one.
struct PushManagerHolder {
    std::shared_ptr<sdk::IPushKit> kit;
    std::shared_ptr<notifications::IPushNotificationsManager> manager;
};

std::shared_ptr<notifications::IPushNotificationsManager> makePushManager(Injector& i) {
    auto runtime = i.getInstance<runtime::IRuntime>();
    const SystemUtil system(*runtime);
    if (!system.isAndroid() && !system.isIOS()) {
        return std::make_shared<notifications::MockPushNotificationsManager>(*runtime);
    }
    auto holder = std::make_shared<PushManagerHolder>();
    holder->kit = i.tryGetInstance<sdk::IPushKit>();
    if (!holder->kit) {
        holder->kit = std::make_shared<sdk::ScriptedPushKit>();
    }
    holder->manager = std::make_shared<notifications::FirebasePushNotificationsManager>(
        *runtime, *holder->kit, system.isIOS());
    return std::shared_ptr<notifications::IPushNotificationsManager>(holder, holder->manager.get());
}

notifications::PushSetupServices pushSetupServices(Injector& i) {
    notifications::PushSetupServices services;
    if (auto core = i.tryGetInstance<device::FirebaseCore>()) {
        services.firebaseInit = [core] { return core->init(); };
    }
    services.manager = i.getInstance<notifications::IPushNotificationsManager>();
    services.provider = i.tryGetInstance<server::IPokerUserProvider>();
    services.realm = [&i] {
        auto social = i.tryGetInstance<social::SocialService>();
        return social ? social->realm() : std::string();
    };
    const SystemUtil system(*i.getInstance<runtime::IRuntime>());
    services.mobileOS = system.isIOS() ? "IOS" : system.isAndroid() ? "ANDROID" : "PC";
    services.logger = i.getInstanceFor<logging::ILogger>(
        inject::InjectionTarget(typeid(notifications::InitPushNotificationsCommand)));
    return services;
}

}  // namespace

ClearNotificationsCommand::ClearNotificationsCommand(Injector& injector) : queue_(queueOf(injector)) {}

void ClearNotificationsCommand::execute() {
    notifications::ClearNotificationsCommand(queue_).execute();
}

ShowGuestUserAuthNotificationCommand::ShowGuestUserAuthNotificationCommand(Injector& injector)
    : injector_(injector) {}

void ShowGuestUserAuthNotificationCommand::execute() {
    auto social = injector_.tryGetInstance<social::SocialService>();
    auto me = injector_.hasMapping<UserApplicationModel>() ? injector_.getInstance<UserApplicationModel>()
                                                           : nullptr;
    notifications::ShowGuestUserAuthNotificationCommand(
        queueOf(injector_), social ? social->realm() : std::string(), me && me->isFirstGameSession())
        .execute();
}

void mapNotificationsWiring(Injector& injector) {
    // Made from the run's own injector, never from the short-lived one that asks first.
    injector.map<NotificationService>().toFactory(
        [&injector, made = std::shared_ptr<NotificationService>()](Injector&) mutable {
            if (!made) {
                made = makeQueue(injector);
            }
            return made;
        });
    injector.remap<INotificationService>().toValue(std::make_shared<UsersQueue>(injector));
    injector.remap<IRewardsNotifications>().toValue(std::make_shared<RewardsQueue>(injector));
    injector.remap<chat::IPrivateMessageNotices>().toValue(std::make_shared<ChatQueue>(injector));
    injector.remap<market::INotificationService>().toValue(std::make_shared<MarketQueue>(injector));
    injector.map<tourney::ITourneyNotifications>().toValue(std::make_shared<TourneyQueue>(injector));

    injector.map<notifications::NotificationViewServices>().toFactory(
        [&injector, made = std::shared_ptr<notifications::NotificationViewServices>()](Injector&) mutable {
            if (!made) {
                Injector& i = injector;
                made = std::make_shared<notifications::NotificationViewServices>();
                made->queue = queueOf(i);
                made->bus = i.getInstance<IQXEventDispatcher>();
                made->assets = i.tryGetInstance<resources::AssetUtil>().get();
                made->stageHeight = qx::scene::Stage::kLogicalHeight;
                made->ownGlobalUserId = [&i] {
                    return i.hasMapping<UserApplicationModel>()
                               ? i.getInstance<UserApplicationModel>()->globalUserId()
                               : std::string();
                };
                made->phrase = [texts = i.tryGetInstance<locale::ILocaleUtil>()](const std::string& key) {
                    return texts ? texts->getPhrase(key) : key;
                };
                made->juggler = i.tryGetInstance<motion::Juggler>().get();
                made->runtime = i.getInstance<runtime::IRuntime>().get();
                if (const auto screen = i.tryGetInstance<IScreenSource>()) {
                    made->orientationChanged = &screen->orientationChanged();
                }
                if (made->assets) {
                    made->assetScale = made->assets->scaleFactor();
                }
                made->isGameInformerShowing = [&i] {
                    auto popups = i.tryGetInstance<theme::PopupManager>();
                    return popups && popups->isPopupShowing(
                                         theme::PopupClass::of<notifications::PopupOnGameInformerView>());
                };
                made->clickFeedback = [&i] {
                    if (auto sound = i.tryGetInstance<device::SoundService>()) {
                        sound->vibroClick();
                    }
                };
            }
            return made;
        });
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<notifications::NotificationEnterView>()
            .toMediator<notifications::NotificationEnterViewMediator>();
        mediators->map<notifications::NotificationsView>()
            .toMediator<notifications::NotificationsViewMediator>();
        mediators->map<notifications::BaseNotificationPopupView>()
            .toMediator<notifications::BaseNotificationPopupViewMediator>();
    }
    injector.map<notifications::IPushNotificationsManager>().toValue(makePushManager(injector));
    // Run by the start-up on Android and by the daily bonus's close on iOS; never on the desktop.
    injector.map<notifications::PushNotificationsService>().toValue(
        std::make_shared<notifications::PushNotificationsService>(
            *injector.getInstance<runtime::IRuntime>(), [&injector] { return pushSetupServices(injector); }));
    injector.map<lobby::INotificationButton>().toSingleton<LobbyNotificationButton>();
    using MakeButton = std::function<std::unique_ptr<qx::scene::Node>()>;
    injector.map<MakeButton>(MESSAGE_BUTTON).toValue(std::make_shared<MakeButton>([&injector] {
        auto services = injector.getInstance<notifications::NotificationViewServices>();
        return std::make_unique<notifications::NotificationEnterView>(services->assets, services->stageHeight,
                                                                      services->clickFeedback);
    }));
}

void mapNotificationsScreenWiring(Injector& injector) {
    auto popups = injector.tryGetInstance<theme::PopupManager>();
    auto inner = injector.tryGetInstance<table::scene::IGameScreenPopups>();
    if (!popups || !inner) {
        return;
    }
    injector.remap<table::scene::IGameScreenPopups>().toValue(
        std::make_shared<notifications::GameScreenInformerPopups>(std::move(inner), popups));
}

}  // namespace qx::app
