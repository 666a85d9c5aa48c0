/*
 * Drives the whole application start up, from the scene root to the lobby, on a clock that moves
 * when a test advances it. The fixture builds the context over its own resource folder and
 * collects start-up events and load progress from the context's dispatcher. A test calls start(),
 * advances the runtime, then reads the events, the scene, the log or objects taken from the
 * injector. Doubles stand in for the server, and a hook lets a test add or replace mappings after
 * them. The last test uses the finished shell to check what a table session asks of it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PreloaderView.h"
#include "app/root/SceneRoot.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "base/Model.h"
#include "core/events/QXEvent.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/utils/Random.h"
#include "device/IMobileStatusManager.h"
#include "device/SoundName.h"
#include "device/SoundService.h"
#include "device/VibrationManager.h"
#include "lobby/view/LobbyView.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/sdk/NativeTextInput.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/text/FontRegistry.h"
#include "resources/AssetUtil.h"
#include "resources/TempDir.h"
#include "support/FakeMobileStatus.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/away/AwayCommands.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/SessionGuards.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/table/TableFactory.h"
#include "theme/PelvanoMobileTheme.h"
#include "theme/controls/NativeInputTextEditor.h"
#include "theme/popups/PromptManager.h"
#include "users/UsersConfig.h"
#include "users/neighbours/Neighbours.h"

namespace qx::app {
namespace {

using ::testing::ElementsAre;

class ApplicationContextTest : public ::testing::Test {
protected:
    // The lobby's bars draw their texts in the vector fonts.
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }
    // Builds a context and attaches the collectors but moves no time, so the test has to advance
    // the runtime itself. A second call in one test must follow context.reset(): the screen is
    // replaced first, and the old context would be left with a pointer to a destroyed one.
    void start(int width = 1280, int height = 720, std::function<void(inject::Injector&)> server = {},
               std::shared_ptr<sdk::INativeTextInput> nativeTextInput = nullptr) {
        // The folder belongs to the fixture and not to the context, so a second start in the same
        // test finds what the first one wrote.
        runtime.setStorageRoot(storage.root().string());
        screen = std::make_unique<FixedScreen>(width, height);
        ApplicationContext::Options options{
            PropertiesSource{std::string(Config::devConfig()), "stage_version=dev\n"}};
        options.nativeTextInput = std::move(nativeTextInput);
        // The doubles are mapped first, so the test's hook runs after them and can remap a service
        // or add one. What the hook captures by reference must still be alive whenever the context
        // uses it.
        options.server = [server = std::move(server)](inject::Injector& injector) {
            testing::mapNoServer(injector);
            // Calling an empty std::function throws std::bad_function_call, so the default hook
            // has to be skipped.
            if (server) {
                server(injector);
            }
        };
        context =
            std::make_unique<ApplicationContext>(runtime, stage, screen.get(), console, std::move(options));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        for (const char* type :
             {ApplicationEvent::INIT_APPLICATION, ApplicationEvent::CREATE_PRELOADER,
              ApplicationEvent::INIT_APPLICATION_COMPLETE, ApplicationEvent::CREATE_LOBBY}) {
            // These listeners are added after the constructor and are still expected to hear
            // "init_application", so the start up must not send its events from inside the
            // constructor.
            context->dispatcher().addEventListener(type,
                                                   [this](events::Event& e) { events.push_back(e.type()); });
        }
        context->dispatcher().addEventListener(ApplicationEvent::LOAD_PROGRESS, [this](events::Event& e) {
            // The cast is unchecked: a LOAD_PROGRESS event has to be a QXEvent that carries a
            // double.
            progress.push_back(static_cast<QXEvent&>(e).data().as<double>());
        });
    }
    // The reports of the resources step's copies, between the 15th and the 16th eighteenth.
    int copyReports() const {
        // Progress is scaled to eighteenths and both ends are left out. A report of 15.5 / 18 =
        // 0.861 counts, while 15 / 18 and 16 / 18 mark the edges of the step; the 1e-9 keeps
        // rounding from pushing an edge inside.
        return static_cast<int>(std::count_if(progress.begin(), progress.end(), [](double p) {
            return p * 18 > 15 + 1e-9 && p * 18 < 16 - 1e-9;
        }));
    }

    // Members are destroyed in reverse order, so the context goes before the screen, the console,
    // the stage and the runtime it works with, and the folder goes last.
    resources::testing::TempDir storage;  // a resource folder of its own
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    std::ostringstream console;
    std::unique_ptr<FixedScreen> screen;
    std::unique_ptr<ApplicationContext> context;
    std::vector<std::string> events;
    std::vector<double> progress;
};

TEST_F(ApplicationContextTest, TheStartUpRunsFromTheSceneRootToTheLobby) {
    start();
    // Two seconds of manual time carry the start up to the lobby without real waiting; the other
    // tests that need a finished lobby take the same step.
    runtime.advance(2000);
    // The preloader event is sent inside the dispatch of "init_application" (the command map hears it first).
    EXPECT_THAT(events, ElementsAre("init_application_preloader", "init_application",
                                    "init_application_complete", "create_lobby"));
    MainViewContainer* main = context->sceneRoot().mainViewContainer();
    ASSERT_NE(main, nullptr);
    // The preloader has to be gone once the lobby is there, so a start up that left one above the
    // other fails here.
    EXPECT_EQ(main->preloaderView(), nullptr);
    EXPECT_NE(main->lobbyView(), nullptr);
    EXPECT_TRUE(context->context().injector().hasMapping<ApplicationModel>());
    // This is not 1280 divided by the scale set, which would give 426. With a logical height of
    // 320, a 1280 x 720 window is 1280 * 320 / 720 = 568.9 wide, and 568 is expected.
    EXPECT_EQ(context->sceneRoot().stageWidth(), 568);
    EXPECT_EQ(stage.scaleSet(), 3);
    EXPECT_EQ(context->LONG_IPHONE_INDENT(), 20);
}

TEST_F(ApplicationContextTest, AFirstLaunchFillsTheResourceFolderAndTheNextCopiesNothing) {
    start();
    runtime.advance(2000);
    ASSERT_EQ(events.back(), "create_lobby");
    // At least one report inside the copy step shows that files were copied; the second launch
    // below must give none.
    EXPECT_GT(copyReports(), 0);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // The reference belongs to the running context and dangles after the reset below, so it may be
    // used only up to there.
    auto& injector = context->context().injector();
    // The main set at the stage's scale, its fonts in the text system, its sounds and the whole language.
    auto assets = injector.getInstance<resources::AssetUtil>();
    EXPECT_EQ(assets->scaleFactor(), 3);
    EXPECT_NE(assets->getTexture("loading_bar"), nullptr);
    EXPECT_TRUE(injector.getInstance<ui::FontRegistry>()->has("myriad_pro_semibold"));
    EXPECT_TRUE(assets->getSound(device::SoundName::MUSIC).has_value());
    EXPECT_EQ(injector.getInstance<locale::ILocaleUtil>()->getPhrase("errors.auth"),
              "Connection failed. Tap to try again");

    // Ends the first application but keeps the folder and the runtime, which makes the next start
    // a second launch over a filled folder.
    context.reset();
    // Without clearing, the checks below would find the first launch's "create_lobby" and count
    // its copies.
    events.clear();
    progress.clear();
    start();
    runtime.advance(2000);
    EXPECT_EQ(events.back(), "create_lobby");
    EXPECT_EQ(copyReports(), 0);
}

TEST_F(ApplicationContextTest, UserDataToastsReachThePromptLayerPastTheDoublesOfTheServerWiring) {
    start(1280, 720, [](inject::Injector& injector) { (void)injector; });
    runtime.advance(2000);
    auto& injector = context->context().injector();
    injector.getInstance<theme::IPromptManager>()->showPrompt("Bonus", theme::PromptIcon::ICON_INFO);
    // The toast goes in through the interface and is counted on the concrete manager, so both
    // mappings must lead to the same object. A double behind the interface would leave this stack
    // empty.
    EXPECT_EQ(injector.getInstance<theme::PromptManager>()->stack().size(), 1u);
}

TEST_F(ApplicationContextTest, TheBackgroundPausesTheSceneAndTheForegroundResumesIt) {
    start();
    // The test does not wait for the lobby, so pausing has to work at whatever point the start up
    // has reached.
    runtime.advance(100);
    runtime.setActive(false);
    EXPECT_TRUE(context->juggler().paused());
    // find() returns npos for missing text, so "not equal" means that the line was logged.
    EXPECT_NE(context->logBuffer().localeCache().find("WARN [ApplicationContext] stage deactivate"),
              std::string::npos);
    runtime.setActive(true);
    EXPECT_FALSE(context->juggler().paused());
    EXPECT_NE(context->logBuffer().localeCache().find("WARN [ApplicationContext] stage activate"),
              std::string::npos);
}

// The run's sound over a silent backend, so its groups can be read.
struct HeardSound {
    explicit HeardSound(runtime::IRuntime& rt) : backend(rt) {}
    bool muted() { return manager.group(device::SoundName::MUSIC_GROUP).muted(); }

    // The order of these members matters: the manager is built on the backend, and the service on
    // the manager, the status and the vibration, so each must be declared before its user.
    sound::SilentAudioBackend backend;
    sound::SoundManager manager{backend};
    qx::testing::FakeMobileStatus status;
    device::VibrationManager vibration{std::make_unique<device::MobileVibe>()};
    device::SoundService service{
        manager, status, vibration, {}, std::make_shared<logging::CapturingLogger>()};
};

TEST_F(ApplicationContextTest, BackFromTheBackgroundTheSoundStaysMutedWhileAPromoVideoShows) {
    auto heard = std::make_shared<HeardSound>(runtime);
    bool promoShowing = false;
    start(1280, 720, [&](inject::Injector& injector) {
        // The pointer leads to the service but shares ownership of the whole HeardSound, so the
        // backend and the manager under the service live as long as the injector holds it.
        injector.remap<device::SoundService>().toValue(
            std::shared_ptr<device::SoundService>(heard, &heard->service));
        // The state asks the local flag through a reference at each call, so the test can switch
        // the promo on and off after the start.
        injector.map<PromoVideoState>().toValue(
            std::make_shared<PromoVideoState>(PromoVideoState{[&promoShowing] { return promoShowing; }}));
    });
    runtime.advance(2000);
    ASSERT_EQ(events.back(), "create_lobby");
    ASSERT_FALSE(heard->muted());

    // First the plain round trip: leaving mutes, and coming back unmutes when no promo is showing.
    runtime.setActive(false);
    EXPECT_TRUE(heard->muted());
    runtime.setActive(true);
    EXPECT_FALSE(heard->muted());

    // The lobby mutes around a promo view; the video's close unmutes.
    promoShowing = true;
    // The sound is already muted before the application leaves, so coming back must not take that
    // mute away while the flag is true.
    heard->service.setMute(true);
    runtime.setActive(false);
    runtime.setActive(true);
    EXPECT_TRUE(heard->muted()) << "a promo video is on screen";
    // Changing the flag notifies nobody. The mute ends at the next return to the foreground, which
    // is why a second round trip follows.
    promoShowing = false;
    runtime.setActive(false);
    runtime.setActive(true);
    EXPECT_FALSE(heard->muted());
    // The mapped state refers to a local flag, while the fixture's context would outlive this
    // function, so the context is destroyed while the flag still exists.
    context.reset();
}

TEST_F(ApplicationContextTest, TheLogicalStageFollowsTheWindowSize) {
    start(480, 320);
    runtime.advance(100);
    EXPECT_EQ(context->sceneRoot().stageWidth(), 480);
    EXPECT_EQ(context->sceneRoot().stageHeight(), 320);
    // A 480 x 320 window maps one to one to the logical stage and takes set 1, where the default
    // 1280 x 720 takes set 3.
    EXPECT_EQ(stage.scaleSet(), 1);
    EXPECT_EQ(context->LONG_IPHONE_INDENT(), 44);
    EXPECT_FALSE(context->isLongIPhone());
}

// The themed inputs edit through the platform's native fields on Android and iOS; the
// desktop keeps the toolkit's editor even with a layer at hand.
TEST_F(ApplicationContextTest, TheThemeTakesTheNativeTextFieldsOnPhonesOnly) {
    for (const auto platform :
         {runtime::Platform::Android, runtime::Platform::IOS, runtime::Platform::Desktop}) {
        SCOPED_TRACE(int(platform));
        context.reset();
        // The platform is set before start(), so the context is built with it.
        runtime.facts().platform = platform;
        // A new layer for each pass lets the check below compare identity: the theme has to hold
        // this very object on a phone.
        auto layer = std::make_shared<sdk::ScriptedNativeTextInput>();
        start(1280, 720, {}, layer);
        const auto made = (*context->context().injector().getInstance<ThemeFactory>())();
        // This is a plain pointer into the object owned by "made", which must stay in scope for
        // the checks that follow.
        const auto* shellTheme = dynamic_cast<const theme::PelvanoMobileTheme*>(made.get());
        ASSERT_NE(shellTheme, nullptr);
        const bool phone = platform != runtime::Platform::Desktop;
        // On the desktop the layer was offered through the options all the same, so a null here
        // shows that the platform decides and not the presence of a layer.
        EXPECT_EQ(shellTheme->kit().nativeTextInput().layer, phone ? layer : nullptr);
        EXPECT_EQ(shellTheme->kit().nativeTextInput().platform,
                  phone ? platform : runtime::Platform::Desktop);
        // The editor is made from the theme's own settings, which carries the check from the
        // stored layer through to the class of editor a text field gets.
        const auto editor = theme::PelvanoMobileTheme::getTextEditor(
            0xFFFFFF, 9, "Helvetica", false, scene::HAlign::Left, shellTheme->kit().nativeTextInput());
        EXPECT_EQ(dynamic_cast<const theme::NativeInputTextEditor*>(editor.get()) != nullptr, phone);
        context.reset();
    }
    runtime.facts().platform = runtime::Platform::Desktop;
}

TEST_F(ApplicationContextTest, AnUncaughtErrorIsOneFatalLine) {
    start();
    context->trackUncaughtError("Error", "Error #7: boom");
    EXPECT_NE(context->logBuffer().localeCache().find(
                  "FATAL [ApplicationContext] trackUncaughtError. type: Error, data: Error #7: boom"),
              std::string::npos);
}

}  // namespace
}  // namespace qx::app

namespace qx::app {
namespace {

// Pairs a name with a check whose type is hidden in a std::function, so that unrelated interfaces
// fit into one list. The name is there for the failure message.
template <class I>
std::pair<const char*, std::function<bool(inject::Injector&)>> resolves(const char* name) {
    return {name, [](inject::Injector& injector) { return injector.getInstance<I>() != nullptr; }};
}

TEST_F(ApplicationContextTest, TheTableSessionFindsEveryNeighbourInTheShellAndTourneyTablesGetTheirModel) {
    start();
    runtime.advance(2000);
    ASSERT_EQ(events.back(), "create_lobby");
    auto& injector = context->context().injector();
    // What the session's commands ask for that a run without a server can give (the table
    // video needs the server's sockets; its own wiring test covers it).
    const std::vector<std::pair<const char*, std::function<bool(inject::Injector&)>>> neighbours = {
        resolves<table::PokerGameModelWrapper>("PokerGameModelWrapper"),
        resolves<table::ITableCriteriaFactory>("ITableCriteriaFactory"),
        resolves<table::IDeactivateGameListener>("IDeactivateGameListener"),
        resolves<table::IHandFlowServices>("IHandFlowServices"),
        resolves<table::ICurrencyService>("ICurrencyService"),
        resolves<table::TipWishes>("TipWishes"),
        resolves<Random>("Random"),
        resolves<table::IRebuySetting>("IRebuySetting"),
        resolves<theme::IPromptManager>("IPromptManager"),
        resolves<table::IDestroyCurrentPokerGame>("IDestroyCurrentPokerGame"),
        resolves<table::IBackToEntryPoint>("IBackToEntryPoint"),
        resolves<table::IGetMyCurrentTable>("IGetMyCurrentTable"),
        resolves<table::INeedCameraGuard>("INeedCameraGuard"),
        resolves<table::IKeyDownBlocker>("IKeyDownBlocker"),
        resolves<table::IBoardChatService>("IBoardChatService"),
        resolves<table::IBoardChatUsersService>("IBoardChatUsersService"),
        resolves<table::ICameraService>("ICameraService"),
        resolves<table::ITourneyService>("ITourneyService"),
        resolves<table::ISnGTourneyGameService>("ISnGTourneyGameService"),
        resolves<table::ISnGLeaving>("ISnGLeaving"),
        resolves<table::ITakePlaceIsTourneyComingGuard>("ITakePlaceIsTourneyComingGuard"),
        resolves<table::ILobbyService>("ILobbyService"),
        resolves<table::ICreateLobby>("ICreateLobby"),
        resolves<table::IEntryPointPopups>("IEntryPointPopups"),
        resolves<table::IMarketView>("IMarketView"),
        resolves<table::IRateUs>("IRateUs"),
    };
    for (const auto& [name, resolve] : neighbours) {
        SCOPED_TRACE(name);
        // A missing mapping can throw from getInstance. Catching it for each entry lets the loop
        // go on and report all the missing neighbours in one run.
        EXPECT_NO_THROW(EXPECT_TRUE(resolve(injector)));
    }
    // The test sends no such event itself, so the map has to know it from the start up.
    EXPECT_TRUE(injector.getInstance<inject::RelaxedEventMap>()->isRemembered(ApplicationEvent::CREATE_GAME));
    // The desktop camera stands in as granted and available.
    EXPECT_TRUE(table::cameraAtHand(injector.getInstance<table::ICameraService>().get()));

    // A sit-and-go table is a tourney's description, which the game model's tourney pushes need.
    table::TableContract record;
    record.id = 12;
    record.pokerType = "HOLDEM";
    record.gameType = "SIT_N_GO";
    record.tourneyStatus = "REGISTRATION";
    record.sngType = "CLASSIC";
    auto tourney = injector.getInstance<table::ITableFactory>()->getTableByContract(record);
    const auto* described = dynamic_cast<const table::ITourneyTableModel*>(tourney.get());
    ASSERT_NE(described, nullptr);
    EXPECT_TRUE(described->isTourney());
    EXPECT_EQ(described->id(), 12);
    EXPECT_EQ(described->status(), "REGISTRATION");
    // A copy has to keep its tourney side; a clone() that built a plain table would fail the cast.
    // The temporary lives until the end of the whole expression, so get() is valid here.
    EXPECT_NE(dynamic_cast<const table::ITourneyTableModel*>(tourney->clone().get()), nullptr);
    // Only the game type changes and the tourney status and type stay filled in, so the game type
    // alone must decide which model is built.
    record.gameType = "REGULAR";
    EXPECT_EQ(dynamic_cast<const table::ITourneyTableModel*>(
                  injector.getInstance<table::ITableFactory>()->getTableByContract(record).get()),
              nullptr);

    // Leaving with no table current tears nothing down and still completes.
    std::optional<bool> destroyed;
    injector.getInstance<table::IDestroyCurrentPokerGame>()->destroyCurrentPokerGame(
        [&](bool success) { destroyed = success; });
    runtime.advance(16);
    EXPECT_EQ(destroyed, true);
    EXPECT_EQ(injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel(), nullptr);
}

}  // namespace
}  // namespace qx::app
