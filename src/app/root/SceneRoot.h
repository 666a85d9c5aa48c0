#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/inject/StageTree.h"
#include "platform/scene/Container.h"
#include "theme/popups/ILoadingBar.h"

namespace qx::motion {
class Juggler;
}
namespace qx::theme {
class ViewContainer;
}

namespace qx::app {

class MainViewContainer;
class ErrorView;
class TransitionView;

// The root of the scene: the fixed layers of the application view, bottom to top:
// main views, popups, smiley panels, prompts, transitions. The context gives it the
// logical stage size on every viewport change.
class SceneRoot final : public scene::Container {
public:
    static constexpr const char* STAGE_WIDTH_ZERO = "Stage width is 0";
    static constexpr const char* STAGE_HEIGHT_ZERO = "Stage height is 0";

    SceneRoot();
    ~SceneRoot() override;

    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<SceneRoot>(); }

    // Builds the layers, now when on the stage, else when the root arrives there.
    void initApplication();
    // Both the main view container and the popup container exist and are on the stage.
    bool isApplicationViewInit() const;

    void setStageSize(int width, int height);
    // Told when a stage that had a size takes another one (the window was resized).
    sigc::signal<void()>& stageResized() { return stageResized_; }
    // Error while the viewport is not set.
    int stageWidth() const;
    int stageHeight() const;
    // One percent of the stage height, times percent: the length unit of the layouts.
    double SHP(double percent) const { return stageHeight() / 100.0 * percent; }

    // The overlays' turning indicator (none: a blank one).
    void setLoadingBarFactory(theme::LoadingBarFactory factory) { loadingBar_ = std::move(factory); }

    // Creates the transition overlay and starts its fade-in unless one exists, then puts
    // it on top of the transition layer.
    void createTransitionView(motion::Juggler& juggler, std::function<void()> onAppear,
                              std::function<void()> onDisappear);
    // Fades the overlay out; nothing when there is none.
    void hideTransitionView();
    void disposeTransitionView();
    TransitionView* transitionView() const { return transition_; }

    // The network-error overlay, on the scene's stage above the root and every layer.
    void showErrorView(const std::string& text, bool showLoading);
    void hideErrorView();
    ErrorView* errorView() const { return error_; }

    MainViewContainer* mainViewContainer() const { return main_; }
    theme::ViewContainer* viewContainer() const { return popups_; }
    scene::Container* smilesContainer() const { return smiles_; }
    scene::Container* promptContainer() const { return prompts_; }
    scene::Container* transitionContainer() const { return transitions_; }

private:
    void buildLayers();

    int stageWidth_ = 0;
    int stageHeight_ = 0;
    bool initRequested_ = false;
    MainViewContainer* main_ = nullptr;
    theme::ViewContainer* popups_ = nullptr;
    scene::Container* smiles_ = nullptr;
    scene::Container* prompts_ = nullptr;
    scene::Container* transitions_ = nullptr;
    sigc::connection arrival_;
    TransitionView* transition_ = nullptr;
    ErrorView* error_ = nullptr;
    theme::LoadingBarFactory loadingBar_;
    sigc::signal<void()> stageResized_;
};

}  // namespace qx::app
