/*
 * Runs the application shell on a clock moved by hand and checks what a player would see of it:
 * the preloader, sign-in panel, transitions, network overlay, notices, toasts and the saving of
 * the log. A fixture first takes the start-up as far as the lobby. A test then dispatches events
 * or sends touches to the stage, advances the runtime where something takes time, and reads the
 * views from the scene root or the event types the fixture has recorded. The derived fixtures
 * change the start, either by leaving the sign-in tap to the test or by taking the window size as
 * a parameter. The golden tests at the end compare the rendered stage with stored pictures.
 */
#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/OverlayViews.h"
#include "app/root/PreloaderView.h"
#include "app/root/SceneRoot.h"
#include "app/startup/InitApplicationErrorData.h"
#include "app/startup/InitApplicationWrapperCommand.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "base/TransitionEvent.h"
#include "core/events/QXEvent.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"
#include "resources/TempDir.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerReconnectCommand.h"
#include "social/model/SocialAuthType.h"
#include "social/panel/SocialAuthPanel.h"
#include "support/Golden.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "theme/notices/IUserLogout.h"
#include "theme/notices/PopupDestroySession.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptManager.h"
#include "theme/popups/ViewContainer.h"
#include "users/neighbours/Neighbours.h"

namespace qx::app {
namespace {

// The shell as the executable builds it, on a manual runtime, after its start-up
// reached the lobby.
class ShellViewsTest : public ::testing::Test {
protected:
    // Takes the size as arguments so that the golden tests can start at others. The screen has to
    // exist before the context, which is given a pointer to it.
    void start(int width, int height) {
        runtime.setStorageRoot(storage.root().string());
        qx::testing::ensureGuiApplication("app_render_tests");
        screen = std::make_unique<FixedScreen>(width, height);
        context = std::make_unique<ApplicationContext>(
            runtime, stage, screen.get(), console,
            testing::noServerOptions(PropertiesSource{std::string(Config::devConfig()), {}}));
        // The id is kept so that a fixture can take this automatic tap away again.
        signInTap = testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        // These types are recorded from before the clock first moves, so a test sees them in
        // events and counts them with count().
        for (const char* type : {ApplicationEvent::INIT_APPLICATION_TRY_AGAIN,
                                 TransitionEvent::ON_SHOW_TRANSITION, TransitionEvent::ON_HIDE_TRANSITION}) {
            context->dispatcher().addEventListener(type,
                                                   [this](events::Event& e) { events.push_back(e.type()); });
        }
        runtime.advance(2000);
        ASSERT_NE(context->sceneRoot().mainViewContainer()->lobbyView(), nullptr);
    }
    void SetUp() override { start(1280, 720); }

    void dispatch(const char* type, EventData data = {}) {
        context->dispatcher().dispatchEventClassWith<ApplicationEvent>(type, std::move(data));
    }
    // Transitions travel as their own event class, so they do not go through dispatch(), which
    // builds an ApplicationEvent.
    void send(const char* type) {
        TransitionEvent event(type);
        context->dispatcher().dispatchEvent(event);
    }
    PreloaderView& showPreloader() {
        dispatch(ApplicationEvent::CREATE_PRELOADER);
        PreloaderView* view = context->sceneRoot().mainViewContainer()->preloaderView();
        // An ASSERT cannot be used in a function that returns a value, so a missing view is only
        // reported here before the reference is taken.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The two flags decide what the message offers: restart makes it answer a tap, market brings
    // the store button.
    void fail(const std::string& text, bool restart, bool market = false) {
        dispatch(ApplicationEvent::INIT_APPLICATION_ERROR, InitApplicationErrorData{text, restart, market});
    }
    // The point is in stage units, not screen pixels. The touch lasts 50 ms by its time stamps,
    // and the clock then moves 100 ms so that whatever the tap set off can run.
    void tap(double x, double y) {
        const auto t = runtime.millisecondsSinceStart();
        stage.processTouch(1, scene::TouchPhase::Began, {x, y}, t);
        stage.processTouch(1, scene::TouchPhase::Ended, {x, y}, t + 50);
        runtime.advance(100);
    }
    // Counts from the start of the test, so a second check of the same type expects the sum,
    // unless events was cleared in between.
    int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    void expectGolden(const std::string& name) {
        scene::Renderer renderer;
        qx::testing::expectMatchesGolden(renderer.renderStage(stage), "tests/app/golden", name);
    }

    resources::testing::TempDir storage;  // a resource folder of its own
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    std::ostringstream console;
    std::unique_ptr<FixedScreen> screen;
    // Declared after the runtime, stage, console and screen it is built on, so it is destroyed
    // before them.
    std::unique_ptr<ApplicationContext> context;
    std::vector<std::string> events;
    events::ListenerId signInTap = 0;
};

// The preloader as the player meets it without a sign-in record: the panel, no bar.
class PreloaderPanelTest : public ShellViewsTest {
protected:
    // The automatic tap may go only after start(), because the start-up needs it to get through
    // the sign-in to the lobby.
    void SetUp() override {
        start(1280, 720);
        // The test taps by itself.
        context->dispatcher().removeEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, signInTap);
        context->dispatcher().addEventListener(
            ApplicationEvent::ON_USER_SOCIAL_CHANGE, [this](events::Event& e) {
                const auto* change = static_cast<QXEvent&>(e).data().get<social::SocialChangeData>();
                // An event without the expected data is recorded as "?", so it shows up in the
                // comparison instead of being lost.
                changes.push_back(change ? change->realm : "?");
            });
    }
    // The order of the realms is the order of the buttons: index 0 is LOCAL_MOBILE, index 1 is
    // FB_MOBILE.
    void showPanel() {
        dispatch(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                 social::SocialAuthPanelData{
                     {social::SocialAuthType("LOCAL_MOBILE"), social::SocialAuthType("FB_MOBILE")}});
        runtime.advance(100);  // validated, placed
    }
    void tapButton(std::size_t index) {
        // An index past the last button throws through at(). The panel itself has to be up
        // already.
        scene::Node& button = *preloader().socialAuthPanel()->buttons().at(index);
        const scene::Point at = button.localToGlobal({button.width() / 2, button.height() / 2});
        tap(at.x, at.y);
    }
    // Can be used only once showPreloader() has been called, as the pointer is not checked here.
    PreloaderView& preloader() { return *context->sceneRoot().mainViewContainer()->preloaderView(); }

    // The realms asked for, in the order of the taps.
    std::vector<std::string> changes;
};

TEST_F(PreloaderPanelTest, OnePanelAtTheBottomCentreInPlaceOfTheBarUntilTheSignInEndsOrFailsOrMovesAway) {
    struct Case {
        const char* name;
        std::function<void()> end;
        // Whether the progress bar comes back once the panel is gone. It does after a sign-in, but
        // not where a message takes its place.
        bool barAfter;
    };
    const std::vector<Case> cases = {
        {"signed in", [this] { dispatch(ApplicationEvent::SOCIAL_COMPLETE_AUTH); }, true},
        {"start-up failed", [this] { fail("Connection failed. Use another account to enter", true); }, false},
        // Last: the parallel-launch text stays for the preloader's life.
        {"parallel launch", [this] { dispatch("destroy_session"); }, false},
    };
    // One preloader serves all three cases, and the reference stays in use across the
    // CREATE_PRELOADER sent in each of them.
    PreloaderView& view = showPreloader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the preloader after the case before, so each one begins with the bar that the
        // panel then replaces.
        dispatch(ApplicationEvent::CREATE_PRELOADER);
        ASSERT_NE(view.progressView(), nullptr);
        showPanel();
        social::SocialAuthPanel* panel = view.socialAuthPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(view.progressView(), nullptr);
        ASSERT_EQ(panel->buttons().size(), 2u);
        EXPECT_EQ(panel->buttons()[0]->name(), "LOCAL_MOBILE");
        // The panel's middle lies on the middle of the stage and its lower edge on the bottom of
        // the stage.
        EXPECT_NEAR(panel->x() + panel->width() / 2, context->sceneRoot().stageWidth() / 2.0, 1e-6);
        EXPECT_NEAR(panel->y() + panel->height(), context->sceneRoot().stageHeight(), 1e-6);
        // The stage is 320 units high, so the panel has to be taller than 44.8 units.
        EXPECT_GT(panel->height(), 320 * 0.14);
        showPanel();  // one shows already
        // The pointer is the same, so the second request neither replaced the panel nor added
        // another.
        EXPECT_EQ(view.socialAuthPanel(), panel);
        c.end();
        EXPECT_EQ(view.socialAuthPanel(), nullptr);
        EXPECT_EQ(view.progressView() != nullptr, c.barAfter);
    }
}

TEST_F(PreloaderPanelTest, ATapOnARealmAsksOnceUntilTheSignInIsCancelled) {
    showPreloader();
    showPanel();
    tapButton(1);
    tapButton(0);  // the first sign-in is still running
    EXPECT_EQ(changes, std::vector<std::string>{"FB_MOBILE"});
    // Cancelling releases the panel for another choice, so the same button that was ignored a
    // moment ago now counts.
    dispatch(ApplicationEvent::SOCIAL_CANCEL_AUTH);
    tapButton(0);
    EXPECT_EQ(changes, (std::vector<std::string>{"FB_MOBILE", "LOCAL_MOBILE"}));
}

TEST_F(PreloaderPanelTest, ARemovalInTheBackgroundWaitsForTheForeground) {
    PreloaderView& view = showPreloader();
    showPanel();
    // While the runtime is inactive the finished sign-in brings the bar back at once, but the
    // panel stays, so for a while both are there.
    runtime.setActive(false);
    dispatch(ApplicationEvent::SOCIAL_COMPLETE_AUTH);
    EXPECT_NE(view.socialAuthPanel(), nullptr);
    EXPECT_NE(view.progressView(), nullptr);
    runtime.setActive(true);
    // Becoming active is enough to remove the panel; the clock does not have to move.
    EXPECT_EQ(view.socialAuthPanel(), nullptr);
}

TEST_F(ShellViewsTest, TheProgressBarShowsTheRoundedPercentAndMovesOverOneSecond) {
    PreloaderView& view = showPreloader();
    EXPECT_EQ(view.statusText(), "");
    ASSERT_NE(view.progressView(), nullptr);
    // Before the first progress event the label holds a single space, not a percentage.
    EXPECT_EQ(view.progressView()->label(), " ");
    dispatch(ApplicationEvent::LOAD_PROGRESS, 0.5);
    // The text jumps to the new value immediately, while the ball and the fill take a second to
    // get there.
    EXPECT_EQ(view.progressView()->label(), "Loading... 50%");
    runtime.advance(500);
    // Halfway through that second the ball has left the start but has not reached its goal, the
    // middle of the bar.
    EXPECT_GT(view.progressView()->ballX(), 0);
    EXPECT_LT(view.progressView()->ballX(), view.progressView()->innerWidth() / 2);
    // Together with the 500 ms before this makes 1100 ms, just past the end of the movement.
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(view.progressView()->ballX(), view.progressView()->innerWidth() / 2);
    // The ball is 12 % of the stage height square, centred on its x.
    const auto ball = view.progressView()->ballBounds();
    // 12 % of 320 units is 38.4.
    EXPECT_NEAR(ball.width, 320 * 0.12, 0.01);
    EXPECT_NEAR(ball.height, 320 * 0.12, 0.01);
    EXPECT_NEAR(ball.x + ball.width / 2, view.progressView()->innerWidth() / 2, 0.01);
    EXPECT_DOUBLE_EQ(view.progressView()->fillWidth(), view.progressView()->innerWidth() / 2);
    struct Case {
        double ratio;
        int percent;
    };
    // Ratios are rounded to the nearest percent, so 0.2778 gives 28 and 0.004 gives 0, and limited
    // to the range from 0 to 100, so 1.5 gives 100 and -1 gives 0.
    for (const Case& c : std::vector<Case>{{0.2778, 28}, {0, 0}, {1, 100}, {1.5, 100}, {-1, 0}, {0.004, 0}}) {
        EXPECT_EQ(PreloaderProgressView::percentOf(c.ratio), c.percent) << c.ratio;
    }
}

// Needs no running shell, because storeOf() is called on the class with nothing but its two
// arguments.
TEST(PreloaderStore, TheBadgeFollowsThePlatformAndTheAndroidStoreType) {
    using Store = PreloaderView::Store;
    struct Case {
        bool iOS;
        int androidMarketType;
        Store store;
    };
    // iOS leads to the App Store with the type at -1. On Android 2 and 3 have stores of their own,
    // and the remaining values here, 4 and -1 included, end at Google Play.
    for (const Case& c : std::vector<Case>{{true, -1, Store::AppStore},
                                           {false, 1, Store::GooglePlay},
                                           {false, 2, Store::Amazon},
                                           {false, 3, Store::Samsung},
                                           {false, 4, Store::GooglePlay},
                                           {false, -1, Store::GooglePlay}}) {
        EXPECT_EQ(PreloaderView::storeOf(c.iOS, c.androidMarketType), c.store)
            << "iOS " << c.iOS << ", type " << c.androidMarketType;
    }
}

TEST_F(ShellViewsTest, OnlyAMessageThatAllowsARestartAnswersATap) {
    PreloaderView& view = showPreloader();
    // Without the restart flag the message replaces the bar and a tap does nothing.
    fail("Server is being repaired.", false);
    EXPECT_EQ(view.statusText(), "Server is being repaired.");
    EXPECT_EQ(view.progressView(), nullptr);
    tap(100, 100);
    EXPECT_EQ(count("init_application_try_again"), 0);

    fail("Connection failed. Tap to try again", true);
    tap(100, 100);
    EXPECT_EQ(count("init_application_try_again"), 1);
    // The tap that asks for the restart also clears the message.
    EXPECT_EQ(view.statusText(), "");
    tap(100, 100);  // the restart is offered once
    EXPECT_EQ(count("init_application_try_again"), 1);
}

TEST_F(ShellViewsTest, AnOutdatedVersionShowsTheStoreButtonAndNoRetry) {
    PreloaderView& view = showPreloader();
    // The third argument brings up the store button. As restart is false, a tap on the stage does
    // not ask for another try.
    fail("A new version is out. Please update the game in Dev wrap.", false, true);
    ASSERT_NE(view.visitMarketButton(), nullptr);
    tap(100, 100);
    EXPECT_EQ(count("init_application_try_again"), 0);
}

TEST_F(ShellViewsTest, AfterAParallelLaunchALaterErrorKeepsItsText) {
    PreloaderView& view = showPreloader();
    dispatch("destroy_session");
    const std::string parallel = view.statusText();
    EXPECT_EQ(parallel, "The game is already open on another device. Restart the game to play here.");
    // This error would normally offer a restart. After the parallel launch it changes neither the
    // text nor the answer to a tap.
    fail("Connection failed. Tap to try again", true);
    EXPECT_EQ(view.statusText(), parallel);
    tap(100, 100);
    EXPECT_EQ(count("init_application_try_again"), 0);
    // A new preloader run clears the text again.
    fail("x", true);
    dispatch(ApplicationEvent::CREATE_PRELOADER);
    EXPECT_EQ(view.statusText(), "");
}

TEST_F(ShellViewsTest, TheStageSizeIsSetAndOnePercentOfItsHeightIsTheLengthUnit) {
    // A scene root that was given no size throws when asked for one, instead of returning a zero
    // that would spoil a layout unnoticed.
    SceneRoot fresh;
    EXPECT_THROW((void)fresh.stageHeight(), std::exception);
    EXPECT_THROW((void)fresh.stageWidth(), std::exception);
    // 50 % of the 320 units of height is 160.
    EXPECT_DOUBLE_EQ(context->sceneRoot().SHP(50), 160);
}

TEST_F(ShellViewsTest, TransitionsFadeInOnceAndAShowDuringAFadeOutFollowsIt) {
    SceneRoot& root = context->sceneRoot();
    send(TransitionEvent::HIDE_TRANSITION);  // none: nothing
    EXPECT_EQ(root.transitionView(), nullptr);
    send(TransitionEvent::SHOW_TRANSITION);
    // The second request comes while the first transition is fading in, and adds neither a view
    // nor another event.
    send(TransitionEvent::SHOW_TRANSITION);
    runtime.advance(600);
    EXPECT_EQ(count("on_show_transition"), 1);
    ASSERT_NE(root.transitionView(), nullptr);
    EXPECT_DOUBLE_EQ(root.transitionView()->dimAlpha(), 0.7);

    send(TransitionEvent::HIDE_TRANSITION);
    // 200 ms into the fade-out the view is still there, so the new request has to wait for its
    // end.
    runtime.advance(200);
    send(TransitionEvent::SHOW_TRANSITION);  // during the fade-out
    // 600 ms after the hide the old view has gone and reported it, and the waiting one has begun.
    runtime.advance(400);
    EXPECT_EQ(count("on_hide_transition"), 1);
    ASSERT_NE(root.transitionView(), nullptr);  // a new one fades in
    runtime.advance(600);
    // The count includes the first fade-in, so 2 means one event for each of the two transitions.
    EXPECT_EQ(count("on_show_transition"), 2);
}

TEST_F(ShellViewsTest, TheNetworkOverlayIsOneWithTheLatestTextAndSwallowsKeysWhileUp) {
    SceneRoot& root = context->sceneRoot();
    auto keys = context->context().injector().getInstance<PriorityKeyDownEventDispatcher>();
    // Hiding with no overlay up has to be harmless and must leave the keys free.
    dispatch(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);  // none: only the keys
    EXPECT_FALSE(keys->stopPropagation());
    dispatch(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
             nlohmann::json{{"localeTag", "errors.network_fail"}, {"showLoading", true}});
    // The second request changes the overlay that is already up: its text and its loading
    // indicator both follow the latest data.
    dispatch(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
             nlohmann::json{{"localeTag", "errors.auth"}, {"showLoading", false}});
    ASSERT_NE(root.errorView(), nullptr);
    // The start-up loaded the whole of the language by now.
    EXPECT_EQ(root.errorView()->labelText(), "Connection failed. Tap to try again");
    EXPECT_FALSE(root.errorView()->isLoadingShown());
    EXPECT_TRUE(keys->stopPropagation());
    int overlays = 0;
    for (std::size_t i = 0; i < stage.numChildren(); ++i) {
        // The comparison yields 0 or 1, so the sum is the number of network overlays directly on
        // the stage.
        overlays += dynamic_cast<ErrorView*>(stage.childAt(i)) != nullptr;
    }
    EXPECT_EQ(overlays, 1);
    // The last child is drawn on top, so the overlay covers everything else.
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), root.errorView());
    dispatch(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);
    EXPECT_EQ(root.errorView(), nullptr);
    EXPECT_FALSE(keys->stopPropagation());
}

TEST_F(ShellViewsTest, TheNetworkOverlayReadsTheSessionsKeyAndIndicator) {
    for (const bool loading : {true, false}) {
        dispatch(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
                 server::NetworkErrorViewData{"errors.auth", loading});
        const ErrorView* view = context->sceneRoot().errorView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->labelText(), "Connection failed. Tap to try again");
        EXPECT_EQ(view->isLoadingShown(), loading);
        dispatch(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);
    }
}

TEST_F(ShellViewsTest, TheParallelLaunchNoticeOpensOnlyBetweenAStartUpAndTheNextPreloader) {
    auto popups = context->context().injector().getInstance<theme::PopupManager>();
    int opened = 0;
    popups->addEventListener(theme::PopupManager::OPEN, [&](events::Event&) { ++opened; });
    // The start-up is over and no preloader is up, so the event opens a popup here.
    dispatch("destroy_session");
    EXPECT_EQ(opened, 1);
    const auto& notice = theme::PopupClass::of<theme::PopupDestroySession>();
    // Has to hold before getPopup() is used below, where the result is dereferenced unchecked.
    ASSERT_TRUE(popups->isPopupShowing(notice));
    // On the scene root's popup layer, and the device's keys wait while it is up.
    EXPECT_EQ(popups->root(), context->sceneRoot().viewContainer());
    EXPECT_EQ(popups->getPopup(notice)->displayObject()->parent(),
              static_cast<scene::Container*>(context->sceneRoot().viewContainer()));
    EXPECT_TRUE(
        context->context().injector().getInstance<PriorityKeyDownEventDispatcher>()->stopPropagation());
    showPreloader();
    // With the preloader up the same event opens nothing, so the counter stays at 1.
    dispatch("destroy_session");
    EXPECT_EQ(opened, 1);  // the preloader shows its own text instead
}

TEST_F(ShellViewsTest, ToastsOfEveryCallerShowOnThePromptLayerForFiveSeconds) {
    auto& injector = context->context().injector();
    auto prompts = injector.getInstance<theme::PromptManager>();
    // The interface and the class lead to one object, so toasts from callers that know only the
    // interface share a single stack.
    EXPECT_EQ(injector.getInstance<theme::IPromptManager>().get(), prompts.get());
    scene::Container& layer = *context->sceneRoot().promptContainer();
    injector.getInstance<theme::IPromptManager>()->showPrompt("Bonus", theme::PromptIcon::ICON_INFO);
    runtime.advance(100);
    ASSERT_EQ(prompts->stack().size(), 1u);
    EXPECT_EQ(layer.numChildren(), 1u);
    EXPECT_EQ(prompts->stack().front()->parent(), &layer);
    // Together with the 100 ms above this is 6100 ms, enough for the five seconds and the removal
    // from the layer.
    runtime.advance(6000);
    EXPECT_TRUE(prompts->stack().empty());
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(ShellViewsTest, ANoticesSignOutClosesThePopupsAndStartsTheRunAfterLogout) {
    auto& injector = context->context().injector();
    auto popups = injector.getInstance<theme::PopupManager>();
    std::vector<bool> afterLogout;
    // Records for each new start-up whether it is marked as following a logout. The list also
    // shows that there was exactly one.
    context->dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION, [&](events::Event& e) {
        afterLogout.push_back(isAfterLogoutInitialize(static_cast<QXEvent&>(e).data()));
    });
    dispatch("destroy_session");
    ASSERT_EQ(popups->popupsCount(), 1u);
    // What the notice's buttons ask for.
    injector.getInstance<theme::IUserLogout>()->logout();
    EXPECT_EQ(popups->popupsCount(), 0u);
    EXPECT_EQ(afterLogout, std::vector<bool>{true});
    // The notice held back the device's keys, and closing it has to release them.
    EXPECT_FALSE(injector.getInstance<PriorityKeyDownEventDispatcher>()->stopPropagation());
    // The fixture's automatic tap is still listening, so a sign-in panel in this second run is
    // answered and the lobby comes up again.
    runtime.advance(2000);
    EXPECT_NE(context->sceneRoot().mainViewContainer()->lobbyView(), nullptr);
}

TEST_F(ShellViewsTest, TheReconnectsClearingStepDestroysOpenAndPooledPopups) {
    auto& injector = context->context().injector();
    auto popups = injector.getInstance<theme::PopupManager>();
    // Two notices are needed, as the step has to clear both places: one popup ends up open and the
    // other in the pool.
    injector.getInstance<server::IPopupOpener>()->openPopup("PopupTechnicalWorksView");
    dispatch("destroy_session");  // closes the other notice into the pool
    ASSERT_EQ(popups->popupsCount(), 1u);
    ASSERT_EQ(popups->pool().length(), 1u);
    // The step is looked up by its name and built through its factory, so the test also covers
    // that it is mapped in the shell.
    auto step = injector.getInstance<inject::CommandFactory>(server::ClearPopupsStep::NAME);
    (*step)(injector)->execute();
    EXPECT_EQ(popups->popupsCount(), 0u);
    EXPECT_EQ(popups->pool().length(), 0u);
}

TEST_F(ShellViewsTest, TheLogIsSavedOnlyWithOneFingerHeldInEachBottomCorner) {
    // 96 dpi: corners of 48 screen pixels; the stage has 2.25 screen pixels per unit.
    const double k = 2.25;
    struct Case {
        scene::Point first, second;
        int saves;
    };
    // The factor is 720 / 320 = 2.25, and dividing by it turns pixels into stage units. On
    // 1280x720 the corners begin at y 672 and reach to x 48 on the left and from x 1232 on the
    // right. So (30, 700) is still in the left corner, and (10, 600) lies above it.
    const std::vector<Case> cases = {
        {{10 / k, 710 / k}, {1270 / k, 710 / k}, 1},  // one in each corner
        {{10 / k, 710 / k}, {30 / k, 700 / k}, 0},    // both in the left one
        {{10 / k, 600 / k}, {1270 / k, 710 / k}, 0},  // one above its corner
    };
    context->dispatcher().addEventListener("save_log_file",
                                           [this](events::Event& e) { events.push_back(e.type()); });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The count is per case, so what the case before recorded is dropped.
        events.clear();
        const auto t = runtime.millisecondsSinceStart();
        stage.processTouch(1, scene::TouchPhase::Began, cases[i].first, t);
        stage.processTouch(2, scene::TouchPhase::Began, cases[i].second, t);
        // Both fingers stay down for 2100 ms of clock time, which is enough for the log to be
        // saved.
        runtime.advance(2100);
        EXPECT_EQ(count("save_log_file"), cases[i].saves) << "case " << i;
        // The fingers are lifted with the time the clock has reached, and the pause after it
        // separates this hold from the next case.
        stage.processTouch(1, scene::TouchPhase::Ended, cases[i].first, t + 2100);
        stage.processTouch(2, scene::TouchPhase::Ended, cases[i].second, t + 2100);
        runtime.advance(1000);
    }
}

// The same shell started at the size given by the parameter, a pair of width and height in pixels.
class ShellGoldenTest : public ShellViewsTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { start(GetParam().first, GetParam().second); }
    // Makes picture names such as "preloader_50_1280x720", so each size has a set of its own.
    std::string suffix() const {
        return "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }
};

// One run goes through five pictures, each state built on the one before, so the order of the
// steps is part of what is compared.
TEST_P(ShellGoldenTest, ThePreloaderAndTheOverlaysAsAPlayerSeesThem) {
    showPreloader();
    dispatch(ApplicationEvent::LOAD_PROGRESS, 0.5);
    // Lets the one-second movement of the bar finish, so the picture shows it at rest at half its
    // width.
    runtime.advance(1100);
    expectGolden("preloader_50" + suffix());

    fail("Connection failed. Tap to try again", true);
    runtime.advance(100);
    expectGolden("error" + suffix());

    // Clears the error message first, so the outdated notice is drawn on a fresh preloader.
    dispatch(ApplicationEvent::CREATE_PRELOADER);
    fail("A new version is out. Please update the game in Google Play.", false, true);
    runtime.advance(100);
    expectGolden("outdated" + suffix());

    dispatch(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW,
             nlohmann::json{{"localeTag", "errors.network_fail"}, {"showLoading", true}});
    runtime.advance(100);
    expectGolden("network_overlay" + suffix());
    // The overlay is taken down so that the transition's picture does not contain it.
    dispatch(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW);

    send(TransitionEvent::SHOW_TRANSITION);
    // Long enough for the fade-in to finish, so the dimming is at its full strength.
    runtime.advance(600);
    expectGolden("transition" + suffix());
}

// Uses the panel fixture, because with the automatic tap in place the panel would be answered
// before it could be drawn.
TEST_F(PreloaderPanelTest, TheSignInPanelOnThePreloaderAsAPlayerSeesIt) {
    showPreloader();
    showPanel();
    runtime.advance(100);
    expectGolden("preloader_social_1280x720");
}

// A wide window and a 3:2 one. At 480x320 one stage unit is exactly one pixel, while 1280x720
// scales the stage by 2.25.
INSTANTIATE_TEST_SUITE_P(Sizes, ShellGoldenTest,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{480, 320}));

}  // namespace
}  // namespace qx::app
