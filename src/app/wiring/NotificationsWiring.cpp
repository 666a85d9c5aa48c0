/*
 * Turns events of other features into entries of the notification queue. Small adapters stand
 * behind the neighbour interfaces; a call on one becomes a notification kind with its values,
 * handed to the NotificationService that queueOf looks up at that moment. The adapters hold no
 * queue and no entries, just a reference to the injector, which therefore has to outlive them.
 * mapNotificationsWiring maps the feature first and then the adapters and button makers over it.
 * The two command steps work on the same service: one clears it at logout, the other offers it the
 * guest notice at start-up.
 */
#include "app/wiring/NotificationsWiring.h"

#include <functional>
#include <memory>
#include <string>

#include "app/root/ScreenSetup.h"
#include "chat/ChatNeighbours.h"
#include "chat/model/ChatEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/ILogger.h"
#include "core/utils/SystemUtil.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/LobbyView.h"
#include "market/MarketNeighbours.h"
#include "market/service/VIPService.h"
#include "notifications/NotificationsFeature.h"
#include "notifications/NotificationsNeighbours.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationCommands.h"
#include "notifications/service/NotificationService.h"
#include "notifications/view/NotificationViewServices.h"
#include "notifications/view/informer/PopupNotificationView.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/PushKit.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/bonus/BonusModel.h"
#include "rewards/model/respects/RespectRecords.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/collection/CollectionsService.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"
#include "rewards/view/gifts/PopupReceivedGiftView.h"
#include "server/providers/IPokerUserProvider.h"
#include "social/realms/SocialService.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/TourneyNeighbours.h"
#include "users/currency/Currency.h"
#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/records/UserContracts.h"

namespace qx::app {

namespace {

using inject::Injector;
using notifications::NotificationKind;
using notifications::NotificationService;
using notifications::NotificationValues;

// The name under which the game screen finds its message button.
constexpr const char* MESSAGE_BUTTON = "NotificationEnterView";

// Looked up anew for a call, so an adapter can be built and mapped without touching the queue.
// Callers dereference the result unchecked: the service must be mapped by the time the first
// notice arrives.
std::shared_ptr<NotificationService> queueOf(Injector& injector) {
    return injector.getInstance<NotificationService>();
}

// The users' kinds.
class UsersQueue final : public INotificationService {
public:
    // Keeps a reference, not a share: the injector must live as long as whoever holds this
    // adapter.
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
    // The result tells the caller whether a request from this user was still waiting: true when
    // one was found and taken out, false when there was nothing to withdraw.
    bool removeAskOurFriendship(const std::string& globalUserId) override {
        auto queue = queueOf(injector_);
        // The match is by kind and user id together, so another kind of notice about the same user
        // is left alone. The result is a raw pointer or null; the local shared pointer keeps the
        // service alive while it is in use.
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
    // The way in for the users' kinds. The values are taken by value and moved on, and the prepare
    // flag passes through unchanged; it is chosen per kind by the methods above, for example false
    // for the two currency bonuses and true for the friendship notices.
    void add(const char* kind, NotificationValues values, bool prepare) {
        queueOf(injector_)->addNotification(kind, std::move(values), prepare);
    }
    Injector& injector_;
};

// The rewards' kinds. It calls the queue directly, so kind, values and prepare flag stand together
// in one line per method.
class RewardsQueue final : public rewards::IRewardsNotifications {
public:
    explicit RewardsQueue(Injector& injector) : injector_(injector) {}
    void addGiftReceived(const std::shared_ptr<UserBaseModel>& sender,
                         const std::shared_ptr<UserGiftItemModel>& gift) override {
        // Two values travel in one entry, the sender first and the gift second. The order is part
        // of what the entry carries, so keep it in step with whatever reads this kind.
        queueOf(injector_)->addNotification(NotificationKind::GIFT_RECEIVED, {sender, gift}, true);
    }
    void addRespectReceived(const std::shared_ptr<UserBaseModel>& sender,
                            const rewards::GameRespectsContract& record) override {
        queueOf(injector_)->addNotification(NotificationKind::RESPECT_RECEIVED, {sender, record}, true);
    }
    void addNewAchievement(const std::shared_ptr<AchievementModel>& level) override {
        queueOf(injector_)->addNotification(NotificationKind::NEW_ACHIEVEMENT, {level}, true);
    }
    void addNewLevel(const std::shared_ptr<const rewards::LevelConfigModel>& level) override {
        // Passes false for prepare, as the full collection does, while the other rewards kinds
        // pass true.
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

// The chat's single kind: the notice carries the user and not the text of the message.
class ChatQueue final : public chat::IPrivateMessageNotices {
public:
    explicit ChatQueue(Injector& injector) : injector_(injector) {}
    void addPrivateMessage(const std::shared_ptr<UserBaseModel>& user) override {
        queueOf(injector_)->addNotification(NotificationKind::PRIVATE_MESSAGE, {user}, true);
    }

private:
    Injector& injector_;
};

// The market's kinds. These calls leave out the prepare flag, so they follow the default declared
// by addNotification; a change of that default changes them, but not the adapters that pass the
// flag.
class MarketQueue final : public market::INotificationService {
public:
    explicit MarketQueue(Injector& injector) : injector_(injector) {}
    void addObtainCurrency() override {
        // No values either: the kind alone is the whole notice.
        queueOf(injector_)->addNotification(NotificationKind::OBTAIN_CURRENCY);
    }
    void addBuyVIP(const UserVIPContract& vipModel) override {
        queueOf(injector_)->addNotification(NotificationKind::BUY_VIP, {vipModel});
    }
    void addVIPBonus() override { queueOf(injector_)->addNotification(NotificationKind::VIP_BONUS); }

private:
    Injector& injector_;
};

// The tourneys' kinds. Game notices are found again by table id, so the tourneys can ask about or
// withdraw one without keeping a handle to it.
class TourneyQueue final : public tourney::ITourneyNotifications {
public:
    explicit TourneyQueue(Injector& injector) : injector_(injector) {}
    // Only tests the pointer for null. With a notice queued for table 7, asking for 7 gives true
    // and asking for 8 gives false.
    bool hasOnGameTourney(int tableId) const override {
        return queueOf(injector_)->getNotification(NotificationKind::ON_GAME_TOURNEY,
                                                   notifications::TourneyTableIdData{tableId}) != nullptr;
    }
    // Does nothing when no notice for the table is queued, so callers need not ask
    // hasOnGameTourney first.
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
        // A knock-out without a user is logged and dropped here, before it reaches the queue. With
        // a user and a bonus of 50 the entry carries the user first and 50 second.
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
        // The popup manager is optional here: while none is available the tap is ignored.
        auto popups = injector_.tryGetInstance<theme::PopupManager>();
        if (!popups) {
            return;
        }
        // One class key serves both calls, so what is closed and what is shown are the same popup.
        // The close has to come first; the other way round it would take away the informer just
        // asked for.
        const auto& clazz = theme::PopupClass::of<notifications::PopupNotificationView>();
        popups->closeByClass(clazz);
        popups->showPopup(clazz);
    }

private:
    Injector& injector_;
};

// The shell's screen, as the notification rows see it.
class ScreenOrientation final : public notifications::IScreenOrientation {
public:
    explicit ScreenOrientation(Injector& injector) : injector_(injector) {}
    // Null when no screen source is available, so a caller must test the result before connecting.
    // The signal belongs to the screen source: the pointer is borrowed, and holding it does not
    // keep the source alive.
    sigc::signal<void()>* orientationChanged() override {
        const auto screen = injector_.tryGetInstance<IScreenSource>();
        return screen ? &screen->orientationChanged() : nullptr;
    }

private:
    Injector& injector_;
};

}  // namespace

// Unlike the adapters, this step fetches the queue when it is built and holds a share of it. The
// service must be mapped before the step is made, and execute clears that very instance.
LogoutQueueStep::LogoutQueueStep(Injector& injector) : queue_(queueOf(injector)) {}

void LogoutQueueStep::execute() {
    notifications::ClearNotificationsCommand(queue_).execute();
}

// Keeps just the injector; what the notice depends on is read in execute, so it reflects the state
// at the step's turn and not at its construction.
GuestNoticeStep::GuestNoticeStep(Injector& injector) : injector_(injector) {}

void GuestNoticeStep::execute() {
    auto social = injector_.tryGetInstance<social::SocialService>();
    // The mapping is tested before the model is asked for, and a missing one becomes null. Without
    // a social service and a user model the command receives an empty realm and false, so the step
    // can run without either of them.
    auto me = injector_.hasMapping<UserApplicationModel>() ? injector_.getInstance<UserApplicationModel>()
                                                           : nullptr;
    notifications::ShowGuestUserAuthNotificationCommand(
        queueOf(injector_), social ? social->realm() : std::string(), me && me->isFirstGameSession())
        .execute();
}

// Nothing is queued here. The queue adapters are built at once as ready values, which works
// because their constructors do no more than store the injector.
void mapNotificationsWiring(Injector& injector) {
    notifications::mapFeature(injector, locale::LocaleFormatters::shared());
    injector.map<notifications::IScreenOrientation>().toSingleton<ScreenOrientation>();
    injector.remap<INotificationService>().toValue(std::make_shared<UsersQueue>(injector));
    injector.remap<rewards::IRewardsNotifications>().toValue(std::make_shared<RewardsQueue>(injector));
    injector.remap<chat::IPrivateMessageNotices>().toValue(std::make_shared<ChatQueue>(injector));
    injector.remap<market::INotificationService>().toValue(std::make_shared<MarketQueue>(injector));
    injector.map<tourney::ITourneyNotifications>().toValue(std::make_shared<TourneyQueue>(injector));

    injector.map<lobby::INotificationButton>().toSingleton<LobbyNotificationButton>();
    using MakeButton = std::function<std::unique_ptr<qx::scene::Node>()>;
    // Mapped by type and name together, so a requester needs both to find it. The value is a
    // maker, not a button: a call builds a new button that the caller owns. View services are
    // looked up inside the call, and the captured reference requires the injector to outlive the
    // maker.
    injector.map<MakeButton>(MESSAGE_BUTTON).toValue(std::make_shared<MakeButton>([&injector] {
        auto services = injector.getInstance<notifications::NotificationViewServices>();
        return std::make_unique<notifications::NotificationEnterView>(services->assets, services->stageHeight,
                                                                      services->clickFeedback);
    }));
}

}  // namespace qx::app
