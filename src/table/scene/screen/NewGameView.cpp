/*
 * Lays out the table screen and runs the swipe between rooms. A finished swipe only raises an
 * event; the logic outside answers by calling setNewRoom(), which slides both rooms and raises
 * COMPLETE once the new one is current. The container owns the rooms, buttons and shown hint, and
 * the members point into it, so each removal clears its pointer. A gesture must be given its
 * target again after a room change, through initializeChangeTableGesture().
 */
#include "table/scene/screen/NewGameView.h"

#include <cmath>
#include <utility>

#include "platform/motion/NodeProperties.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"

namespace qx::table::scene {

NewGameView::NewGameView(NewGameViewServices services) : services_(std::move(services)) {
    const auto& m = services_.metrics;
    // Added first, so it lies at index 0 beneath everything; setNewRoom() counts on that. Without
    // the image there is no background.
    if (auto tile = services_.assets.getTiledImage(BACKGROUND)) {
        tile->setSize(m.stageWidth, m.stageHeight);
        background_ = &addChild(std::move(tile));
    }
    drawerButton_ = &addButton(DRAWER_BUTTON_STYLE);
    // The drawer answers the finger going down, not its lifting.
    drawerTouch_ = drawerButton_->touched().connect([this](qx::scene::TouchEvent& e) {
        if (e.touch().phase == qx::scene::TouchPhase::Began) {
            raise(LEFT_DRAWER_TOGGLE);
        }
    });
    helpButton_ = &addButton(HELP_BUTTON_STYLE);
    connections_.push_back(helpButton_->triggered().connect([this] { raise(OPEN_HELP_TRIGGERED); }));
    miniGamesButton_ = &addButton(MINI_GAMES_BUTTON_STYLE);
    connections_.push_back(
        miniGamesButton_->triggered().connect([this] { raise(OPEN_MINI_SLOT_TRIGGERED); }));

    // The hint is built once and kept off the display until a swipe needs it.
    hintOff_ = std::make_unique<ui::Label>();
    hintOff_->setToolkit(&services_.toolkit);
    hintOff_->setStyleNames({HINT_STYLE});
    hintOff_->setBackgroundSkin(services_.assets.getScale9Image(HINT_SKIN));
    hintOff_->setPadding(3);
    hintOff_->setWordWrap(true);
    hintOff_->setWidth(m.stageWidth / 5);
    hintOff_->setTouchable(false);
    updateLabels();
    layout();
    // The stage's scale can be read only from here on, so the slop is worked out again. The
    // message button is made on the first arrival; later ones just bring it back to the top.
    onStage_ = addedToStage().connect([this] {
        updateSlop();
        if (!services_.makeMessageButton || disposed_) {
            return;
        }
        if (!message_) {
            message_ = &addChild(services_.makeMessageButton());
        } else {
            setChildIndex(*message_, numChildren() - 1);
        }
        layout();
    });
}

NewGameView::~NewGameView() {
    dispose();
}

ui::Button& NewGameView::addButton(const char* style) {
    auto button = std::make_unique<ui::Button>();
    button->setToolkit(&services_.toolkit);
    button->setStyleNames({style});
    return addChild(std::move(button));
}

// Each control is validated before its size is read, as the positions depend on it. The mini-games
// button stands after the help button, so help must be placed first.
void NewGameView::layout() {
    const auto& m = services_.metrics;
    const double side = EDGE + m.sideIndent();
    drawerButton_->validate();
    drawerButton_->setPosition(side, EDGE);
    helpButton_->validate();
    helpButton_->setPosition(EDGE, m.stageHeight - EDGE - helpButton_->height());
    miniGamesButton_->validate();
    miniGamesButton_->setPosition(helpButton_->x() + helpButton_->width() + EDGE,
                                  m.stageHeight - EDGE - miniGamesButton_->height());
    if (message_) {
        if (auto* control = dynamic_cast<ui::Control*>(message_)) {
            control->validate();
        }
        message_->setPosition(m.stageWidth - side - message_->width(), EDGE);
    }
}

void NewGameView::raise(const char* type) {
    events::Event event{std::string(type)};
    dispatchEvent(event);
}

// The room is made on first use and reused for later games, including one that has just slid in.
void NewGameView::setPokerGame(const PokerGameModelPtr& game, bool isVip) {
    if (disposed_) {
        return;
    }
    if (!room_) {
        room_ = &addChild(services_.makeRoom());
    }
    room_->initializePokerGame(game, isVip);
}

void NewGameView::releaseRoom(GameRoom& room) {
    // Tweens and the gesture point at the room without owning it, so both let go before it is
    // disposed and removed.
    services_.juggler.killTweensOf(&room);
    if (gesture_) {
        gesture_->setTargetSlide(nullptr);
    }
    room.dispose();
    removeChild(room);
}

void NewGameView::destroyCurrentRoom() {
    if (room_) {
        // The member is cleared before the release, so currentRoom() does not return a room being
        // torn down.
        GameRoom& room = *room_;
        room_ = nullptr;
        releaseRoom(room);
    }
}

// A room passed in after disposal, or a null one, is dropped without a slide and without COMPLETE.
void NewGameView::setNewRoom(std::string_view animateAlign, std::unique_ptr<GameRoom> room) {
    if (disposed_ || !room) {
        return;
    }
    // No new swipe should move the old room while it is sliding out.
    disabledPanGestures();
    if (incoming_) {
        // A slide already runs: its incoming room gives way to this one.
        GameRoom& earlier = *incoming_;
        incoming_ = nullptr;
        releaseRoom(earlier);
    }
    const double width = services_.metrics.stageWidth;
    const bool fromRight = animateAlign == ALIGN_LEFT;
    // Placed just above the background, so the buttons stay on top of both rooms.
    incoming_ = &addChildAt(std::move(room), background_ ? 1 : 0);
    // On an 800-wide stage "left" starts the new room at 800 and sends the old one to minus its
    // own width. Any other word starts the new room at minus its width and sends the old one to
    // 800.
    incoming_->setX(fromRight ? width : -incoming_->width());
    auto& juggler = services_.juggler;
    if (room_) {
        // A tween still carrying the room back from an earlier swipe would fight this one over x.
        juggler.killTweensOf(room_);
        juggler.tween(room_, SLIDE_SECONDS)
            ->to(motion::props::x(*room_), fromRight ? -room_->width() : width);
    }
    juggler.tween(incoming_, SLIDE_SECONDS)->to(motion::props::x(*incoming_), 0).onComplete([this] {
        // The old room goes before room_ is reassigned, or the arrived one would be destroyed
        // instead. COMPLETE comes last, so listeners find the new room as current.
        GameRoom* arrived = incoming_;
        incoming_ = nullptr;
        destroyCurrentRoom();
        room_ = arrived;
        raise(COMPLETE);
    });
}

void NewGameView::initializeChangeTableGesture() {
    if (disposed_) {
        return;
    }
    // Created once, with its handlers; later calls only refresh the slop, the target and the
    // enabled state.
    if (!gesture_) {
        const auto& m = services_.metrics;
        gesture_ = std::make_unique<ui::PanGestureSlider>(*this, services_.runtime);
        gesture_->setDirection(ui::PanGestureSlider::Direction::Horizontal);
        gesture_->setSlideBounds({0, 0, m.stageWidth, m.stageHeight});
        gesture_->gestureChanged().connect([this](std::string_view word) { onGestureChanged(word); });
        gesture_->gestureEnded().connect([this](std::string_view word) { onGestureEnded(word); });
    }
    updateSlop();
    gesture_->setTargetSlide(room_);
    gesture_->setEnabled(true);
}

// The start distance is a number of device pixels; the recogniser counts stage units.
void NewGameView::updateSlop() {
    if (gesture_) {
        // With a stage 800 wide and a scale of 2, the slop is 0.2 * 800 / 2 = 80 units. Off stage,
        // or with a scale that is not positive, 1 is used.
        const double scale = stage() ? stage()->contentScaleFactor() : 1;
        gesture_->setSlop(SLOP_PART * services_.metrics.stageWidth / (scale > 0 ? scale : 1));
    }
}

void NewGameView::disposeChangeTableGesture() {
    if (gesture_) {
        gesture_->dispose();
        gesture_.reset();
    }
}

void NewGameView::enabledPanGestures() {
    if (gesture_) {
        gesture_->setEnabled(true);
    }
}

void NewGameView::disabledPanGestures() {
    if (gesture_) {
        gesture_->setEnabled(false);
    }
}

void NewGameView::onGestureChanged(std::string_view word) {
    if (word == ui::PanGestureRelativePosition::RIGHT) {
        showHint(true);
    } else if (word == ui::PanGestureRelativePosition::LEFT) {
        showHint(false);
    } else {
        removeHint();
    }
}

void NewGameView::onGestureEnded(std::string_view word) {
    removeHint();
    if (word == ui::PanGestureRelativePosition::RIGHT) {
        raise(PAN_GESTURE_RIGHT_DIRECTION);
    } else if (word == ui::PanGestureRelativePosition::LEFT) {
        raise(PAN_GESTURE_LEFT_DIRECTION);
    } else if (room_) {
        // Back to its place, as fast as it is far.
        const double seconds = std::abs(room_->x()) / services_.metrics.stageWidth;
        // A room left 200 units off on an 800-wide stage returns in 0.25 seconds.
        services_.juggler.tween(room_, seconds)->to(motion::props::x(*room_), 0);
    }
}

// Does nothing while the hint is up, so repeated gesture changes do not restart its growth.
void NewGameView::showHint(bool atLeft) {
    if (hintOn_ || !hintOff_) {
        return;
    }
    const auto& m = services_.metrics;
    hintOn_ = &addChild(std::move(hintOff_));
    hintOn_->validate();
    // Dividing by the scale gives the full size even if the last showing was cut short while
    // growing. The pivot in the middle makes it grow from its centre: 160 wide on an 800-wide
    // stage, it is centred at x 85 or 715.
    const double w = hintOn_->width() / hintOn_->scaleX(), h = hintOn_->height() / hintOn_->scaleY();
    hintOn_->setPivot(w / 2, h / 2);
    hintOn_->setPosition(atLeft ? EDGE + w / 2 : m.stageWidth - w / 2 - EDGE, m.stageHeight / 2);
    hintOn_->setScale(0.8);
    services_.juggler.tween(hintOn_, HINT_GROW_SECONDS)
        ->to(motion::props::scaleX(*hintOn_), 1)
        .to(motion::props::scaleY(*hintOn_), 1)
        .ease(motion::Ease::BackOut);
}

void NewGameView::removeHint() {
    if (!hintOn_) {
        return;
    }
    // The growth tween must end before the label leaves the display. Ownership then returns to
    // hintOff_ for the next showing; the cast holds because hintOn_ is only ever a Label.
    services_.juggler.killTweensOf(hintOn_);
    auto taken = removeChild(*hintOn_);
    hintOff_.reset(static_cast<ui::Label*>(taken.release()));
    hintOn_ = nullptr;
}

void NewGameView::showLeftSidePanelButton() {
    drawerButton_->setVisible(true);
}

void NewGameView::hideLeftSidePanelButton() {
    drawerButton_->setVisible(false);
}

void NewGameView::hideCallOut() {
    if (room_) {
        room_->hideCallOut();
    }
}

void NewGameView::updateLabels() {
    // The label may be on or off the display, so the text goes to whichever pointer holds it.
    ui::Label* hint = hintOn_ ? hintOn_ : hintOff_.get();
    if (hint && services_.phrase) {
        hint->setText(services_.phrase(CHANGE_TABLE_KEY));
    }
}

void NewGameView::showChitLabel(const std::string& text) {
    // Made on the first text; later calls replace the text only.
    if (!chit_) {
        auto label = std::make_unique<ui::Label>();
        label->setToolkit(&services_.toolkit);
        label->setPosition(STAFF_LABEL_X, 0);
        label->setTouchable(false);
        chit_ = &addChild(std::move(label));
    }
    chit_->setText(text);
}

void NewGameView::dispose() {
    if (disposed_) {
        return;
    }
    // Set first: later calls return at once, and setPokerGame() or setNewRoom() can no longer
    // bring in a room.
    disposed_ = true;
    removeHint();
    disposeChangeTableGesture();
    // A slide may be under way, leaving two rooms to release. Killing the incoming room's tween
    // also keeps its completion handler from running on this view.
    if (incoming_) {
        GameRoom& incoming = *incoming_;
        incoming_ = nullptr;
        releaseRoom(incoming);
    }
    destroyCurrentRoom();
    drawerTouch_.disconnect();
    onStage_.disconnect();
    for (auto& c : connections_) {
        c.disconnect();
    }
}

}  // namespace qx::table::scene
