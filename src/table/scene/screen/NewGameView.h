/*
 * Declares the table screen as both a display container and an event source, with its outside
 * needs gathered in one services struct. Logic drives it through the public methods and hears from
 * it through the event names below. Child pointers are borrowed from the container, and several
 * are null for part of the screen's life.
 */
#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PanGestureSlider.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::table::scene {

// The view keeps the references for its whole life, so what they name must outlive it.
struct NewGameViewServices {
    ScreenMetrics metrics;
    ui::Toolkit& toolkit;
    const ui::IAssetManager& assets;
    runtime::IRuntime& runtime;
    motion::Juggler& juggler;
    // A room with its logic.
    std::function<std::unique_ptr<GameRoom>()> makeRoom;
    // The message button (NotificationEnterView) with its own logic; none when empty.
    std::function<std::unique_ptr<qx::scene::Node>()> makeMessageButton;
    // May be empty; the hint then keeps whatever text it has.
    std::function<std::string(const std::string& key)> phrase;
};

// The full-stage screen at a table: one room, the drawer, help and mini-games buttons,
// the message button, the swipe to the next or previous table with its hint, and the
// staff label.
class NewGameView final : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* LEFT_DRAWER_TOGGLE = "left_drawer_toggle";
    // Not raised by the view itself: its logic raises it through raise() when Back is pressed.
    static constexpr const char* LEFT_DRAWER_TOGGLE_WITH_BACK_BUTTON = "left_drawer_toggle_with_back_button";
    static constexpr const char* OPEN_HELP_TRIGGERED = "open_help_triggered";
    static constexpr const char* OPEN_MINI_SLOT_TRIGGERED = "open_mini_slot_triggered";
    // A swipe ended to the left, which the mediator takes as the next table; the right one means
    // the previous.
    static constexpr const char* PAN_GESTURE_LEFT_DIRECTION = "pan_gesture_left_direction";
    static constexpr const char* PAN_GESTURE_RIGHT_DIRECTION = "pan_gesture_right_direction";
    // The slide is over, and currentRoom() is already the new room.
    static constexpr const char* COMPLETE = "complete";
    // The drawer control's notices, passed on by the container.
    static constexpr const char* DRAWER_OPEN = "open";
    static constexpr const char* DRAWER_CLOSE = "close";
    static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
    static constexpr const char* END_INTERACTION = "endInteraction";

    static constexpr const char* BACKGROUND = "gameBg_tile";
    static constexpr const char* DRAWER_BUTTON_STYLE = "theme_style_name_open_top_panel";
    static constexpr const char* HELP_BUTTON_STYLE = "theme_style_name_button_open_help_in_game";
    static constexpr const char* MINI_GAMES_BUTTON_STYLE = "theme_style_name_button_open_mini_games";
    static constexpr const char* HINT_SKIN = "actionCountDown_red";
    static constexpr const char* HINT_STYLE = "theme_style_name_label_small_centered";
    static constexpr const char* CHANGE_TABLE_KEY = "view.changeTable";
    // Names the way the rooms move. setNewRoom() compares with this word alone and treats anything
    // else as "right".
    static constexpr const char* ALIGN_LEFT = "left";
    static constexpr const char* ALIGN_RIGHT = "right";
    static constexpr double EDGE = 5;
    // The share of the stage width, before division by the content scale, that a drag must cover
    // to start a swipe.
    static constexpr double SLOP_PART = 0.2;
    static constexpr double SLIDE_SECONDS = 1;
    static constexpr double HINT_GROW_SECONDS = 0.2;
    static constexpr double STAFF_LABEL_X = 50;

    explicit NewGameView(NewGameViewServices services);
    ~NewGameView() override;

    // Makes a room if there is none, then hands it the game. Ignored after dispose().
    void setPokerGame(const PokerGameModelPtr& game, bool isVip);
    void destroyCurrentRoom();
    // A room made as the screen makes its rooms.
    std::unique_ptr<GameRoom> createRoom() { return services_.makeRoom(); }
    // Slides the current room out and the new one in: "left" brings it from the right.
    void setNewRoom(std::string_view animateAlign, std::unique_ptr<GameRoom> room);
    // Call it again after the current room changes, since it also aims the gesture at that room.
    void initializeChangeTableGesture();
    // Drops the gesture altogether, whereas disabledPanGestures() keeps it for
    // enabledPanGestures() to revive.
    void disposeChangeTableGesture();
    void enabledPanGestures();
    void disabledPanGestures();
    void showLeftSidePanelButton();
    void hideLeftSidePanelButton();
    void removeHint();
    void hideCallOut();
    void updateLabels();
    void showChitLabel(const std::string& text);
    // Raises an event of the screen for its logic or its container.
    void raise(const char* type);
    // May be called more than once. It ends the rooms, gesture and connections, but the buttons
    // stay until the view is destroyed.
    void dispose();

    // Null before the first game and after destroyCurrentRoom(). During a slide it is still the
    // outgoing room.
    GameRoom* currentRoom() const { return room_; }
    // Set only while a slide runs.
    GameRoom* incomingRoom() const { return incoming_; }
    ui::PanGestureSlider* gesture() const { return gesture_.get(); }
    ui::Button& drawerButton() const { return *drawerButton_; }
    ui::Button& helpButton() const { return *helpButton_; }
    ui::Button& miniGamesButton() const { return *miniGamesButton_; }
    // While shown.
    ui::Label* hint() const { return hintOn_; }
    ui::Label* chitLabel() const { return chit_; }
    // Null until the view first reaches a stage, and for good when no factory was given.
    qx::scene::Node* messageButton() const { return message_; }

private:
    ui::Button& addButton(const char* style);
    void layout();
    void onGestureChanged(std::string_view word);
    void onGestureEnded(std::string_view word);
    void showHint(bool atLeft);
    void updateSlop();
    // Takes a room out for good; callers clear their own pointer to it first.
    void releaseRoom(GameRoom& room);

    NewGameViewServices services_;
    qx::scene::Node* background_ = nullptr;
    ui::Button* drawerButton_ = nullptr;
    ui::Button* helpButton_ = nullptr;
    ui::Button* miniGamesButton_ = nullptr;
    qx::scene::Node* message_ = nullptr;
    GameRoom* room_ = nullptr;
    GameRoom* incoming_ = nullptr;
    // One label, two holders: owned here while hidden, owned by the container and pointed to by
    // hintOn_ while shown.
    std::unique_ptr<ui::Label> hintOff_;
    ui::Label* hintOn_ = nullptr;
    ui::Label* chit_ = nullptr;
    std::unique_ptr<ui::PanGestureSlider> gesture_;
    std::vector<sigc::connection> connections_;
    sigc::connection drawerTouch_, onStage_;
    bool disposed_ = false;
};

}  // namespace qx::table::scene
