/*
 * Maps the popups, prompts, resources, sound and settings of a run, and later rescales and takes
 * down what was mapped. mapUiModels and mapUiServices have to run before mapUiSteps, which fetches
 * the resources model and the asset store they map. Costly or late-dependent objects are made on
 * first request and kept in holders shared by their factories. applyViewPort and disposeUi look up
 * each service without insisting on it, so they pass over what a run has not mapped.
 */
#include "app/wiring/UiWiring.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/startup/StartupSteps.h"
#include "base/ApplicationProperties.h"
#include "base/Model.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleResources.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/utils/SystemUtil.h"
#include "device/IMobileStatusManager.h"
#include "device/SecureStoreSetup.h"
#include "device/SettingsManager.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "platform/motion/Juggler.h"
#include "platform/net/IHttpClient.h"
#include "platform/runtime/IRuntime.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/storage/Amf3.h"
#include "resources/AssetUtil.h"
#include "resources/BootstrapPrepareResourcesCommand.h"
#include "resources/FileWorker.h"
#include "resources/ImageService.h"
#include "resources/ResourceService.h"
#include "resources/ResourcesModel.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/Neighbours.h"
#include "social/model/SocialEvent.h"
#include "table/scene/animation/TweenFactory.h"
#include "table/scene/cards/CardMeshBatchKeeper.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/table/GameObjectDescriptor.h"
#include "theme/controls/LoadingBar.h"
#include "theme/notices/IUserLogout.h"
#include "theme/notices/NoticePopupOpener.h"
#include "theme/popups/ClearPopupsCommand.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptManager.h"

namespace qx::app {

namespace {

// The popup manager with what its popups are built of, kept alive as long as it is.
class ShellPopupManager final : public theme::PopupManager {
public:
    // Delegates so that the shared pointers already exist as parameters when the base class is
    // built. The base needs the objects before the members that keep them alive are constructed.
    explicit ShellPopupManager(inject::Injector& injector)
        : ShellPopupManager(
              injector.getInstance<PriorityKeyDownEventDispatcher>(),
              injector.getInstance<resources::AssetUtil>(), injector.getInstance<locale::ILocaleUtil>(),
              *injector.getInstance<theme::LoadingBarFactory>(),
              injector.getInstance<runtime::IRuntime>()->platform().platform == runtime::Platform::IOS) {}
    // The members below are destroyed before the base class's own destructor runs. Pooled popups
    // may still use the keys, assets and locale, so the pool is emptied here while those are
    // alive.
    ~ShellPopupManager() override { clearPool(); }

private:
    // The base is initialised first, from references, and only then are the pointers moved into
    // the members. Moving a shared pointer leaves the object where it is, so the addresses given
    // to the base stay valid.
    ShellPopupManager(std::shared_ptr<PriorityKeyDownEventDispatcher> keys,
                      std::shared_ptr<resources::AssetUtil> assets,
                      std::shared_ptr<locale::ILocaleUtil> locale, theme::LoadingBarFactory loadingBar,
                      bool isIOS)
        : PopupManager(environmentOf(*keys, *assets, *locale, std::move(loadingBar), isIOS)),
          keys_(std::move(keys)),
          assets_(std::move(assets)),
          locale_(std::move(locale)) {}

    // Static because it runs before any part of the manager exists. The environment holds raw
    // pointers for the keys, assets and locale; the members keys_, assets_ and locale_ are what
    // keeps them valid.
    static theme::PopupEnvironment environmentOf(PriorityKeyDownEventDispatcher& keys,
                                                 resources::AssetUtil& assets, locale::ILocaleUtil& locale,
                                                 theme::LoadingBarFactory loadingBar, bool isIOS) {
        theme::PopupEnvironment environment;
        environment.keys = &keys;
        environment.assets = &assets;
        environment.locale = &locale;
        environment.stageHeight = scene::Stage::kLogicalHeight;
        environment.isIOS = isIOS;
        environment.loadingBar = std::move(loadingBar);
        return environment;
    }

    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
};

// The notices' sign-out: the social service's request, which the logout command answers.
class ShellUserLogout final : public theme::IUserLogout {
public:
    explicit ShellUserLogout(inject::Injector& injector)
        : dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}
    // Only sends the event. mapSocialWiring ties it to the logout command, so the notices do not
    // depend on that command.
    void logout() override {
        dispatcher_->dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    }

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

// The remote images, made on first use: the transport's HTTP client comes with the server wiring.
class LazyImageService {
public:
    // The injector matters on the first call only; later calls return the service already made. If
    // a lookup throws, service_ stays empty and the next call tries again.
    std::shared_ptr<resources::ImageService> get(inject::Injector& injector) {
        if (!service_) {
            service_ = std::make_shared<resources::ImageService>(
                *injector.getInstance<runtime::IRuntime>(), *injector.getInstance<net::IHttpClient>(),
                *injector.getInstance<resources::IFileWorker>(), scale_,
                injector.getInstance<logging::ILogger>());
        }
        return service_;
    }
    // A scale set before the first image request is kept for the constructor, and one set
    // afterwards is also passed on. With setScaleFactor(2) and then get(), the service starts at
    // 2; in the other order it starts at 1 and is changed to 2.
    void setScaleFactor(double scale) {
        scale_ = scale;
        if (service_) {
            service_->setScaleFactor(scale);
        }
    }

private:
    std::shared_ptr<resources::ImageService> service_;
    double scale_ = 1;
};

// The start-up or reconnect step of that name runs a new C.
template <class C>
void mapStepTo(inject::Injector& injector, const char* name) {
    // remap lets a later mapping replace an earlier one of the same name. The command is built
    // with the injector that asks for it, not the one used for mapping.
    injector.remap<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
        [](inject::Injector& i) -> std::unique_ptr<inject::ICommand> { return std::make_unique<C>(i); }));
}

bool isQtRuntime(runtime::IRuntime& runtime) {
    return dynamic_cast<runtime::QtRuntime*>(&runtime) != nullptr;
}

std::shared_ptr<resources::IFileWorker> fileWorkerFor(runtime::IRuntime& runtime) {
    // Only the Qt runtime takes posts from another thread.
    if (isQtRuntime(runtime)) {
        return std::make_shared<resources::ThreadFileWorker>(runtime);
    }
    return std::make_shared<resources::InlineFileWorker>(runtime);
}

// A run without a display (headless, tests) plays silently.
bool isOffscreen() {
    // getenv gives null for an unset variable, and a string_view must not be built from null, so
    // the pointer is tested first. The match is exact: "offscreen" gives true, "xcb" or an unset
    // variable false.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && std::string_view(platform) == "offscreen";
}

// The sound service asks only whether other music plays when the game starts; a run
// without the platform's status manager has none.
class NoOtherMusic final : public device::IMobileStatusManager {
public:
    bool isNetworkConnected() override { return true; }
    void subscribeOnNetworkState() override {}
    void unsubscribeOnNetworkState() override {}
    bool isMusicActive() override { return false; }
    std::string getFullVersion() override { return {}; }
    void visitMarket() override {}
    std::string getMarketName() override { return {}; }
};

// Sound and vibration with what they play through. Made on first use (the resources
// step initialises both), when the platform's status manager is mapped if it ever is.
class DeviceSound {
public:
    // The order of the steps matters: the status manager, the backend, the sound manager and the
    // vibration must exist before the sound service, which is built on references to them.
    explicit DeviceSound(inject::Injector& injector)
        : runtime_(injector.getInstance<runtime::IRuntime>()),
          assets_(injector.getInstance<resources::AssetUtil>()),
          status_(injector.tryGetInstance<device::IMobileStatusManager>()) {
        // Guarantees that status_ can be dereferenced further down, whether or not the platform
        // mapped a manager.
        if (!status_) {
            status_ = std::make_shared<NoOtherMusic>();
        }
        if (isQtRuntime(*runtime_) && !isOffscreen()) {
            auto logger = injector.getInstance<logging::ILogger>();
            backend_ =
                sound::SdlAudioBackend::open(32, [logger](std::string_view note) { logger->info(note); });
        }
        // Covers both ways to have no backend: the open was skipped for this runtime or display,
        // or it was tried and gave nothing. Either way sound calls still have a backend to go to.
        if (!backend_) {
            backend_ = std::make_unique<sound::SilentAudioBackend>(*runtime_);
        }
        manager_ = std::make_unique<sound::SoundManager>(*backend_);
        vibration_ =
            std::make_shared<device::VibrationManager>(device::createVibe(SystemUtil(*runtime_), std::clog));
        // This object is made on first use, when the application may already be inactive, so the
        // present state is read instead of assumed.
        vibration_->setActiveApplication(runtime_->isActive());
        // The loader must not keep the asset store alive on its own. Once the store is gone, each
        // sound name reads as not found.
        std::weak_ptr<resources::AssetUtil> assets = assets_;
        sound_ = std::make_shared<device::SoundService>(
            *manager_, *status_, *vibration_,
            [assets](const std::string& name) -> std::optional<storage::Bytes> {
                auto a = assets.lock();
                auto wav = a ? a->getSound(name) : std::nullopt;
                if (!wav) {
                    return std::nullopt;
                }
                // The bytes are copied, so the result does not depend on the asset store's buffer.
                return storage::Bytes(wav->begin(), wav->end());
            },
            injector.getInstance<logging::ILogger>());
    }

    // The service was built on references to members of this object, so whoever keeps the returned
    // pointer also relies on this DeviceSound staying alive.
    std::shared_ptr<device::SoundService> sound() const { return sound_; }
    std::shared_ptr<device::VibrationManager> vibration() const { return vibration_; }

private:
    // Members are destroyed in reverse order: the sound service goes first, then the vibration,
    // the sound manager, the backend and the status manager. A new member belongs after whatever
    // it refers to.
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<resources::AssetUtil> assets_;
    std::shared_ptr<device::IMobileStatusManager> status_;
    std::unique_ptr<sound::IAudioBackend> backend_;
    std::unique_ptr<sound::SoundManager> manager_;
    std::shared_ptr<device::VibrationManager> vibration_;
    std::shared_ptr<device::SoundService> sound_;
};

}  // namespace

void mapUiModels(inject::Injector& injector) {
    injector.map<resources::ResourcesModel>().toSingleton();
    // The constructor asks for the asset store and the loading bar factory, which mapUiServices
    // maps, so the manager must not be requested before that has run.
    injector.map<theme::PopupManager>().toSingleton<ShellPopupManager>();
}

void mapUiServices(inject::Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto assets = std::make_shared<resources::AssetUtil>(*runtime);
    injector.map<resources::AssetUtil>().toValue(assets);
    // The spinner of popup frames and overlays, from the main set.
    injector.map<theme::LoadingBarFactory>().toValue(std::make_shared<theme::LoadingBarFactory>(
        [assets]() -> std::unique_ptr<ui::Control> { return std::make_unique<theme::LoadingBar>(*assets); }));
    auto prompts = std::make_shared<theme::PromptManager>(
        *assets, *runtime, *injector.getInstance<motion::Juggler>(), *injector.getInstance<scene::Stage>(),
        injector.getInstance<logging::ILogger>());
    // One object under two types, so a container set through the class also serves those who hold
    // the interface.
    injector.map<theme::PromptManager>().toValue(prompts);
    injector.map<theme::IPromptManager>().toValue(prompts);
    injector.map<server::IPopupOpener>().toSingleton<theme::NoticePopupOpener>();
    injector.map<theme::IUserLogout>().toSingleton<ShellUserLogout>();
}

namespace {

void mapResourceSteps(inject::Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto logger = injector.getInstance<logging::ILogger>();
    // The same worker serves the resource service and, through the mapping below, the remote
    // images, so file work has one place to run.
    auto worker = fileWorkerFor(*runtime);
    auto assets = injector.getInstance<resources::AssetUtil>();
    assets->setLoggers(logger, logger, logger, logger);
    std::weak_ptr<resources::AssetUtil> scaleOf = assets;
    auto service = std::make_shared<resources::ResourceService>(
        *runtime, *worker, runtime->storagePath(runtime::StorageLocation::Data),
        injector.getInstance<resources::ResourcesModel>(),
        [scaleOf] {
            // A weak pointer keeps the resource service from extending the asset store's life;
            // without the store the scale reads as 1.
            auto a = scaleOf.lock();
            return a ? static_cast<int>(a->scaleFactor()) : 1;
        },
        logger);
    service->setProperties(injector.getInstance<ApplicationProperties>());
    injector.map<resources::IFileWorker>().toValue(worker);
    injector.map<resources::ResourceService>().toValue(service);
    injector.map<locale::ILocaleResources>().toValue(service);
    auto images = std::make_shared<LazyImageService>();
    // The holder is mapped as well as the image service, so that applyViewPort can set the scale
    // without causing the service to be made.
    injector.map<LazyImageService>().toValue(images);
    // Made once, with the run's injector (not the one that asks first).
    injector.map<resources::IImageService>().toFactory(
        [images, &injector](inject::Injector&) -> std::shared_ptr<resources::IImageService> {
            // The captured reference is used at a later time, so the injector passed to this
            // function has to outlive the factory.
            return images->get(injector);
        });
    // The step initialises the model's theme with the main set.
    injector.map<ITheme>().toFactory([](inject::Injector& i) {
        auto model = i.getInstance<ApplicationModel>();
        // The pointer addresses the theme but shares ownership of the model, so holding the theme
        // keeps the model it lives in alive.
        return std::shared_ptr<ITheme>(model, &model->theme());
    });
    // Made when the step first asks: one per run, measured on the table picture then.
    auto metrics = std::make_shared<std::shared_ptr<table::scene::GameObjectDescriptor>>();
    std::weak_ptr<resources::AssetUtil> tableOf = assets;
    injector.map<resources::IGameObjectDescriptor>().toFactory(
        [metrics, tableOf](inject::Injector&) -> std::shared_ptr<resources::IGameObjectDescriptor> {
            // The outer pointer is shared by every copy of this lambda, so a descriptor made
            // through one copy is found by the others.
            if (!*metrics) {
                *metrics = std::make_shared<
                    table::scene::GameObjectDescriptor>(table::scene::embeddedTableLayouts(), [tableOf] {
                    const auto a = tableOf.lock();
                    const auto picture = a ? a->getTableImage() : nullptr;
                    // A missing store or picture gives a size of 0 by 0, so the caller gets a
                    // point and no null is dereferenced.
                    return picture ? scene::Point{picture->width(), picture->height()} : scene::Point{0, 0};
                });
            }
            return *metrics;
        });
    // The card pools, made when the step first asks (one per run): pictures cut from the
    // main atlas, animations on the stage's juggler.
    struct CardPieces {
        // The cards factory is built on references to the two makers, so they are declared before
        // it and destroyed after it.
        std::unique_ptr<table::scene::CardMeshBatchKeeper> pictures;
        std::unique_ptr<table::scene::TweenFactory> tweens;
        std::shared_ptr<table::scene::CardsFactory> cards;
    };
    auto pieces = std::make_shared<CardPieces>();
    injector.map<resources::ICardsFactory>().toFactory(
        [pieces, assets, &injector](inject::Injector&) -> std::shared_ptr<resources::ICardsFactory> {
            // cards is filled last and is the mark that all three pieces exist. If making one of
            // them throws, it stays empty and the next request builds the set again.
            if (!pieces->cards) {
                pieces->pictures = std::make_unique<table::scene::CardMeshBatchKeeper>(*assets);
                pieces->tweens =
                    std::make_unique<table::scene::TweenFactory>(*injector.getInstance<motion::Juggler>());
                pieces->cards =
                    std::make_shared<table::scene::CardsFactory>(*pieces->pictures, *pieces->tweens, nullptr);
            }
            return pieces->cards;
        });
    // The table's other animations share the cards' tween maker (one per run).
    injector.map<table::scene::ITweenFactory>().toFactory(
        [pieces](inject::Injector& i) -> std::shared_ptr<table::scene::ITweenFactory> {
            // Called for its side effect: it makes the card pieces if nobody has asked for them
            // yet. Without it, a request for tweens ahead of the cards would get a null pointer.
            i.getInstance<resources::ICardsFactory>();
            // Shares ownership of the whole set of pieces, so the tween maker lives as long as
            // anyone holds it.
            return std::shared_ptr<table::scene::ITweenFactory>(pieces, pieces->tweens.get());
        });
    mapStepTo<resources::BootstrapPrepareResourcesCommand>(injector, step::PREPARE_RESOURCES);
}

void mapDeviceServices(inject::Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    // A store mapped earlier is kept, and then no desktop store is opened at all.
    if (!injector.hasMapping<storage::ISecureStore>()) {
        // The settings' store; the key file beside it (mode 0600).
        auto opened = std::make_shared<device::SecureStoreSetup>(device::openDesktopSecureStore(
            runtime->storagePath(runtime::StorageLocation::Data), *injector.getInstance<logging::ILogger>()));
        // The mapped pointer addresses the store but owns the whole setup, so whatever else the
        // setup holds lives as long as the store is in use.
        injector.map<storage::ISecureStore>().toValue(
            std::shared_ptr<storage::ISecureStore>(opened, opened->store.get()));
    }
    if (!injector.hasMapping<storage::Amf3ClassRegistry>()) {
        injector.map<storage::Amf3ClassRegistry>().toValue(std::make_shared<storage::Amf3ClassRegistry>());
    }
    injector.map<device::SettingsManager>().toSingleton();
    injector.map<DeviceSound>().toSingleton();
    // Both device services come out of the one DeviceSound, so asking for either makes both, and
    // the vibration handed out is the one the sound service uses.
    injector.map<device::SoundService>().toFactory(
        [](inject::Injector& i) { return i.getInstance<DeviceSound>()->sound(); });
    injector.map<device::VibrationManager>().toFactory(
        [](inject::Injector& i) { return i.getInstance<DeviceSound>()->vibration(); });
}

}  // namespace

void mapUiSteps(inject::Injector& injector) {
    mapDeviceServices(injector);
    mapResourceSteps(injector);
    // The reconnect's step that empties the screen.
    mapStepTo<theme::ClearPopupsCommand>(injector, server::ClearPopupsStep::NAME);
}

// The asset store and the remote images must follow the same scale, so both are set here. With
// scaleSet 2 the store gets 2 and the stage's size, and the images get 2 even if their service is
// not made yet.
void applyViewPort(inject::Injector& injector, int scaleSet, int stageWidth, int stageHeight) {
    if (auto assets = injector.tryGetInstance<resources::AssetUtil>()) {
        assets->setScaleFactor(scaleSet);
        assets->setStageSize(stageWidth, stageHeight);
    }
    if (auto images = injector.tryGetInstance<LazyImageService>()) {
        images->setScaleFactor(scaleSet);
    }
}

// Takes the market down first, while the popup manager still has its root, and the prompts last.
void disposeUi(inject::Injector& injector) {
    if (auto market = injector.tryGetInstance<market::MarketScreen>()) {
        market->dispose();
    }
    if (auto popups = injector.tryGetInstance<theme::PopupManager>()) {
        // Closing comes before clearing, so whatever the closing returns to the pool is cleared
        // too. The root is let go last, as the manager itself may live on in the injector after
        // the stage is gone.
        popups->closeAll(true);
        popups->clearPool();
        popups->setRoot(nullptr);
    }
    if (auto prompts = injector.tryGetInstance<theme::PromptManager>()) {
        prompts->setPromptContainer(nullptr);
    }
}

}  // namespace qx::app
