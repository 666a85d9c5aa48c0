#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <memory>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/ui/text/FontRegistry.h"

namespace qx::scene {
class Stage;
struct KeyEvent;
}  // namespace qx::scene

namespace qx::motion {
class Juggler;
}

namespace qx::ui {

class Control;
class Theme;
class TextInput;

// One per run (per stage): the theme, the validation queue, the pop-up layer, the
// juggler the controls animate with, the bitmap fonts by name, keyboard focus and
// hover. Controls that reach the stage get it; tests make one over a ManualRuntime.
//
// Validation: stale controls on the stage are validated once per frame, before it is
// drawn, shallower controls first (a parent sizes its children). A control made
// stale while the queue runs is validated in the same pass. The pass runs on the
// runtime's frame notice: make the toolkit before the window (SceneWindow) so that
// it runs before the window looks for changes in the same frame.
class Toolkit {
public:
    Toolkit(runtime::IRuntime& runtime, scene::Stage& stage, motion::Juggler& juggler);
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    runtime::IRuntime& runtime() const { return runtime_; }
    scene::Stage& stage() const { return stage_; }
    motion::Juggler& juggler() const { return juggler_; }
    FontRegistry& fonts() { return fonts_; }
    const FontRegistry& fonts() const { return fonts_; }

    // The theme; nullptr until one is set (controls then keep the toolkit's own look).
    Theme* theme() const { return theme_; }
    void setTheme(Theme* theme);

    // p percent of the stage height. Throws std::logic_error "Stage height is 0" before
    // the stage has a viewport.
    double shp(double percent) const;

    // Validates every queued control now (also run before each frame).
    void validateNow();
    std::size_t queuedCount() const { return queue_.size(); }

    // The pop-up layer, above everything else on the stage (made on first use, or the
    // container given). A modal pop-up gets a dimming overlay under it; a centred one
    // is placed in the middle of the stage.
    scene::Container& popupLayer();
    void setPopupRoot(scene::Container* root);
    scene::Node& addPopup(std::unique_ptr<scene::Node> popup, bool modal = false, bool centered = false);
    std::unique_ptr<scene::Node> removePopup(scene::Node& popup);
    bool isPopup(const scene::Node& node) const;
    void centerPopup(scene::Node& popup);

    // A touch taken over by one control (a scroller that began to drag): the others
    // under it let it go. The claim ends with the touch.
    void claimTouch(int touchId, const void* owner);
    const void* touchOwner(int touchId) const;

    // Keyboard focus: the text input that receives the stage's key and text events.
    TextInput* focus() const { return focus_; }
    void setFocus(TextInput* input);

private:
    friend class Control;
    void enqueue(Control& control);
    void dequeue(Control& control);
    void nodeAdded(scene::Node& node);
    void nodeRemoved(scene::Node& node);
    void hover(scene::Node* target);
    void key(const scene::KeyEvent& event);
    void text(const std::string& text);

    struct Popup;
    runtime::IRuntime& runtime_;
    scene::Stage& stage_;
    motion::Juggler& juggler_;
    Theme* theme_ = nullptr;
    FontRegistry fonts_;
    std::vector<Control*> queue_;
    bool validating_ = false;
    std::size_t position_ = 0;
    std::uint64_t passes_ = 0;
    scene::Container* popupRoot_ = nullptr;
    scene::Container* ownPopupLayer_ = nullptr;
    std::vector<std::unique_ptr<Popup>> popups_;
    TextInput* focus_ = nullptr;
    std::vector<std::pair<Control*, std::weak_ptr<void>>> hovered_;
    std::vector<std::pair<int, const void*>> claims_;
    std::vector<sigc::connection> connections_;
};

}  // namespace qx::ui
