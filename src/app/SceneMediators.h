#pragma once

#include <memory>

#include "app/MainViewContainer.h"
#include "app/PreloaderView.h"
#include "app/SceneRoot.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/inject/Mediator.h"
#include "platform/scene/Gestures.h"

namespace qx::app {

// Starts the start-up once both containers of the application view are on the stage.
class SceneRootMediator final : public inject::ViewMediator<SceneRoot> {
public:
    explicit SceneRootMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    events::ListenerId containerListener_ = 0;
    bool started_ = false;
};

// Switches the main screens: preloader, lobby.
class MainViewContainerMediator final : public inject::ViewMediator<MainViewContainer> {
public:
    explicit MainViewContainerMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

// The start-up's progress and its failure message; a tap on a message that allows
// a restart starts a new run.
class PreloaderViewMediator final : public inject::ViewMediator<PreloaderView> {
public:
    explicit PreloaderViewMediator(inject::Injector& injector);
    ~PreloaderViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::unique_ptr<scene::TapGesture> tap_;
    bool restartAvailable_ = false;
};

// "Loading... {0}%" with the whole percent of the ratio, or the bare key while no text is loaded.
std::string progressText(locale::ILocaleUtil& texts, double ratio);

}  // namespace qx::app
