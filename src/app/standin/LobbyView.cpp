/*
 * Draws a placeholder lobby from a coloured quad and a line of text, and lets a tap start a quick
 * game. The mediator's initialize() sizes the view once from the stage, then connects the tap and
 * the key listener; destroy() takes the listener off and drops the gesture.
 */
#include "app/standin/LobbyView.h"

#include "app/standin/CreateLobbyCommand.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/VectorText.h"

namespace qx::app {

namespace {

constexpr std::uint32_t kFelt = 0x0B3D2E;
constexpr std::uint32_t kText = 0xE8E2C8;
constexpr double kTextSize = 16;
constexpr double kMargin = 12;

}  // namespace

LobbyView::LobbyView() {
    // The 1 x 1 size is a placeholder until layout() sets the real one.
    felt_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(kFelt)));
    label_ = &addChild(std::make_unique<scene::VectorText>(TEXT, "DejaVu Sans", kTextSize));
    label_->setColor(scene::Color::rgb(kText));
}

void LobbyView::layout(double width, double height) {
    felt_->setSize(width, height);
    // Placed without measuring: the text needs no fonts until it is drawn.
    label_->setX(kMargin);
    // For a height of 320 this gives y = 144, one text size above the middle.
    label_->setY(height / 2 - kTextSize);
}

const std::string& LobbyView::text() const {
    return label_->text();
}

LobbyViewMediator::LobbyViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      quickGame_(injector.tryGetInstance<QuickGameEntry>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

// Defined here because the header only forward-declares TapGesture, and unique_ptr needs the
// complete type to delete it.
LobbyViewMediator::~LobbyViewMediator() = default;

void LobbyViewMediator::initialize() {
    logger_->warn("stand-in: {0}", std::string("LobbyView"));
    // Without a stage the layout is skipped and the felt keeps its initial size.
    if (auto stage = injector().tryGetInstance<scene::Stage>()) {
        view().layout(stage->stageWidth(), stage->stageHeight());
    }
    tap_ = std::make_unique<scene::TapGesture>(view(), runtime());
    track(tap_->recognized().connect([this](scene::Gesture&) { play(); }));
    if (keys_) {
        keys_->addEventListener(this, [this](KeyboardEvent& event) {
            // A Back press already handled elsewhere is left alone; otherwise it is marked as
            // handled below.
            if (event.isDefaultPrevented() || !event.isBack()) {
                return;
            }
            event.preventDefault();
            logger_->warn("stand-in: {0}", std::string("PopupExitGameView"));
        });
    }
}

void LobbyViewMediator::destroy() {
    if (keys_) {
        // Uses the same key, this, as the registration; the listener captures this and must not
        // outlive the mediator.
        keys_->removeEventListener(this);
    }
    tap_.reset();
}

void LobbyViewMediator::play() {
    // Without a quick game the tap does nothing and played_ stays false.
    if (played_ || !quickGame_) {
        return;
    }
    played_ = true;
    // Calls enter() rather than enterOnce(), whose flag CreateLobbyCommand may already have used
    // up, which would make the tap do nothing.
    quickGame_->enter();
}

}  // namespace qx::app
