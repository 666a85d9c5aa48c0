/*
 * Connects the root views to application events: listeners registered in the initialize methods
 * turn events into calls on the views, and taps or finished fades into events. Start-up runs
 * across two mediators. MainViewContainerMediator announces that it is ready, SceneRootMediator
 * answers by handing out the popup and prompt containers and dispatching INIT_APPLICATION, and
 * later events choose between preloader, lobby and game. The preloader's mediators show progress,
 * sign-in, errors and the retry. Services fetched with tryGetInstance are optional and are tested
 * before use.
 */
#include "app/root/SceneMediators.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/root/OverlayViews.h"
#include "app/root/SceneRoot.h"
#include "app/startup/InitApplicationErrorData.h"
#include "app/wiring/GameScreenWiring.h"
#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "core/events/QXEvent.h"
#include "device/MobileStatusManagers.h"
#include "platform/scene/Stage.h"
#include "resources/TableSceneServices.h"
#include "server/session/ServerReconnectCommand.h"
#include "social/model/SocialAuthType.h"
#include "social/panel/SocialAuthPanel.h"
#include "table/model/events/TableEvents.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/table/GameObjectDescriptor.h"

namespace qx::app {

namespace {

// The cast is unchecked, so this is only for listeners of events sent as QXEvent. The payload's
// type is tested afterwards by get, which gives null for another type.
const EventData& dataOf(events::Event& event) {
    return static_cast<QXEvent&>(event).data();
}

}  // namespace

SceneRootMediator::SceneRootMediator(inject::Injector& injector)
    : ViewMediator(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      juggler_(injector.getInstance<motion::Juggler>()),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      prompts_(injector.tryGetInstance<theme::PromptManager>()),
      notices_(injector.tryGetInstance<server::IPopupOpener>()) {}

void SceneRootMediator::destroy() {
    logGesture_.reset();
    view().disposeTransitionView();
}

void SceneRootMediator::showTransition() {
    TransitionView* current = view().transitionView();
    // A view that is fading out cannot be turned round, so the request is remembered and served by
    // onTransitionGone.
    if (current && current->isDisappearing()) {
        // Kept for after the fade-out: its sender waits for "on_show_transition".
        showAfterFadeOut_ = true;
        return;
    }
    view().createTransitionView(
        *juggler_,
        [this] {
            TransitionEvent shown(TransitionEvent::ON_SHOW_TRANSITION);
            dispatcher_->dispatchEvent(shown);
        },
        [this] {
            // The tween's own callback: the view goes on the next turn, outside the juggler's advance.
            setTimeout(0, [this] { onTransitionGone(); });
        });
}

void SceneRootMediator::onTransitionGone() {
    // The old view goes before anything else: showTransition would otherwise find it still
    // disappearing and merely postpone the request again.
    view().disposeTransitionView();
    TransitionEvent hidden(TransitionEvent::ON_HIDE_TRANSITION);
    dispatcher_->dispatchEvent(hidden);
    if (showAfterFadeOut_) {
        // Cleared first, so one remembered request opens one transition.
        showAfterFadeOut_ = false;
        showTransition();
    }
}

void SceneRootMediator::initialize() {
    // Done before the listeners below exist, so an overlay they open already has the theme's
    // indicator.
    if (auto loadingBar = injector().tryGetInstance<theme::LoadingBarFactory>()) {
        view().setLoadingBarFactory(*loadingBar);
    }
    containerListener_ =
        addContextListener(ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE, [this](events::Event&) {
            // Start-up runs once, and only when the application view has been set up; an earlier
            // announcement is ignored and the listener stays for the next one.
            if (started_ || !view().isApplicationViewInit()) {
                return;
            }
            started_ = true;
            // Popups and prompts get their containers before INIT_APPLICATION goes out, so that
            // what it sets off can already open them.
            if (popups_) {
                popups_->setRoot(view().viewContainer());
            }
            if (prompts_) {
                prompts_->setPromptContainer(view().promptContainer());
            }
            removeContextListener(ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE, containerListener_);
            dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION);
        });
    // The log gesture is not installed on iOS, nor where no stage is registered.
    if (runtime().platform().platform != runtime::Platform::IOS) {
        if (auto stage = injector().tryGetInstance<scene::Stage>()) {
            logGesture_ = std::make_unique<LogGesture>(*stage, runtime(), runtime().platform().dpi, [this] {
                dispatcher_->dispatchEventClassWith<table::GameEvent>(table::GameEvent::SAVE_LOG_FILE);
            });
        }
    }
    // afterStartUp_ tells who reports a destroyed session. While the preloader is up its own
    // mediator writes the message into the status label; once start-up is complete the popup is
    // opened instead. CREATE_PRELOADER switches back to the first case.
    addContextListener(ApplicationEvent::INIT_APPLICATION_COMPLETE,
                       [this](events::Event&) { afterStartUp_ = true; });
    addContextListener(ApplicationEvent::CREATE_PRELOADER, [this](events::Event&) { afterStartUp_ = false; });
    addContextListener("destroy_session", [this](events::Event&) {
        if (afterStartUp_ && notices_) {
            notices_->openPopup("PopupDestroySession");
        }
    });
    addContextListener(TransitionEvent::SHOW_TRANSITION, [this](events::Event&) { showTransition(); });
    addContextListener(TransitionEvent::HIDE_TRANSITION, [this](events::Event&) {
        // A hide request also cancels a show that was waiting for the fade-out; otherwise the
        // overlay would come back with nobody left to hide it.
        showAfterFadeOut_ = false;
        view().hideTransitionView();
    });
    addContextListener(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW, [this](events::Event& event) {
        std::string key;
        bool loading = false;
        // The event may carry the typed data or a JSON object with the same two fields. With
        // neither, the key stays empty and no indicator is asked for.
        if (const auto* view = dataOf(event).get<server::NetworkErrorViewData>()) {
            key = view->localeTag;
            loading = view->showLoading;
        } else if (const auto* data = dataOf(event).get<nlohmann::json>(); data && data->is_object()) {
            key = data->value("localeTag", std::string());
            loading = data->value("showLoading", false);
        }
        if (keys_) {
            // Switched on while the error view is up and off again by HIDE_NETWORK_ERROR_VIEW, so
            // the two events have to come as a pair.
            keys_->setStopPropagation(true);
        }
        view().showErrorView(locale_->getPhrase(key), loading);
    });
    addContextListener(ApplicationEvent::HIDE_NETWORK_ERROR_VIEW, [this](events::Event&) {
        view().hideErrorView();
        if (keys_) {
            keys_->setStopPropagation(false);
        }
    });
}

MainViewContainerMediator::MainViewContainerMediator(inject::Injector& injector)
    : ViewMediator(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      hide_(injector.tryGetInstance<HideManager>()) {}

void MainViewContainerMediator::initialize() {
    // In these three listeners the new screen is created first and the others are removed after
    // it.
    addContextListener(ApplicationEvent::CREATE_PRELOADER, [this](events::Event&) {
        view().createPreloaderView();
        disposeGameView();
        view().disposeLobbyView();
    });
    addContextListener(ApplicationEvent::CREATE_GAME, [this](events::Event&) {
        // Calls the mediator's own method, not the view's, because it also registers the game's
        // parts with the HideManager; disposeGameView is its counterpart.
        createGameView();
        view().disposePreloaderView();
        view().disposeLobbyView();
    });
    addContextListener(ApplicationEvent::CREATE_LOBBY, [this](events::Event&) {
        view().createLobbyView();
        view().disposePreloaderView();
        disposeGameView();
    });
    addContextListener("on_user_logout", [this](events::Event&) {
        view().disposeLobbyView();
        disposeGameView();
    });
    if (auto* root = dynamic_cast<SceneRoot*>(view().parent())) {
        resized_ = root->stageResized().connect([this] { layOutAgain(); });
    }
    // Comes last, because the answer to this event starts the application and may lead to the
    // CREATE events heard above.
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(
        ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE);
}

void MainViewContainerMediator::layOutAgain() {
    if (auto made = injector().tryGetInstance<resources::IGameObjectDescriptor>()) {
        if (auto metrics = std::dynamic_pointer_cast<table::scene::GameObjectDescriptor>(made)) {
            // Refreshed before the screens are rebuilt, so that they are laid out with the new
            // metrics.
            metrics->refresh();
        }
    }
    // Within one turn, so no frame shows the gap; the new game screen takes the current
    // game from the remembered "create_game".
    if (view().gameView()) {
        // Removal comes first here, unlike on a change of screen: createGameView does nothing
        // while a game view exists, so the old one would stay.
        disposeGameView();
        createGameView();
    }
    if (view().lobbyView()) {
        view().disposeLobbyView();
        view().createLobbyView();
    }
    if (view().preloaderView()) {
        view().disposePreloaderView();
        view().createPreloaderView();
    }
}

void MainViewContainerMediator::createGameView() {
    // Leaving early also keeps the same drawer and overlay from being listed twice in the
    // HideManager.
    if (view().gameView()) {
        return;
    }
    view().createGameView([this] { return createGameScreen(injector()); });
    if (hide_) {
        hide_->addSprite(view().gameView()->leftDrawer());
        hide_->addSprite(view().gameView()->overlaySkin());
    }
}

void MainViewContainerMediator::disposeGameView() {
    table::scene::GameScreenDrawers* game = view().gameView();
    if (!game) {
        return;
    }
    // Must happen while the game view still exists: removeSprite makes the nodes visible again,
    // and the manager would otherwise keep pointers to destroyed nodes.
    if (hide_) {
        hide_->removeSprite(game->leftDrawer());
        hide_->removeSprite(game->overlaySkin());
    }
    view().disposeGameView();
}

PreloaderViewMediator::PreloaderViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      status_(injector.tryGetInstance<device::IMobileStatusManager>()) {}

PreloaderViewMediator::~PreloaderViewMediator() = default;

void PreloaderViewMediator::initialize() {
    if (auto stage = injector().tryGetInstance<scene::Stage>()) {
        // Before showProgressView, because layout is what creates the bar; without a stage there
        // is no bar to show.
        view().layout(stage->stageWidth(), stage->stageHeight());
    }
    view().showProgressView();
    // Shared by two events, both of which begin a new attempt: the old message goes and the bar
    // comes back.
    auto loading = [this](events::Event&) {
        view().hideStatusLabel();
        view().showProgressView();
    };
    addContextListener(ApplicationEvent::CREATE_PRELOADER, loading);
    addContextListener(ApplicationEvent::CHECK_NETWORK_IS_CONNECTED, loading);
    // The sign-in panel takes the bar's place while the player chooses.
    addContextListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [this](events::Event& event) {
        if (const auto* data = dataOf(event).get<social::SocialAuthPanelData>()) {
            // A removal still waiting for the foreground keeps the panel that is there.
            panelRemoval_.disconnect();
            auto stage = injector().tryGetInstance<scene::Stage>();
            view().showSocialAuthPanel(data->authTypes, *locale_, stage ? stage->scaleSet() : 1);
        }
        // Runs even when the event carries no panel data, so the bar is hidden either way.
        view().hideProgressView();
    });
    addContextListener(ApplicationEvent::SOCIAL_COMPLETE_AUTH, [this](events::Event&) {
        removeSocialAuthPanel();
        view().showProgressView();
    });
    addContextListener(ApplicationEvent::CHECK_NETWORK_NOT_CONNECTED, [this](events::Event&) {
        view().showStatusLabel(locale_->getPhrase("errors.network_fail"));
        view().hideProgressView();
    });
    addContextListener(ApplicationEvent::INIT_APPLICATION_ERROR, [this](events::Event& event) {
        // Once the parallel-launch message is up, start-up errors that follow must not replace it
        // or allow a restart.
        if (parallelLaunch_) {
            return;
        }
        const auto* error = dataOf(event).get<InitApplicationErrorData>();
        if (!error) {
            return;
        }
        view().showStatusLabel(error->error);
        removeSocialAuthPanel();
        view().hideProgressView();
        if (error->visitMarket) {
            view().addVisitMarketButton(storeOf());
            // The button has to exist before a gesture can be bound to it. A later error of this
            // kind keeps the button and replaces the gesture.
            marketTap_ = std::make_unique<scene::TapGesture>(*view().visitMarketButton(), runtime());
            track(marketTap_->recognized().connect([this](scene::Gesture&) {
                if (status_) {
                    status_->visitMarket();
                }
            }));
        }
        // Taken from the latest error, so an error that forbids a restart withdraws one offered
        // earlier.
        restartAvailable_ = error->restartAvailable;
    });
    addContextListener("destroy_session", [this](events::Event&) {
        // Set along with the restart flag, so neither a tap nor a late start-up error can move the
        // screen on from this message.
        parallelLaunch_ = true;
        restartAvailable_ = false;
        view().showStatusLabel(locale_->getPhrase("errors.parallelLaunch"));
        removeSocialAuthPanel();
        view().hideProgressView();
    });
    tap_ = std::make_unique<scene::TapGesture>(view(), runtime());
    track(tap_->touchBegan().connect([this](scene::Gesture&) {
        // A message without a restart offers nothing to tap; one that allows it answers the next touch.
        if (!restartAvailable_) {
            return;
        }
        // Cleared before the event is sent: a second touch starts no second attempt, and an error
        // raised during the dispatch can offer a restart without being overwritten here.
        restartAvailable_ = false;
        view().hideStatusLabel();
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN);
    }));
}

PreloaderView::Store PreloaderViewMediator::storeOf() {
    // Only the Android manager knows a store type; elsewhere it is -1.
    auto* android = dynamic_cast<device::AndroidMobileStatusManager*>(status_.get());
    // With no status manager the cast gives null as well, so the type is -1 and storeOf answers
    // Google Play, except on iOS.
    return PreloaderView::storeOf(runtime().platform().platform == runtime::Platform::IOS,
                                  android ? android->getAndroidMarketType() : -1);
}

// Removes the panel at once while the application is active, and otherwise on its next activation.
// If authentication completes in the background, the panel stays until the player returns, unless
// SHOW_SOCIAL_AUTH_PANEL calls the removal off first.
void PreloaderViewMediator::removeSocialAuthPanel() {
    if (runtime().isActive()) {
        // A removal still waiting is dropped, since it is carried out now.
        panelRemoval_.disconnect();
        view().hideSocialAuthPanel();
        return;
    }
    // One waiting connection is enough, and without a panel there is nothing to wait for.
    if (!panelRemoval_.connected() && view().socialAuthPanel()) {
        panelRemoval_ = runtime().activated().connect([this] {
            // Disconnected on its first run, so that later activations do not take away a newer
            // panel.
            panelRemoval_.disconnect();
            view().hideSocialAuthPanel();
        });
    }
}

void PreloaderViewMediator::destroy() {
    // The waiting callback uses this mediator and its view, so it must not outlive them.
    panelRemoval_.disconnect();
    tap_.reset();
    marketTap_.reset();
}

PreloaderProgressViewMediator::PreloaderProgressViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      locale_(injector.getInstance<locale::ILocaleUtil>()),
      juggler_(injector.getInstance<motion::Juggler>()) {}

void PreloaderProgressViewMediator::initialize() {
    // A bar shown again starts empty until the next report.
    view().appear();
    addContextListener(ApplicationEvent::INIT_APPLICATION, [this](events::Event&) {
        // Stopped before the reset, or a running tween would move the line and the ball away from
        // 0 again.
        view().stop(*juggler_);
        view().appear();
    });
    // The bar halts where it stands and is not emptied.
    addContextListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                       [this](events::Event&) { view().stop(*juggler_); });
    addContextListener(ApplicationEvent::LOAD_PROGRESS, [this](events::Event& event) {
        // Only a double is accepted; a payload of another type leaves the bar as it is.
        if (const auto* ratio = dataOf(event).get<double>()) {
            // The label uses the same rounding as the bar, so 0.2778 shows 28 and moves the line
            // to 28 % of the track.
            view().progress(*ratio, locale_->getPhrase("loading", PreloaderProgressView::percentOf(*ratio)),
                            *juggler_);
        }
    });
}

void PreloaderProgressViewMediator::destroy() {
    // The tweens act on nodes of this view, while the juggler is shared and goes on running.
    view().stop(*juggler_);
}

}  // namespace qx::app
