/*
 * Wires the notifications into the run's injector. mapFeature maps two lazy factories, one for the
 * queue and one for the view services, attaches the mediators, and builds the push manager on the
 * spot; mapFeatureViews later wraps the game screen's popups. Most neighbours are optional: they
 * are looked up with tryGetInstance, often inside a lambda at the moment of use, and have a
 * fallback when absent. Those lambdas hold the injector by reference, so it has to outlive the
 * queue, the view services and the push set-up.
 */
#include "notifications/NotificationsFeature.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/events/IQXEventDispatcher.h"
#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/ILogger.h"
#include "core/utils/SystemUtil.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "market/service/VIPService.h"
#include "notifications/NotificationsNeighbours.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationActions.h"
#include "notifications/service/NotificationService.h"
#include "notifications/service/push/FirebasePushNotificationsManager.h"
#include "notifications/service/push/IPushNotificationsManager.h"
#include "notifications/service/push/InitPushNotificationsCommand.h"
#include "notifications/service/push/MockPushNotificationsManager.h"
#include "notifications/service/push/PushNotificationsService.h"
#include "notifications/view/NotificationViewServices.h"
#include "notifications/view/informer/BaseNotificationPopupView.h"
#include "notifications/view/informer/BaseNotificationPopupViewMediator.h"
#include "notifications/view/informer/GameScreenInformer.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "notifications/view/messageButton/NotificationEnterView.h"
#include "notifications/view/messageButton/NotificationEnterViewMediator.h"
#include "notifications/view/page/NotificationsView.h"
#include "notifications/view/page/NotificationsViewMediator.h"
#include "platform/async/Promise.h"
#include "platform/inject/Injector.h"
#include "platform/inject/MediatorMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/PushKit.h"
#include "resources/AssetUtil.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "rewards/service/collection/CollectionsService.h"
#include "server/providers/IPokerUserProvider.h"
#include "social/realms/SocialService.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/session/game/IGameService.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/CollectionModel.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::notifications {

namespace {

using inject::Injector;

// The first call makes the queue through the factory that mapFeature maps, so that mapping has to
// exist by then.
std::shared_ptr<NotificationService> queueOf(Injector& injector) {
    return injector.getInstance<NotificationService>();
}

// The run's image service, looked up at each call.
class LaterImages final : public resources::IImageService {
public:
    explicit LaterImages(Injector& injector) : injector_(injector) {}
    void load(const std::string& url, resources::ILoadImageListener& listener,
              const resources::ImageRequestData& data, int priority) override {
        // Without a service the listener hears the error inside this very call, before load()
        // returns. A caller has to record its request first, as Notification::loadPicture does
        // with its address.
        if (auto images = injector_.tryGetInstance<resources::IImageService>()) {
            images->load(url, listener, data, priority);
        } else {
            listener.onLoadImageError(async::makeError<std::runtime_error>("no image service"), data);
        }
    }
    // With no service there is nothing to cancel: a load() made without one has already been
    // answered with an error.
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

// Fills the services the queue hands to its notifications. What is read directly here (bus, texts,
// runtime, juggler, avatar parts) is fixed when the queue is made; what sits in a lambda follows
// later changes of the injector.
std::shared_ptr<NotificationService> makeQueue(Injector& i, const locale::LocaleFormatters& formatters) {
    NotificationService::Services services;
    auto& context = services.context;
    context.bus = i.getInstance<IQXEventDispatcher>();
    context.texts = i.tryGetInstance<locale::ILocaleUtil>();
    context.runtime = i.getInstance<runtime::IRuntime>();
    // A bare pointer without ownership: the injector's own hold has to keep the juggler alive as
    // long as the queue uses it.
    context.juggler = i.tryGetInstance<motion::Juggler>().get();
    context.appIcon = [&i](double scale) -> std::unique_ptr<qx::scene::Node> {
        const auto assets = i.tryGetInstance<resources::AssetUtil>();
        try {
            return assets ? assets->getQXIconAvatarImage(scale) : nullptr;
        } catch (const std::exception&) {
            return nullptr;  // the main set is not loaded yet
        }
    };
    context.actions = std::make_shared<NotificationActions>(i);
    context.stageHeight = qx::scene::Stage::kLogicalHeight;
    // Looked up at each call, because the assets may be mapped after the queue is made. The local
    // shared pointer ends with the call, so the injector's hold keeps the returned address valid.
    context.assets = [&i]() -> const ui::IAssetManager* {
        auto assets = i.tryGetInstance<resources::AssetUtil>();
        return assets.get();
    };
    context.numbers = formatters.amounts;
    context.numberLocale = formatters.numbers;
    // The formatter is copied into the lambda: `services` is moved into the queue below, and a
    // reference to `context` would dangle after that.
    context.formatAmount = [numbers = context.numbers](double amount) {
        return numbers->formatNumberString(amount);
    };
    // Avatar services are filled only if the assets are mapped by now. Otherwise they stay unset,
    // and Notification::addAvatar checks avatars.assets and draws a plain frame instead.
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
    // Turns an address method of the resource service into a function of the picture's name. For
    // example address(&ResourceService::getBigGiftURL)("rose") calls getBigGiftURL("rose") on the
    // current service, or gives an empty string while none is mapped; Notification::loadPicture
    // answers an empty address with an error.
    const auto address = [&i](std::string (resources::ResourceService::*of)(std::string_view) const) {
        return [&i, of](std::string_view name) {
            auto resources = i.tryGetInstance<resources::ResourceService>();
            return resources ? ((*resources).*of)(name) : std::string();
        };
    };
    context.pictures.bigGift = address(&resources::ResourceService::getBigGiftURL);
    context.pictures.bigAchievement = address(&resources::ResourceService::getBigAchievementURL);
    context.pictures.smallCollection = address(&resources::ResourceService::getSmallCollectionURL);
    // The mapping is tested first, so that asking before a user model is mapped gives null and
    // does not request a missing instance.
    context.me = [&i]() -> std::shared_ptr<UserBaseModel> {
        return i.hasMapping<UserApplicationModel>() ? i.getInstance<UserApplicationModel>() : nullptr;
    };
    context.games = [&i] { return i.tryGetInstance<table::IGameService>(); };
    // Read when drawn: the VIP configuration loads at start-up, after the queue is made.
    context.vipPrivileges = [&i] {
        // Starts from zeros, so a missing VIP service and a service whose privileges are not there
        // yet both read as 0 in all three fields.
        VipPrivileges privileges;
        const auto vip = i.tryGetInstance<market::VIPService>();
        if (vip && vip->privileges()) {
            privileges.dailyBonusAmount = vip->privileges()->dailyBonusAmount;
            privileges.rotateCount = vip->privileges()->rotateCount;
            privileges.availableProfileCountInVIPStatus = vip->privileges()->availableProfileCountInVIPStatus;
        }
        return privileges;
    };
    context.collectionNameKey = [&i](const CollectionItemModel& item) -> std::optional<std::string> {
        const auto collections = i.tryGetInstance<rewards::CollectionsService>();
        return collections ? collections->getNameLocaleIdCollection(item) : std::nullopt;
    };
    services.playSound = [&i](const std::string& name) {
        if (auto sound = i.tryGetInstance<device::SoundService>()) {
            sound->playSound(name, 0, false, false);
        }
    };
    services.logger =
        i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(NotificationService)));
    // Everything in `services` and its `context` has to be set before this move; a later
    // assignment would not reach the queue.
    auto queue = std::make_shared<NotificationService>(std::move(services));
    // The kinds are registered before the queue is handed out, so whoever gets it finds these
    // makers in place.
    registerPlayerKinds(*queue);
    registerRewardKinds(*queue);
    registerTourneyKinds(*queue);
    return queue;
}

// The push manager of the platform with the kit it listens to. A phone build without
// a kit of its own runs over the scripted one.
struct PushManagerHolder {
    // Declared before the manager on purpose of order: members are destroyed in reverse, so the
    // manager, which was built on a reference to the kit, goes first.
    std::shared_ptr<sdk::IPushKit> kit;
    std::shared_ptr<IPushNotificationsManager> manager;
};

// Chooses the manager by platform: neither Android nor iOS gets the mock one, a phone gets the
// Firebase one over the mapped kit or, without it, a scripted kit.
std::shared_ptr<IPushNotificationsManager> makePushManager(Injector& i) {
    auto runtime = i.getInstance<runtime::IRuntime>();
    const SystemUtil system(*runtime);
    if (!system.isAndroid() && !system.isIOS()) {
        return std::make_shared<MockPushNotificationsManager>(*runtime);
    }
    auto holder = std::make_shared<PushManagerHolder>();
    holder->kit = i.tryGetInstance<sdk::IPushKit>();
    if (!holder->kit) {
        holder->kit = std::make_shared<sdk::ScriptedPushKit>();
    }
    // The manager is given the runtime and the kit by reference and owns neither: the injector has
    // to keep the runtime, the holder keeps the kit.
    holder->manager =
        std::make_shared<FirebasePushNotificationsManager>(*runtime, *holder->kit, system.isIOS());
    // The returned pointer shares ownership of the holder but points at the manager, so its last
    // copy frees both. Returning holder->manager alone would let the holder go, and with it a
    // scripted kit the manager still refers to.
    return std::shared_ptr<IPushNotificationsManager>(holder, holder->manager.get());
}

// Runs when the push service calls the lambda given to it in mapFeature, not at mapping time, so
// Firebase, the user provider and the manager are those mapped at that moment.
PushSetupServices pushSetupServices(Injector& i) {
    PushSetupServices services;
    // Without a FirebaseCore, firebaseInit stays an unset function. When set, it holds the core by
    // shared pointer and keeps it alive.
    if (auto core = i.tryGetInstance<device::FirebaseCore>()) {
        services.firebaseInit = [core] { return core->init(); };
    }
    services.manager = i.getInstance<IPushNotificationsManager>();
    services.provider = i.tryGetInstance<server::IPokerUserProvider>();
    // The realm is asked for at each call and is empty while there is no social service.
    services.realm = [&i] {
        auto social = i.tryGetInstance<social::SocialService>();
        return social ? social->realm() : std::string();
    };
    const SystemUtil system(*i.getInstance<runtime::IRuntime>());
    services.mobileOS = system.isIOS() ? "IOS" : system.isAndroid() ? "ANDROID" : "PC";
    services.logger =
        i.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(InitPushNotificationsCommand)));
    return services;
}

}  // namespace

// The queue and the view services are made at the first request, but makePushManager runs inside
// this call, so IRuntime has to be mapped beforehand.
void mapFeature(Injector& injector, const locale::LocaleFormatters& formatters) {
    // Made from the run's own injector, never from the short-lived one that asks first.
    injector.map<NotificationService>().toFactory(
        [&injector, formatters, made = std::shared_ptr<NotificationService>()](Injector&) mutable {
            // The closure keeps the queue, so later requests get the same one. The formatters are
            // captured by copy, because the caller's reference may be gone by the first request.
            if (!made) {
                made = makeQueue(injector, formatters);
            }
            return made;
        });
    injector.map<NotificationViewServices>().toFactory(
        [&injector, made = std::shared_ptr<NotificationViewServices>()](Injector&) mutable {
            if (!made) {
                Injector& i = injector;
                made = std::make_shared<NotificationViewServices>();
                // Asking for the view services also makes the queue if nobody has asked for it
                // yet.
                made->queue = queueOf(i);
                made->bus = i.getInstance<IQXEventDispatcher>();
                // Read once, unlike the queue's asset lookup: if the view services are first
                // requested before AssetUtil is mapped, this stays null for the run and assetScale
                // keeps its default.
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
                // Stores the address of the screen's own signal, which the screen has to keep
                // alive. It is null for a screen that never turns, so users of it have to test it.
                if (const auto screen = i.tryGetInstance<IScreenOrientation>()) {
                    made->orientationChanged = screen->orientationChanged();
                }
                if (made->assets) {
                    made->assetScale = made->assets->scaleFactor();
                }
                made->isGameInformerShowing = [&i] {
                    auto popups = i.tryGetInstance<theme::PopupManager>();
                    return popups && popups->isPopupShowing(theme::PopupClass::of<PopupOnGameInformerView>());
                };
                made->clickFeedback = [&i] {
                    if (auto sound = i.tryGetInstance<device::SoundService>()) {
                        sound->vibroClick();
                    }
                };
            }
            return made;
        });
    // Without a mediator map the services are still mapped, but the three views get no mediators
    // from here.
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<NotificationEnterView>().toMediator<NotificationEnterViewMediator>();
        mediators->map<NotificationsView>().toMediator<NotificationsViewMediator>();
        mediators->map<BaseNotificationPopupView>().toMediator<BaseNotificationPopupViewMediator>();
    }
    // Mapped as a ready value. pushSetupServices fetches it from the injector later, so this
    // mapping has to be in place before the push service asks for its services.
    injector.map<IPushNotificationsManager>().toValue(makePushManager(injector));
    // Run by the start-up on Android and by the daily bonus's close on iOS; never on the desktop.
    injector.map<PushNotificationsService>().toValue(std::make_shared<PushNotificationsService>(
        *injector.getInstance<runtime::IRuntime>(), [&injector] { return pushSetupServices(injector); }));
}

// Does nothing when either popup service is missing, leaving the existing mapping as it was.
void mapFeatureViews(Injector& injector) {
    auto popups = injector.tryGetInstance<theme::PopupManager>();
    auto inner = injector.tryGetInstance<table::scene::IGameScreenPopups>();
    if (!popups || !inner) {
        return;
    }
    // The present popups were fetched above, before the remap; afterwards the same request would
    // return the wrapper itself. A second run would therefore wrap the wrapper.
    injector.remap<table::scene::IGameScreenPopups>().toValue(
        std::make_shared<GameScreenInformerPopups>(std::move(inner), popups));
}

}  // namespace qx::notifications
