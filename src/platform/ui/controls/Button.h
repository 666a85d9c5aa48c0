#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/PaddedControl.h"
#include "platform/ui/controls/ButtonState.h"
#include "platform/ui/layout/Align.h"
#include "platform/ui/text/TextRenderer.h"

namespace qx::ui {

// A pressable control with a skin, an icon and a label per state. A touch that begins
// on it makes it Down; ending on it (inside its touch area) triggers it. A mouse over
// it without a button held makes it Hover. While Down its face is drawn at
// scaleWhenDown about its centre (the touch area stays).
//
// Skins and icons are owned by the button; for a state without its own, the selected
// one (toggles, in a selected state), else the default one is shown. Every skin,
// icon and label setter is stylable (the theme rule, Control).
class Button : public PaddedControl {
public:
    using StateToIconFunction =
        std::function<scene::Node*(Button& button, ButtonState state, scene::Node* oldIcon)>;

    Button();
    ~Button() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::string& label() const { return label_; }
    void setLabel(std::string label);

    ButtonState currentState() const { return state_; }
    void setEnabled(bool enabled) override;
    // Whether the button is shown selected (toggles).
    virtual bool isSelected() const { return false; }

    // Skins.
    void setDefaultSkin(std::unique_ptr<scene::Node> skin);
    void setDownSkin(std::unique_ptr<scene::Node> skin) {
        setSkinForState(ButtonState::Down, std::move(skin));
    }
    void setHoverSkin(std::unique_ptr<scene::Node> skin) {
        setSkinForState(ButtonState::Hover, std::move(skin));
    }
    void setDisabledSkin(std::unique_ptr<scene::Node> skin) {
        setSkinForState(ButtonState::Disabled, std::move(skin));
    }
    void setSkinForState(ButtonState state, std::unique_ptr<scene::Node> skin);
    scene::Node* defaultSkin() const;
    scene::Node* skinForState(ButtonState state) const;
    scene::Node* currentSkin() const { return currentSkin_; }

    // Icons.
    void setDefaultIcon(std::unique_ptr<scene::Node> icon);
    void setDownIcon(std::unique_ptr<scene::Node> icon) {
        setIconForState(ButtonState::Down, std::move(icon));
    }
    void setDisabledIcon(std::unique_ptr<scene::Node> icon) {
        setIconForState(ButtonState::Disabled, std::move(icon));
    }
    void setIconForState(ButtonState state, std::unique_ptr<scene::Node> icon);
    // Takes the default icon out (destroyed).
    void removeDefaultIcon() { setDefaultIcon(nullptr); }
    scene::Node* defaultIcon() const;
    scene::Node* iconForState(ButtonState state) const;
    scene::Node* currentIcon() const { return currentIcon_; }
    // Picks the icon for a state among the button's own icons (nullptr: none shown).
    void setStateToIconFunction(StateToIconFunction fn);

    // Label. The factory makes the label's renderer (nullptr from it, or
    // setHasLabelRenderer(false): no label); the format for the state, when one is
    // set, replaces the renderer's own.
    void setLabelFactory(TextRendererFactory factory);
    void setHasLabelRenderer(bool has);
    void setLabelFormat(TextFormatPtr format);
    void setLabelFormatForState(ButtonState state, TextFormatPtr format);
    void setDisabledLabelFormat(TextFormatPtr format) {
        setLabelFormatForState(ButtonState::Disabled, std::move(format));
    }
    const TextFormatPtr& labelFormat() const { return labelFormat_; }
    TextFormatPtr labelFormatFor(ButtonState state) const;
    void setWordWrap(bool wrap);
    TextRenderer* labelRenderer() const { return labelRenderer_; }

    // Layout of the parts.
    void setIconPosition(IconPosition p);
    IconPosition iconPosition() const { return iconPosition_; }
    void setGap(double gap);
    double gap() const { return gap_; }
    void setHorizontalAlign(HorizontalAlign a);
    void setVerticalAlign(VerticalAlign a);
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    VerticalAlign verticalAlign() const { return vAlign_; }
    void setLabelOffsetX(double v);
    void setLabelOffsetY(double v);
    void setIconOffsetX(double v);
    void setIconOffsetY(double v);
    double labelOffsetX() const { return labelOffset_.x; }
    double labelOffsetY() const { return labelOffset_.y; }
    double iconOffsetX() const { return iconOffset_.x; }
    double iconOffsetY() const { return iconOffset_.y; }

    // Press behaviour: the face's scale while Down (1: none) and while hovered.
    void setScaleWhenDown(double s);
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenHovering(double s);
    double scaleWhenHovering() const { return scaleWhenHovering_; }
    // Stays Down when the finger moves off it while held.
    void setKeepDownStateOnRollOut(bool keep) { keepDownOnRollOut_ = keep; }

    // The container that holds skin, icon and label (scaled while Down).
    const scene::Container& face() const { return *face_; }

    // Triggered by a completed tap; not while disabled.
    sigc::signal<void()>& triggered() { return triggered_; }
    sigc::signal<void()>& stateChanged() { return stateChanged_; }

    // Hover from the toolkit (a pointer without a pressed button is over the button).
    void setHovered(bool hovered);
    bool isHovered() const { return hovered_; }

    // The whole touch area (its size, at least the minimum touch size) takes touches.
    scene::Node* hitTest(scene::Point local, bool forTouch = true) override;

protected:
    // Skins or icons: a default one, a selected default one (toggles) and one per state.
    struct Slots {
        scene::Node* defaultNode = nullptr;
        scene::Node* selectedNode = nullptr;
        std::map<ButtonState, scene::Node*> byState;
    };
    enum class SlotKey { Default, Selected, State };

    void initialize() override;
    void draw() override;
    virtual void trigger();
    // Re-evaluates the state from enabled, down, hover and selected.
    void refreshState();
    void setSlot(Slots& slots, SlotKey key, ButtonState state, std::unique_ptr<scene::Node> node,
                 std::string_view property);
    scene::Node* pick(const Slots& slots, ButtonState state) const;
    Slots skins_, icons_;
    std::map<ButtonState, TextFormatPtr> labelFormats_;
    TextFormatPtr selectedLabelFormat_;

private:
    void touch(scene::TouchEvent& e);
    bool insideTouchArea(scene::Point local) const;
    void makeLabel();
    void refreshParts();
    void layoutContent();
    scene::Container* face_ = nullptr;
    std::string label_;
    ButtonState state_ = ButtonState::Up;
    bool down_ = false, hovered_ = false, keepDownOnRollOut_ = false;
    int touchId_ = -1;
    scene::Node* currentSkin_ = nullptr;
    scene::Node* currentIcon_ = nullptr;
    std::map<const scene::Node*, scene::Point> skinSizes_;
    StateToIconFunction stateToIcon_;
    TextRendererFactory labelFactory_;
    bool hasLabelRenderer_ = true;
    TextFormatPtr labelFormat_;
    bool wordWrap_ = false;
    TextRenderer* labelRenderer_ = nullptr;
    IconPosition iconPosition_ = IconPosition::Left;
    double gap_ = 0;
    HorizontalAlign hAlign_ = HorizontalAlign::Center;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    scene::Point labelOffset_, iconOffset_;
    double scaleWhenDown_ = 1, scaleWhenHovering_ = 1;
    sigc::signal<void()> triggered_, stateChanged_;
};

}  // namespace qx::ui
