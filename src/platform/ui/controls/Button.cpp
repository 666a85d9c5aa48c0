/*
 * Turns touches, hover and style settings into a state, and that state into a visible skin, icon
 * and label. Input handlers set flags and call refreshState(), which stores the new state and
 * marks the control stale; the visual setters mark it stale too, and nothing is redrawn at once.
 * When the control is validated, draw() makes the label renderer if needed, picks the parts for
 * the state, then measures and places them, in that order. Skins, icons and label are children of
 * face_ and the other node pointers merely refer to them, so removing a child has to clear the
 * pointers to it.
 */
#include "platform/ui/controls/Button.h"

#include <algorithm>

#include "platform/scene/Touch.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"

namespace qx::ui {

namespace {

// The size a part has before the button sizes it: a control measures itself first.
scene::Point naturalSize(scene::Node& node) {
    if (auto* c = dynamic_cast<Control*>(&node)) {
        c->validate();
    }
    return {node.width(), node.height()};
}

// A null node or one that is no IStateObserver is passed over, since dynamic_cast gives null for
// both.
void tellState(scene::Node* node, ButtonState state) {
    if (auto* observer = dynamic_cast<IStateObserver*>(node)) {
        observer->setState(state);
    }
}

}  // namespace

Button::Button() {
    // Made before any setter can run: setSlot(), makeLabel() and layoutContent() use face_ without
    // a null check.
    face_ = &addChild(std::make_unique<scene::Container>());
    touched().connect([this](scene::TouchEvent& e) { touch(e); });
}

Button::~Button() = default;

const StyleSlot& Button::classStyleSlot() {
    static const StyleSlot slot{"Button"};
    return slot;
}

void Button::setLabel(std::string label) {
    if (label == label_) {
        return;
    }
    label_ = std::move(label);
    markStale(Aspect::Data);
}

// Disabling drops a press in progress: with touchId_ at -1 the end of that touch no longer
// matches, so it cannot trigger the button even if it is enabled again meanwhile. The state is
// worked out after the base call because refreshState() reads isEnabled().
void Button::setEnabled(bool enabled) {
    if (!enabled) {
        down_ = false;
        touchId_ = -1;
    }
    Control::setEnabled(enabled);
    refreshState();
}

// Replaces the node in one slot; a null node just empties it. The state matters for SlotKey::State
// alone. Whether the node is a skin or an icon is told by the address of slots, so anything but
// skins_ is handled as icons.
void Button::setSlot(Slots& slots, SlotKey key, ButtonState state, std::unique_ptr<scene::Node> node,
                     std::string_view property) {
    if (styleRestricted(property)) {
        return;  // the offered node goes with the pointer
    }
    // byState[state] adds a null entry when there is none, and the entry stays after its node is
    // removed; pick() therefore treats a null entry as missing. The address stays good because
    // std::map does not move its elements.
    scene::Node** slot = key == SlotKey::Default    ? &slots.defaultNode
                         : key == SlotKey::Selected ? &slots.selectedNode
                                                    : &slots.byState[state];
    if (*slot) {
        // The old node is about to go, so the current pointers must let go of it first;
        // refreshParts() would otherwise call setVisible() on a removed node.
        if (*slot == currentSkin_) {
            currentSkin_ = nullptr;
        }
        if (*slot == currentIcon_) {
            currentIcon_ = nullptr;
        }
        skinSizes_.erase(*slot);
        face_->removeChild(**slot);
        *slot = nullptr;
    }
    if (node) {
        const bool isSkin = &slots == &skins_;
        if (isSkin) {
            // The size is taken now, before layoutContent() stretches the skin to the button. Read
            // later, it would be the button's own last size, and the button could grow but not
            // shrink again.
            skinSizes_[node.get()] = naturalSize(*node);
        }
        // Hidden until refreshParts() picks it, so that skins and icons of other states do not
        // show through.
        node->setVisible(false);
        // Skins stay below the icon and the label.
        *slot = isSkin ? &face_->addChildAt(std::move(node), 0) : &face_->addChild(std::move(node));
    }
    markStale(&slots == &skins_ ? Aspect::Skin : Aspect::Skin | Aspect::Layout);
}

void Button::setDefaultSkin(std::unique_ptr<scene::Node> skin) {
    setSlot(skins_, SlotKey::Default, ButtonState::Up, std::move(skin), "defaultSkin");
}

void Button::setSkinForState(ButtonState state, std::unique_ptr<scene::Node> skin) {
    // Indexed by the numeric value of the state, so the order here must match the order of
    // ButtonState, and a new state needs a name in this table and in the two like it for icons and
    // label formats.
    static constexpr std::string_view names[] = {"upSkin",
                                                 "downSkin",
                                                 "hoverSkin",
                                                 "disabledSkin",
                                                 "upAndSelectedSkin",
                                                 "downAndSelectedSkin",
                                                 "hoverAndSelectedSkin",
                                                 "disabledAndSelectedSkin"};
    setSlot(skins_, SlotKey::State, state, std::move(skin), names[int(state)]);
}

scene::Node* Button::defaultSkin() const {
    return skins_.defaultNode;
}

// Gives the node set for exactly this state, with no fallback; pick() is the one that falls back.
// Uses find() since operator[] would add an entry.
scene::Node* Button::skinForState(ButtonState state) const {
    auto it = skins_.byState.find(state);
    return it == skins_.byState.end() ? nullptr : it->second;
}

void Button::setDefaultIcon(std::unique_ptr<scene::Node> icon) {
    setSlot(icons_, SlotKey::Default, ButtonState::Up, std::move(icon), "defaultIcon");
}

void Button::setIconForState(ButtonState state, std::unique_ptr<scene::Node> icon) {
    static constexpr std::string_view names[] = {"upIcon",
                                                 "downIcon",
                                                 "hoverIcon",
                                                 "disabledIcon",
                                                 "upAndSelectedIcon",
                                                 "downAndSelectedIcon",
                                                 "hoverAndSelectedIcon",
                                                 "disabledAndSelectedIcon"};
    setSlot(icons_, SlotKey::State, state, std::move(icon), names[int(state)]);
}

scene::Node* Button::defaultIcon() const {
    return icons_.defaultNode;
}

scene::Node* Button::iconForState(ButtonState state) const {
    auto it = icons_.byState.find(state);
    return it == icons_.byState.end() ? nullptr : it->second;
}

// While set, the function replaces pick() for icons altogether, so the default and per-state icons
// show only if it returns them. An empty function brings pick() back.
void Button::setStateToIconFunction(StateToIconFunction fn) {
    if (styleRestricted("stateToIconFunction")) {
        return;
    }
    stateToIcon_ = std::move(fn);
    markStale(Aspect::State);
}

// Goes from the state's own node to the selected one, then the default, which may be null. A
// pressed toggle that is selected, with no node for that combined state, shows the selected node
// rather than the one for plain Down.
scene::Node* Button::pick(const Slots& slots, ButtonState state) const {
    if (auto it = slots.byState.find(state); it != slots.byState.end() && it->second) {
        return it->second;
    }
    if (isSelectedState(state) && slots.selectedNode) {
        return slots.selectedNode;
    }
    return slots.defaultNode;
}

// The present renderer stays in place until the next draw(), where the TextRenderer aspect makes
// makeLabel() replace it.
void Button::setLabelFactory(TextRendererFactory factory) {
    if (styleRestricted("labelFactory")) {
        return;
    }
    labelFactory_ = std::move(factory);
    markStale(Aspect::TextRenderer);
}

void Button::setHasLabelRenderer(bool has) {
    if (styleRestricted("hasLabelRenderer") || has == hasLabelRenderer_) {
        return;
    }
    hasLabelRenderer_ = has;
    markStale(Aspect::TextRenderer);
}

void Button::setLabelFormat(TextFormatPtr format) {
    if (styleRestricted("labelFormat") || format == labelFormat_) {
        return;
    }
    labelFormat_ = std::move(format);
    markStale(Aspect::Styles);
}

void Button::setLabelFormatForState(ButtonState state, TextFormatPtr format) {
    static constexpr std::string_view names[] = {"upLabelFormat",
                                                 "downLabelFormat",
                                                 "hoverLabelFormat",
                                                 "disabledLabelFormat",
                                                 "upAndSelectedLabelFormat",
                                                 "downAndSelectedLabelFormat",
                                                 "hoverAndSelectedLabelFormat",
                                                 "disabledAndSelectedLabelFormat"};
    if (styleRestricted(names[int(state)])) {
        return;
    }
    labelFormats_[state] = std::move(format);
    markStale(Aspect::Styles);
}

TextFormatPtr Button::labelFormatFor(ButtonState state) const {
    if (auto it = labelFormats_.find(state); it != labelFormats_.end() && it->second) {
        return it->second;
    }
    // A disabled and selected button takes the plain Disabled format before the selected one: with
    // both set and none for the combined state, the label looks disabled. pick() has no such step
    // for skins and icons.
    if (baseState(state) == ButtonState::Disabled) {
        if (auto it = labelFormats_.find(ButtonState::Disabled); it != labelFormats_.end() && it->second) {
            return it->second;
        }
    }
    if (isSelectedState(state) && selectedLabelFormat_) {
        return selectedLabelFormat_;
    }
    return labelFormat_;
}

void Button::setWordWrap(bool wrap) {
    if (styleRestricted("wordWrap") || wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    markStale(Aspect::Styles);
}

// Makes a setter for one number. The restriction test comes first, so it is made even when the
// value does not change. The aspect is Layout for values that move parts and State for the scales
// that depend on the state.
#define QX_BUTTON_SETTER(name, field, property, aspect) \
    void Button::name(double v) {                       \
        if (styleRestricted(property) || field == v) {  \
            return;                                     \
        }                                               \
        field = v;                                      \
        markStale(aspect);                              \
    }
QX_BUTTON_SETTER(setGap, gap_, "gap", Aspect::Layout)
QX_BUTTON_SETTER(setLabelOffsetX, labelOffset_.x, "labelOffsetX", Aspect::Layout)
QX_BUTTON_SETTER(setLabelOffsetY, labelOffset_.y, "labelOffsetY", Aspect::Layout)
QX_BUTTON_SETTER(setIconOffsetX, iconOffset_.x, "iconOffsetX", Aspect::Layout)
QX_BUTTON_SETTER(setIconOffsetY, iconOffset_.y, "iconOffsetY", Aspect::Layout)
QX_BUTTON_SETTER(setScaleWhenDown, scaleWhenDown_, "scaleWhenDown", Aspect::State)
QX_BUTTON_SETTER(setScaleWhenHovering, scaleWhenHovering_, "scaleWhenHovering", Aspect::State)
#undef QX_BUTTON_SETTER

void Button::setIconPosition(IconPosition p) {
    if (styleRestricted("iconPosition") || p == iconPosition_) {
        return;
    }
    iconPosition_ = p;
    markStale(Aspect::Layout);
}

void Button::setHorizontalAlign(HorizontalAlign a) {
    if (styleRestricted("horizontalAlign") || a == hAlign_) {
        return;
    }
    hAlign_ = a;
    markStale(Aspect::Layout);
}

void Button::setVerticalAlign(VerticalAlign a) {
    if (styleRestricted("verticalAlign") || a == vAlign_) {
        return;
    }
    vAlign_ = a;
    markStale(Aspect::Layout);
}

void Button::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    refreshState();
}

// Disabled wins over Down, Down over Hover, and selection is added last, so a pressed button under
// the mouse is Down. Nothing here watches isSelected(): a subclass whose selection changes has to
// call this itself. The signal goes out after state_ is stored, so handlers read the new state,
// though the parts still show the old one until the next draw().
void Button::refreshState() {
    ButtonState s = !isEnabled() ? ButtonState::Disabled
                    : down_      ? ButtonState::Down
                    : hovered_   ? ButtonState::Hover
                                 : ButtonState::Up;
    s = withSelected(s, isSelected());
    if (s == state_) {
        return;
    }
    state_ = s;
    markStale(Aspect::State);
    stateChanged_.emit();
}

// Widens the button's box to the minimum touch size, evenly on both sides. A 30 x 20 button with a
// minimum of 44 x 44 takes touches in a box from (-7, -12) to (37, 32); a button larger than the
// minimum keeps its own box.
bool Button::insideTouchArea(scene::Point p) const {
    const double w = std::max(actualWidth(), minTouchWidth()), h = std::max(actualHeight(), minTouchHeight());
    return scene::Rect{(actualWidth() - w) / 2, (actualHeight() - h) / 2, w, h}.contains(p);
}

// Returns the button itself and never a child, so a touch on the skin, icon or label arrives as a
// touch on the button. The visible and touchable tests apply to touch queries only.
scene::Node* Button::hitTest(scene::Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (!passesMasks(local)) {
        return nullptr;
    }
    return insideTouchArea(local) ? this : nullptr;
}

// Follows one touch at a time, held in touchId_ (-1 for none), from Began to Ended or Cancelled.
// Touches with another id are ignored in between.
void Button::touch(scene::TouchEvent& e) {
    const scene::Touch& t = e.touch();
    if (!isEnabled()) {
        return;
    }
    if (Toolkit* tk = toolkit()) {
        const void* owner = tk->touchOwner(t.id);
        if (owner && owner != this) {
            // Another control (a scroller) took the touch over.
            if (t.id == touchId_) {
                // Forgetting the id makes the rest of this touch fail the id test below, so a drag
                // that began on the button ends without a trigger.
                touchId_ = -1;
                down_ = false;
                refreshState();
            }
            return;
        }
    }
    if (t.phase == scene::TouchPhase::Began) {
        // A second finger must not replace the first, or lifting the first would no longer release
        // the button.
        if (touchId_ >= 0) {
            return;
        }
        touchId_ = t.id;
        down_ = true;
        refreshState();
        return;
    }
    if (t.id != touchId_) {
        return;
    }
    // Measured in the button's own space and not that of face_, so scaling the face while Down
    // does not shrink the area in which a release counts.
    const bool inside = insideTouchArea(e.location(*this));
    switch (t.phase) {
        case scene::TouchPhase::Moved:
            // Sliding back inside presses the button again, as the touch is still followed while
            // outside. keepDownOnRollOut_ affects the look alone: a release outside does not
            // trigger.
            down_ = inside || keepDownOnRollOut_;
            refreshState();
            break;
        case scene::TouchPhase::Ended: {
            // The press is cleared before trigger() because the members may be gone afterwards.
            touchId_ = -1;
            down_ = false;
            refreshState();
            if (inside) {
                // The handler may destroy the button: nothing after this.
                trigger();
            }
            break;
        }
        case scene::TouchPhase::Cancelled:
            touchId_ = -1;
            down_ = false;
            refreshState();
            break;
        case scene::TouchPhase::Began:
            break;
    }
}

// A subclass can override this to add its own step to a tap. Such a step belongs before the
// signal, since a handler may destroy the button.
void Button::trigger() {
    triggered_.emit();
}

void Button::initialize() {
    // Called from the constructor, this would reach Button's own isSelected() and not a subclass's
    // override.
    refreshState();
}

// Drops the old renderer and makes a new one, or leaves labelRenderer_ null when labels are off or
// the factory returns null. The new one has no text or format yet; refreshParts() has to follow.
void Button::makeLabel() {
    if (labelRenderer_) {
        face_->removeChild(*labelRenderer_);
        labelRenderer_ = nullptr;
    }
    if (!hasLabelRenderer_) {
        return;
    }
    std::unique_ptr<TextRenderer> r =
        labelFactory_ ? labelFactory_() : std::make_unique<BitmapFontTextRenderer>();
    if (r) {
        labelRenderer_ = &face_->addChild(std::move(r));
    }
}

void Button::refreshParts() {
    scene::Node* skin = pick(skins_, state_);
    if (skin != currentSkin_) {
        if (currentSkin_) {
            currentSkin_->setVisible(false);
        }
        currentSkin_ = skin;
    }
    if (currentSkin_) {
        currentSkin_->setVisible(true);
        // Told on each refresh, even when the skin is the same node as before: one default skin
        // can serve several states and change its own look.
        tellState(currentSkin_, state_);
    }
    // The function gets the icon shown so far and may return null for none. Its result is kept as
    // a plain pointer, so it has to be one of the button's own icons.
    scene::Node* icon = stateToIcon_ ? stateToIcon_(*this, state_, currentIcon_) : pick(icons_, state_);
    if (icon != currentIcon_) {
        if (currentIcon_) {
            currentIcon_->setVisible(false);
        }
        currentIcon_ = icon;
    }
    if (currentIcon_) {
        currentIcon_->setVisible(true);
        tellState(currentIcon_, state_);
    }
    if (labelRenderer_) {
        labelRenderer_->setText(label_);
        if (auto f = labelFormatFor(state_)) {
            labelRenderer_->setTextFormat(std::move(f));
        }
        labelRenderer_->setWordWrap(wordWrap_);
        labelRenderer_->setState(state_);
        // An empty label is hidden here and counts as no label in layoutContent(), so it takes no
        // gap next to the icon.
        labelRenderer_->setVisible(!label_.empty());
    }
}

void Button::draw() {
    // The second test covers a draw with no renderer made yet, whatever aspect is stale.
    if (isStale(Aspect::TextRenderer) || (!labelRenderer_ && hasLabelRenderer_)) {
        makeLabel();
    }
    refreshParts();
    layoutContent();
}

// Measures label and icon, derives the button's size from them, then places them in the final
// size. Example: icon 20, gap 5, label 60 and padding 10 on each side ask for 105; in a button 145
// wide, centred, the content of 85 starts at 10 + (125 - 85) / 2 = 30, so the icon is at 30 and
// the label at 55.
void Button::layoutContent() {
    const double padX = paddingLeft() + paddingRight(), padY = paddingTop() + paddingBottom();
    const bool hasLabel = labelRenderer_ && !label_.empty();
    const scene::Point iconSize = currentIcon_ ? naturalSize(*currentIcon_) : scene::Point{0, 0};
    const bool sideways = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
    // Width the label loses to an icon beside it. It is 0 for an icon above, below or placed by
    // hand.
    const double iconRoom = currentIcon_ && sideways && hasLabel ? iconSize.x + gap_ : 0;

    scene::Point labelSize;
    if (hasLabel) {
        double room = needsWidth() ? explicitMaxWidth() : explicitWidth();
        room -= padX + iconRoom;
        // Clears a width that the narrowing step below set in an earlier pass; the label would
        // otherwise keep it after the button or text changed.
        labelRenderer_->setWidth(NAN);
        labelRenderer_->setMaxWidth(std::isinf(room) ? INFINITY : std::max(0.0, room));
        labelRenderer_->validate();
        labelSize = {labelRenderer_->actualWidth(), labelRenderer_->actualHeight()};
    }

    const bool together = currentIcon_ && hasLabel && iconPosition_ != IconPosition::Manual;
    const bool iconInFlow = currentIcon_ && iconPosition_ != IconPosition::Manual;
    auto contentSize = [&](scene::Point label) -> scene::Point {
        // At most one part is in the flow here, as an icon shown along with a label is placed by
        // hand and adds nothing to the size.
        if (!together) {
            return {std::max(hasLabel ? label.x : 0.0, iconInFlow ? iconSize.x : 0.0),
                    std::max(hasLabel ? label.y : 0.0, iconInFlow ? iconSize.y : 0.0)};
        }
        if (sideways) {
            return {iconSize.x + gap_ + label.x, std::max(iconSize.y, label.y)};
        }
        return {std::max(iconSize.x, label.x), iconSize.y + gap_ + label.y};
    };
    scene::Point content = contentSize(labelSize);
    double contentW = content.x, contentH = content.y;
    double w = contentW + padX, h = contentH + padY;
    if (currentSkin_) {
        // Uses the size noted in setSlot() as a lower bound: content and padding of 105 with a
        // skin 120 wide give 120.
        const auto it = skinSizes_.find(currentSkin_);
        const scene::Point s = it != skinSizes_.end() ? it->second : scene::Point{0, 0};
        w = std::max(w, s.x);
        h = std::max(h, s.y);
    }
    saveMeasurements(w, h);
    const double width = actualWidth(), height = actualHeight();

    // Hidden skins are sized as well, not just the one shown.
    for (scene::Node* skin : {skins_.defaultNode, skins_.selectedNode}) {
        if (skin) {
            skin->setWidth(width), skin->setHeight(height);
        }
    }
    for (auto& [state, skin] : skins_.byState) {
        if (skin) {
            skin->setWidth(width), skin->setHeight(height);
        }
    }

    // The label's final box: as wide as it measured, at most the room left.
    if (hasLabel) {
        const double room = std::max(0.0, width - padX - iconRoom);
        // The actual width can leave less room than the label measured. At width 100, padding 20
        // and icon room 25 the room is 55, so a label of 60 is set to 55 and validated again;
        // wrapping may change its height, hence the new content size for the alignment.
        if (labelSize.x > room) {
            labelRenderer_->setWidth(room);
            labelRenderer_->validate();
            labelSize = {labelRenderer_->actualWidth(), labelRenderer_->actualHeight()};
            content = contentSize(labelSize);
            contentW = content.x, contentH = content.y;
        }
    }
    const double innerW = width - padX, innerH = height - padY;
    auto alignX = [&](double itemW) {
        switch (hAlign_) {
            case HorizontalAlign::Left:
                return paddingLeft();
            case HorizontalAlign::Right:
                return paddingLeft() + innerW - itemW;
            default:
                return paddingLeft() + (innerW - itemW) / 2;
        }
    };
    auto alignY = [&](double itemH) {
        switch (vAlign_) {
            case VerticalAlign::Top:
                return paddingTop();
            case VerticalAlign::Bottom:
                return paddingTop() + innerH - itemH;
            default:
                return paddingTop() + (innerH - itemH) / 2;
        }
    };
    scene::Point labelPos, iconPos;
    if (!together) {
        labelPos = {alignX(labelSize.x), alignY(labelSize.y)};
        // A hand-placed icon starts at the face's corner, so iconOffset_ alone is its position,
        // with padding and alignment left out.
        iconPos = iconPosition_ == IconPosition::Manual
                      ? scene::Point{0, 0}
                      : scene::Point{alignX(iconSize.x), alignY(iconSize.y)};
    } else if (sideways) {
        // Icon and label are aligned as one block horizontally, but each on its own vertically;
        // the branch below does the reverse.
        const double left = alignX(contentW);
        const double iconX = iconPosition_ == IconPosition::Left ? left : left + labelSize.x + gap_;
        const double labelX = iconPosition_ == IconPosition::Left ? left + iconSize.x + gap_ : left;
        iconPos = {iconX, alignY(iconSize.y)};
        labelPos = {labelX, alignY(labelSize.y)};
    } else {
        const double top = alignY(contentH);
        const double iconY = iconPosition_ == IconPosition::Top ? top : top + labelSize.y + gap_;
        const double labelY = iconPosition_ == IconPosition::Top ? top + iconSize.y + gap_ : top;
        iconPos = {alignX(iconSize.x), iconY};
        labelPos = {alignX(labelSize.x), labelY};
    }
    if (hasLabel) {
        labelRenderer_->setPosition(labelPos.x + labelOffset_.x, labelPos.y + labelOffset_.y);
    }
    if (currentIcon_) {
        currentIcon_->setPosition(iconPos.x + iconOffset_.x, iconPos.y + iconOffset_.y);
    }

    // baseState() drops the selected part, so a selected button scales on press like an unselected
    // one.
    const double scale = baseState(state_) == ButtonState::Down    ? scaleWhenDown_
                         : baseState(state_) == ButtonState::Hover ? scaleWhenHovering_
                                                                   : 1.0;
    // Pivot and position are both the centre, so the face shrinks or grows about its middle. At
    // width 100 and scale 0.9 it spans 5 to 95, and at scale 1 it lies exactly on the button's
    // box.
    face_->setPivot(width / 2, height / 2);
    face_->setPosition(width / 2, height / 2);
    face_->setScale(scale);
}

}  // namespace qx::ui
