#pragma once

#include <memory>

#include "app/root/HideManager.h"
#include "app/root/LogGesture.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PreloaderView.h"
#include "app/root/SceneRoot.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "device/IMobileStatusManager.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/motion/Juggler.h"
#include "platform/scene/Gestures.h"
#include "server/session/Neighbours.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptManager.h"

namespace qx::app {

// Starts the start-up once both containers of the application view are on the stage.
// Also shows and hides the transition and the network-error overlays, and opens the
// parallel-launch notice between a successful start-up and the next preloader.
class SceneRootMediator final : public inject::ViewMediator<SceneRoot> {
public:
    explicit SceneRootMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    void showTransition();
    void onTransitionGone();

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<motion::Juggler> juggler_;
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<theme::PromptManager> prompts_;
    std::shared_ptr<server::IPopupOpener> notices_;
    bool showAfterFadeOut_ = false;
    bool afterStartUp_ = false;
    std::unique_ptr<LogGesture> logGesture_;
    events::ListenerId containerListener_ = 0;
    bool started_ = false;
};

// Switches the main screens: preloader, lobby, game.
class MainViewContainerMediator final : public inject::ViewMediator<MainViewContainer> {
public:
    explicit MainViewContainerMediator(inject::Injector& injector);
    void initialize() override;

private:
    void createGameView();
    void disposeGameView();
    // The stage took another size: the metrics of the table picture are read again and
    // the screen shown is built afresh, as a start at that size builds it; the game, the
    // lobby's data and the start-up's progress live in their models and stay.
    void layOutAgain();

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<HideManager> hide_;
    inject::ScopedConnection resized_;
};

// The start-up's screen: progress, network state, the failure message (a tap on
// one that allows a restart starts a new run, the store button for an outdated
// version) and the parallel-launch notice.
class PreloaderViewMediator final : public inject::ViewMediator<PreloaderView> {
public:
    explicit PreloaderViewMediator(inject::Injector& injector);
    ~PreloaderViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    PreloaderView::Store storeOf();
    // At once while the application is active, else as soon as it is again.
    void removeSocialAuthPanel();

    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<device::IMobileStatusManager> status_;
    std::unique_ptr<scene::TapGesture> tap_, marketTap_;
    bool restartAvailable_ = false;
    bool parallelLaunch_ = false;
    inject::ScopedConnection panelRemoval_;
};

// The progress bar: reset when shown and at each new run, stopped on a failure.
class PreloaderProgressViewMediator final : public inject::ViewMediator<PreloaderProgressView> {
public:
    explicit PreloaderProgressViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<motion::Juggler> juggler_;
};

}  // namespace qx::app
