/*
 * Builds the scene's layers and swaps the screens inside the bottom one. The root waits until it
 * is on the stage, then stacks its containers once; the main container holds at most one preloader
 * and one lobby. Views are handed over to the scene tree, and the raw pointers kept here double as
 * the "exists" flags, so they must be cleared whenever a view is removed.
 */
#include <stdexcept>

#include "app/MainViewContainer.h"
#include "app/PreloaderView.h"
#include "app/SceneRoot.h"
#include "app/standin/LobbyView.h"
#include "core/errors/Error.h"
#include "platform/scene/Quad.h"
#include "platform/scene/VectorText.h"

namespace qx::app {

SceneRoot::SceneRoot() = default;

SceneRoot::~SceneRoot() {
    arrival_.disconnect();
}

void SceneRoot::initApplication() {
    // A repeated request is ignored even while the first still waits for the stage, so the layers
    // are built once.
    if (initRequested_) {
        return;
    }
    initRequested_ = true;
    if (isOnStage()) {
        buildLayers();
        return;
    }
    arrival_ = addedToStage().connect([this] {
        // Disconnected first, so a later return to the stage does not build a second set of
        // layers.
        arrival_.disconnect();
        buildLayers();
    });
}

void SceneRoot::buildLayers() {
    popups_ = &addChild(std::make_unique<scene::Container>());
    smiles_ = &addChild(std::make_unique<scene::Container>());
    prompts_ = &addChild(std::make_unique<scene::Container>());
    transitions_ = &addChild(std::make_unique<scene::Container>());
    // The bottom layer arrives last, so that its mediator's announcement finds every layer in place.
    auto main = std::make_unique<MainViewContainer>();
    // Stored before the container is added, because isApplicationViewInit() may be asked while
    // addChildAt() is still running.
    main_ = main.get();
    addChildAt(std::move(main), 0);
}

bool SceneRoot::isApplicationViewInit() const {
    return main_ && popups_ && main_->isOnStage() && popups_->isOnStage();
}

void SceneRoot::setStageSize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

int SceneRoot::stageWidth() const {
    // Zero is refused with an error rather than returned; stageHeight() does the same.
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
        lobby_ = &addChild(std::make_unique<LobbyView>());
    }
}

void MainViewContainer::disposePreloaderView() {
    if (preloader_) {
        // The removed view is held until the block ends, so preloader_ is already null when it is
        // let go.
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

PreloaderView::PreloaderView() {
    // The whole stage answers a tap on a message that allows a restart.
    background_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(0x0B2A1E)));
    text_ = &addChild(std::make_unique<scene::VectorText>("", "DejaVu Sans", 14));
    text_->setColor(scene::Color::rgb(0xFFFFFF));
    text_->setAlign(scene::HAlign::Center, scene::VAlign::Center);
}

PreloaderView::~PreloaderView() = default;

void PreloaderView::layout(double stageWidth, double stageHeight) {
    background_->setSize(stageWidth, stageHeight);
    // The box is centred across the stage and covers 60% to 90% of its height: on 1280x720 it is
    // 1152x216 at (64, 432).
    text_->setBoxSize(stageWidth * 0.9, stageHeight * 0.3);
    text_->setPosition(stageWidth * 0.05, stageHeight * 0.6);
}

void PreloaderView::showProgress(const std::string& text) {
    text_->setText(text);
}

// Errors share the label with the progress text, so each replaces the other.
void PreloaderView::showError(const std::string& text) {
    text_->setText(text);
}

const std::string& PreloaderView::text() const {
    return text_->text();
}

}  // namespace qx::app
