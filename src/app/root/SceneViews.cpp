/*
 * Builds the scene's fixed layers and puts the overlays and main screens on them, keeping raw
 * pointers that are null while a view does not exist. initApplication leads to buildLayers once
 * the root is on the stage, and later calls work on those layers. setStageSize must come before
 * either overlay is built, since both read a size that throws while it is zero. The transition
 * overlay lives in the root's top layer, the error overlay beside the root on its parent.
 */
#include <stdexcept>

#include "app/root/MainViewContainer.h"
#include "app/root/OverlayViews.h"
#include "app/root/PreloaderView.h"
#include "app/root/SceneRoot.h"
#include "core/errors/Error.h"
#include "lobby/view/LobbyView.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "theme/popups/ViewContainer.h"

namespace qx::app {

SceneRoot::SceneRoot() = default;

SceneRoot::~SceneRoot() {
    arrival_.disconnect();
    // The error overlay is a child of the root's parent, so it would stay there after the root is
    // gone if it were not removed here.
    hideErrorView();
}

void SceneRoot::createTransitionView(motion::Juggler& juggler, std::function<void()> onAppear,
                                     std::function<void()> onDisappear) {
    if (!transitions_) {
        return;
    }
    // While an overlay exists the new callbacks are dropped and the first pair stays in force; the
    // call then just raises it to the top.
    if (!transition_) {
        transition_ = &transitions_->addChild(std::make_unique<TransitionView>(
            juggler, stageWidth(), stageHeight(), loadingBar_, std::move(onAppear), std::move(onDisappear)));
        transition_->appear();
    }
    transitions_->setChildIndex(*transition_, transitions_->numChildren() - 1);
}

void SceneRoot::hideTransitionView() {
    if (transition_) {
        transition_->disappear();
    }
}

void SceneRoot::disposeTransitionView() {
    if (!transition_) {
        return;
    }
    transition_->dispose();
    auto gone = transitions_->removeChild(*transition_);
    transition_ = nullptr;
}

void SceneRoot::showErrorView(const std::string& text, bool showLoading) {
    scene::Container* stage = parent();
    if (!stage) {
        return;
    }
    if (error_) {
        error_->setLabelText(text);
    } else {
        error_ =
            &stage->addChild(std::make_unique<ErrorView>(text, stageWidth(), stageHeight(), loadingBar_));
    }
    error_->showLoading(showLoading);
    stage->setChildIndex(*error_, stage->numChildren() - 1);
}

void SceneRoot::hideErrorView() {
    if (!error_) {
        return;
    }
    error_->dispose();
    if (scene::Container* stage = error_->parent()) {
        auto gone = stage->removeChild(*error_);
    }
    error_ = nullptr;
}

void SceneRoot::initApplication() {
    if (initRequested_) {
        return;
    }
    initRequested_ = true;
    if (isOnStage()) {
        buildLayers();
        return;
    }
    // The handler disconnects itself first, so leaving the stage and coming back cannot build a
    // second set of layers.
    arrival_ = addedToStage().connect([this] {
        arrival_.disconnect();
        buildLayers();
    });
}

void SceneRoot::buildLayers() {
    popups_ = &addChild(std::make_unique<theme::ViewContainer>());
    smiles_ = &addChild(std::make_unique<scene::Container>());
    prompts_ = &addChild(std::make_unique<scene::Container>());
    transitions_ = &addChild(std::make_unique<scene::Container>());
    // The bottom layer arrives last, so that its mediator's announcement finds every layer in place.
    auto main = std::make_unique<MainViewContainer>();
    // The pointer is taken before the move empties main and stored before the child is added, so
    // code run by its arrival already finds main_ set.
    main_ = main.get();
    addChildAt(std::move(main), 0);
}

bool SceneRoot::isApplicationViewInit() const {
    return main_ && popups_ && main_->isOnStage() && popups_->isOnStage();
}

void SceneRoot::setStageSize(int width, int height) {
    // The first size is silent: 0x0 to 1280x720 emits nothing, 1280x720 to 1280x800 emits, and the
    // same size again does not. Both fields are stored before the signal, so listeners read the
    // new size.
    const bool resized = stageWidth_ > 0 && (width != stageWidth_ || height != stageHeight_);
    stageWidth_ = width;
    stageHeight_ = height;
    if (resized) {
        stageResized_.emit();
    }
}

int SceneRoot::stageWidth() const {
    if (stageWidth_ == 0) {
        throw Error(STAGE_WIDTH_ZERO);
    }
    return stageWidth_;
}

int SceneRoot::stageHeight() const {
    if (stageHeight_ == 0) {
        throw Error(STAGE_HEIGHT_ZERO);
    }
    return stageHeight_;
}

MainViewContainer::MainViewContainer() = default;
MainViewContainer::~MainViewContainer() = default;

void MainViewContainer::createPreloaderView() {
    if (!preloader_) {
        preloader_ = &addChild(std::make_unique<PreloaderView>());
    }
}

void MainViewContainer::createLobbyView() {
    if (!lobby_) {
        lobby_ = &addChild(std::make_unique<lobby::LobbyView>());
    }
}

void MainViewContainer::createGameView(
    const std::function<std::unique_ptr<table::scene::GameScreenDrawers>()>& make) {
    if (!game_) {
        game_ = &addChild(make());
    }
}

void MainViewContainer::disposeGameView() {
    if (game_) {
        // game_ is cleared before dispose, so a nested call made during it finds nothing to do;
        // the local reference still serves the removal.
        table::scene::GameScreenDrawers& game = *game_;
        game_ = nullptr;
        game.dispose();
        auto gone = removeChild(game);
    }
}

void MainViewContainer::disposePreloaderView() {
    if (preloader_) {
        auto gone = removeChild(*preloader_);
        preloader_ = nullptr;
    }
}

void MainViewContainer::disposeLobbyView() {
    if (lobby_) {
        auto gone = removeChild(*lobby_);
        lobby_ = nullptr;
    }
}

}  // namespace qx::app
