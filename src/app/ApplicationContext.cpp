#include "app/ApplicationContext.h"

#include <ostream>

#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "app/wiring/Configs.h"
#include "app/wiring/GameScreenWiring.h"
#include "app/wiring/UiWiring.h"
#include "app/wiring/UserAds.h"
#include "base/LoggerDependencyProvider.h"
#include "base/Model.h"
#include "base/QXEventDispatcherExtension.h"
#include "core/memory/GCConsoleLogger.h"
#include "device/Analytics.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "theme/PelvanoMobileTheme.h"

namespace qx::app {

namespace {

const std::vector<std::string> kLandscape = {"rotatedLeft", "rotatedRight"};

}  // namespace

ApplicationContext::ApplicationContext(runtime::IRuntime& runtime, scene::Stage& stage, IScreenSource* screen,
                                       std::ostream& console, Options options)
    : runtime_(runtime),
      stage_(stage),
      logBuffer_([&runtime] { return runtime.wallClockMilliseconds(); }),
      logging_(runtime, logBuffer_, console,
               [this](std::string_view line) {
                   if (errorTracker_) {
                       errorTracker_->log(std::string(line));
                   }
               }),
      memory_(runtime),
      texts_(std::make_shared<locale::LocaleUtil>()),
      properties_(std::make_shared<ApplicationProperties>()),
      clock_(runtime),
      juggler_(runtime) {
    memory_.setLogger(std::make_shared<GCConsoleLogger>());
    // Stage settings (no scaling, top-left, full screen) are the window's own on the desktop.
    runtime_.activated().connect(sigc::mem_fun(*this, &ApplicationContext::onActivate));
    runtime_.deactivated().connect(sigc::mem_fun(*this, &ApplicationContext::onDeactivate));
    screen_ = std::make_unique<ScreenSetup>(runtime_, screen, kLandscape);
    screen_->change().connect(sigc::mem_fun(*this, &ApplicationContext::updateViewPort));
    // Controls take their styles and validation from the toolkit once on the stage.
    toolkit_ = std::make_unique<ui::Toolkit>(runtime_, stage_, juggler_);

    context_ = std::make_unique<inject::Context>(runtime_, dispatcher_);
    auto& injector = context_->injector();
    mapLoggerProvider(injector, logging_.application());
    context_->afterInitializing([this] { logger_->info("Context initialize handler"); });
    QXEventDispatcherExtension bundle(dispatcher_);
    context_->install(bundle);

    // What the configurations find already made: the run's texts, language, properties and theme.
    locale::DeviceService::Options deviceOptions;
    deviceOptions.storedLanguage = options.storedLanguage;
    deviceOptions.versionNumber = options.versionNumber;
    deviceOptions.texts = texts_.get();
    device_ = std::make_shared<locale::DeviceService>(runtime_, deviceOptions);
    injector.map<locale::ILocaleUtil>().toValue(texts_);
    injector.map<locale::IDeviceService>().toValue(device_);
    // The text system's bitmap fonts: the theme's, filled by the asset sets.
    injector.map<ui::FontRegistry>().toValue(fonts_);
    injector.map<ApplicationProperties>().toValue(properties_);
    injector.map<PropertiesSource>().toValue(
        std::make_shared<PropertiesSource>(std::move(options.properties)));
    injector.map<logging::LocaleLogManager>().toValue(logBuffer_);
    injector.map<motion::Juggler>().toValue(juggler_);
    // The device's screen, for the views that follow its turns.
    if (screen) {
        injector.map<IScreenSource>().toValue(std::shared_ptr<IScreenSource>(screen, [](IScreenSource*) {}));
    }
    injector.map<ui::Toolkit>().toValue(*toolkit_);
    injector.map<GameScreenMetrics>().toValue(std::make_shared<GameScreenMetrics>([this] {
        return table::scene::ScreenMetrics{static_cast<double>(viewPort_.stageWidth),
                                           static_cast<double>(viewPort_.stageHeight), isLongIPhone(),
                                           static_cast<double>(viewPort_.longIPhoneIndent)};
    }));
    injector.map<CurrentDateTimeUtil>().toValue(clock_);
    injector.map<GCMemoryUtil>().toValue(memory_);
    theme::NativeTextInputSetup nativeInput;
    if (const runtime::Platform platform = runtime_.platform().platform;
        platform != runtime::Platform::Desktop) {
        nativeInput = {options.nativeTextInput, platform};
    }
    injector.map<ThemeFactory>().toValue(std::make_shared<ThemeFactory>(theme::PelvanoMobileTheme::factory(
        fonts_, logging_.application().getLogger("PelvanoMobileTheme"), logBuffer_, std::move(nativeInput))));

    context_->configure([this](inject::Injector& i) { ApplicationConfig(i, stage_).configure(); })
        .configure<CommandsConfig>()
        .configure<ModelsConfig>()
        .configure<ServiceConfig>()
        .configure<ManagersConfig>()
        .configure<MediatorsConfig>();
    if (options.server) {
        context_->configure(std::move(options.server));
    }
    logger_ = logging_.framework().getLogger("ApplicationContext");

    // The scene: SceneRoot as the root of the stage, made on the next turn as the
    // scene reports its root once its graphics are ready (so listeners of the first
    // events can be in place).
    root_ = &stage_.addChild(std::make_unique<SceneRoot>());
    context_->initialize();
    errorTracker_ = injector.tryGetInstance<device::IErrorTracker>();
    toolkit_->setTheme(&injector.getInstance<ApplicationModel>()->theme().styles());
    // Vibration passes from here; back from the background the sound stays muted while a
    // partner's promo video shows (the video gives it back when it closes).
    activation_ = std::make_unique<device::DeviceActivation>(
        runtime_, *injector.getInstance<device::SoundService>(),
        *injector.getInstance<device::VibrationManager>(), [&injector] {
            auto promo = injector.tryGetInstance<PromoVideoState>();
            return promo && promo->isVideoShowed && promo->isVideoShowed();
        });
    context_->mediatorMap().observe(stage_);
    runtime_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) {
            onRootCreated();
        }
    });
    updateViewPort();
    frameTick_ = runtime_.frame().connect([this](std::int64_t) { clock_.updateTimeTick(); });
}

ApplicationContext::~ApplicationContext() {
    activation_.reset();
    disposeUi(context_->injector());
    context_->mediatorMap().stopObserving();
    context_->mediatorMap().unmediateAll();
    if (root_) {
        auto gone = stage_.removeChild(*root_);
        root_ = nullptr;
    }
    // What the injector holds may still use the juggler and the texts on its way out.
    context_.reset();
    toolkit_.reset();
}

void ApplicationContext::onRootCreated() {
    logger_->info("scene root created");
    if (initApplication_) {
        logger_->warn("initApplication already");
        return;
    }
    logger_->info("initApplication");
    initApplication_ = true;
    root_->initApplication();
}

bool ApplicationContext::isLongIPhone() const {
    return app::isLongIPhone(runtime_.platform().platform, screen_->width(), screen_->height());
}

void ApplicationContext::trackUncaughtError(const std::string& text, const std::string& data) {
    logger_->fatal("trackUncaughtError. type: {0}, data: {1}", text, data);
}

void ApplicationContext::updateViewPort() {
    const int width = static_cast<int>(screen_->width());
    const int height = static_cast<int>(screen_->height());
    viewPort_ = computeViewPort(width, height, screen_->stage().fullScreenWidth());
    stage_.setViewport(width, height);
    applyViewPort(context_->injector(), stage_.scaleSet(), viewPort_.stageWidth, viewPort_.stageHeight);
    // Last: a resize lays the screens out again, once the assets know the new stage.
    root_->setStageSize(viewPort_.stageWidth, viewPort_.stageHeight);
}

void ApplicationContext::onActivate() {
    if (logger_) {
        logger_->warn("stage activate");
    }
    juggler_.setPaused(false);
}

void ApplicationContext::onDeactivate() {
    if (logger_) {
        logger_->warn("stage deactivate");
    }
    // The scene stops in the background; the frame tick of the clock goes on while frames come.
    juggler_.setPaused(true);
}

}  // namespace qx::app
