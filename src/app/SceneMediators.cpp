/*
 * Connects the views to the start-up's events. The main container's mediator registers its screen
 * listeners and then announces INIT_MAIN_VIEW_CONTAINER_COMPLETE, which the root's mediator
 * answers with INIT_APPLICATION once the layers are on the stage. The preloader's mediator turns
 * LOAD_PROGRESS and INIT_APPLICATION_ERROR into text on its view, and a tap after a restartable
 * error sends INIT_APPLICATION_TRY_AGAIN.
 */
#include "app/SceneMediators.h"

#include <cmath>

#include "app/InitApplicationErrorData.h"
#include "app/base/ApplicationEvent.h"
#include "core/events/QXEvent.h"
#include "platform/scene/Stage.h"

namespace qx::app {

namespace {

// The cast is unchecked, so only events that really are QXEvents may be passed in.
const EventData& dataOf(events::Event& event) {
    return static_cast<QXEvent&>(event).data();
}

}  // namespace

std::string progressText(locale::ILocaleUtil& texts, double ratio) {
    // NaN counts as 0 and other values are held to 0..1, so the percent stays within 0..100. It is
    // rounded down: 0.2778 gives 27.
    const double clamped = std::isnan(ratio) ? 0 : std::fmin(1, std::fmax(0, ratio));
    return texts.getPhrase("loading", static_cast<int>(std::floor(clamped * 100)));
}

SceneRootMediator::SceneRootMediator(inject::Injector& injector)
    : ViewMediator(injector), dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

void SceneRootMediator::initialize() {
    containerListener_ =
        addContextListener(ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE, [this](events::Event&) {
            // An announcement that comes before both layers are on the stage is ignored, and the
            // listener stays for a later one.
            if (started_ || !view().isApplicationViewInit()) {
                return;
            }
            // Marked before the dispatch, so an announcement raised while INIT_APPLICATION is
            // handled cannot start a second run.
            started_ = true;
            removeContextListener(ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE, containerListener_);
            dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION);
        });
}

MainViewContainerMediator::MainViewContainerMediator(inject::Injector& injector)
    : ViewMediator(injector), dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

void MainViewContainerMediator::initialize() {
    addContextListener(ApplicationEvent::CREATE_PRELOADER, [this](events::Event&) {
        view().createPreloaderView();
        view().disposeLobbyView();
    });
    addContextListener(ApplicationEvent::CREATE_LOBBY, [this](events::Event&) {
        view().createLobbyView();
        view().disposePreloaderView();
    });
    addContextListener("on_user_logout", [this](events::Event&) { view().disposeLobbyView(); });
    // Announced last, so that a CREATE_PRELOADER or CREATE_LOBBY raised in answer finds its
    // listener in place.
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_MAIN_VIEW_CONTAINER_COMPLETE);
}

PreloaderViewMediator::PreloaderViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      locale_(injector.getInstance<locale::ILocaleUtil>()) {}

void PreloaderViewMediator::initialize() {
    if (auto stage = injector().tryGetInstance<scene::Stage>()) {
        view().layout(stage->stageWidth(), stage->stageHeight());
    }
    view().showProgress(progressText(*locale_, 0));
    addContextListener(ApplicationEvent::LOAD_PROGRESS, [this](events::Event& event) {
        if (const auto* ratio = dataOf(event).get<double>()) {
            view().showProgress(progressText(*locale_, *ratio));
        }
    });
    addContextListener(ApplicationEvent::INIT_APPLICATION_ERROR, [this](events::Event& event) {
        if (const auto* error = dataOf(event).get<InitApplicationErrorData>()) {
            view().showError(error->error);
            // The latest error decides: one without a restart also withdraws an earlier offer.
            restartAvailable_ = error->restartAvailable;
        }
    });
    tap_ = std::make_unique<scene::TapGesture>(view(), runtime());
    track(tap_->recognized().connect([this](scene::Gesture&) {
        // A message without a restart offers nothing to tap.
        if (!restartAvailable_) {
            return;
        }
        // Cleared before the dispatch, so further taps do nothing until a new error offers a
        // restart.
        restartAvailable_ = false;
        view().showProgress(progressText(*locale_, 0));
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION_TRY_AGAIN);
    }));
}

PreloaderViewMediator::~PreloaderViewMediator() = default;

void PreloaderViewMediator::destroy() {
    tap_.reset();
}

}  // namespace qx::app
