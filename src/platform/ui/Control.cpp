/*
 * Runs a control through initialisation, styling and layout passes. Setters store a value and call
 * markStale(), which queues an attached control; validate() then initialises if needed, styles
 * again if the name list changed, and calls draw() with the stale aspects. The flags validating_
 * and applyingStyles_ stop these steps from re-entering themselves, and marks made during a pass
 * wait for the next one. attach() and detach() tie the control to a stage's toolkit, and attach()
 * makes up for styling that found no theme earlier.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Theme.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

namespace {

bool sameSize(double a, double b) {
    // NaN never equals itself, so without the second test clearing an already unset size would
    // mark the control stale every time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Resets a flag however the scope ends (a style function may throw).
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Writes false rather than the earlier value, so scopes on one flag must not nest;
    // applyStyles() and validate() return early while theirs is set.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

Control::Control() = default;

Control::~Control() {
    if (toolkit_) {
        toolkit_->dequeue(*this);
    }
}

const StyleSlot& Control::classStyleSlot() {
    static const StyleSlot slot{"Control"};
    return slot;
}

void Control::setStyleName(std::string name) {
    setStyleNames({std::move(name)});
}

void Control::setStyleNames(std::vector<std::string> names) {
    if (names == styleNames_) {
        return;
    }
    styleNames_ = std::move(names);
    // Before the first styling no mark is needed, since applyStyles() will then run with the new
    // list.
    if (styled_) {
        restyle_ = true;
        markStale(Aspect::Styles);
    }
}

void Control::addStyleName(std::string name) {
    if (hasStyleName(name)) {
        return;
    }
    auto names = styleNames_;
    names.push_back(std::move(name));
    setStyleNames(std::move(names));
}

void Control::removeStyleName(std::string_view name) {
    auto names = styleNames_;
    std::erase(names, std::string(name));
    setStyleNames(std::move(names));
}

bool Control::hasStyleName(std::string_view name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

// Looks in a fixed order: the stage's toolkit, the one given by setToolkit(), then the nearest
// ancestor that is a control, which repeats the search from its own place. Plain containers in
// between are passed over.
Toolkit* Control::toolkit() const {
    if (toolkit_) {
        return toolkit_;
    }
    if (ownToolkit_) {
        return ownToolkit_;
    }
    for (const Node* p = parent(); p; p = p->parent()) {
        if (const auto* c = dynamic_cast<const Control*>(p)) {
            return c->toolkit();
        }
    }
    return nullptr;
}

void Control::setToolkit(Toolkit* toolkit) {
    ownToolkit_ = toolkit;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    markStale(Aspect::State);
}

void Control::markStale(Aspect aspects) {
    stale_ = stale_ | aspects;
    if (toolkit_ && !queued_) {
        toolkit_->enqueue(*this);
    }
}

void Control::initializeNow() {
    if (initialized_) {
        return;
    }
    // Set before initialize() runs, so a validate() call from inside it does not initialise a
    // second time.
    initialized_ = true;
    initialize();
    applyStyles();
    stale_ = Aspect::All;
}

void Control::applyStyles() {
    Toolkit* tk = toolkit();
    Theme* theme = tk ? tk->theme() : nullptr;
    // Without a theme styled_ stays false, so attach() can try again, and a pending restyle_ stays
    // set for a later validate().
    if (!theme || applyingStyles_) {
        return;
    }
    // Style functions may validate the control they style (to fit parts to its size).
    restyle_ = false;
    styled_ = true;
    FlagScope scope(applyingStyles_);
    theme->applyStyles(*this);
}

void Control::validate() {
    if (validating_) {
        return;
    }
    if (!initialized_) {
        initializeNow();
    }
    if (restyle_) {
        applyStyles();
    }
    if (stale_ == Aspect::None) {
        return;
    }
    // The stale set moves to current_, which isStale() reads during draw(). Clearing stale_ before
    // draw() rather than after it keeps the aspects that draw() itself marks.
    current_ = stale_;
    stale_ = Aspect::None;
    {
        FlagScope scope(validating_);
        draw();
    }
    current_ = Aspect::None;
    ++validations_;
    validated_.emit();
    // Picks up aspects marked by draw() or by a validated_ handler, unless markStale() has already
    // queued the control.
    if (stale_ != Aspect::None && toolkit_ && !queued_) {
        toolkit_->enqueue(*this);
    }
}

void Control::attach(Toolkit* toolkit) {
    toolkit_ = toolkit;
    if (!initialized_) {
        initializeNow();
    } else if (!styled_) {
        applyStyles();
    }
    if (stale_ != Aspect::None && !queued_) {
        toolkit_->enqueue(*this);
    }
}

void Control::detach() {
    if (toolkit_) {
        toolkit_->dequeue(*this);
    }
    toolkit_ = nullptr;
}

void Control::setWidth(double w) {
    if (sameSize(explicitWidth_, w)) {
        return;
    }
    explicitWidth_ = w;
    // A set width takes effect at once and sends resized_ without waiting for a pass. NaN leaves
    // the actual width as it was until the control is measured again.
    if (isSet(w) && w != actualWidth_) {
        actualWidth_ = w;
        invalidate();
        resized_.emit();
    }
    markStale(Aspect::Size);
}

void Control::setHeight(double h) {
    if (sameSize(explicitHeight_, h)) {
        return;
    }
    explicitHeight_ = h;
    if (isSet(h) && h != actualHeight_) {
        actualHeight_ = h;
        invalidate();
        resized_.emit();
    }
    markStale(Aspect::Size);
}

void Control::setMinWidth(double w) {
    if (!sameSize(explicitMinWidth_, w)) {
        explicitMinWidth_ = w;
        markStale(Aspect::Size);
    }
}

void Control::setMinHeight(double h) {
    if (!sameSize(explicitMinHeight_, h)) {
        explicitMinHeight_ = h;
        markStale(Aspect::Size);
    }
}

void Control::setMaxWidth(double w) {
    if (!sameSize(explicitMaxWidth_, w)) {
        explicitMaxWidth_ = w;
        markStale(Aspect::Size);
    }
}

void Control::setMaxHeight(double h) {
    if (!sameSize(explicitMaxHeight_, h)) {
        explicitMaxHeight_ = h;
        markStale(Aspect::Size);
    }
}

void Control::setMinTouchWidth(double w) {
    // hitTest() reads this value directly, so no aspect goes stale.
    minTouchWidth_ = w;
}

void Control::setMinTouchHeight(double h) {
    minTouchHeight_ = h;
}

void Control::setLayoutData(std::shared_ptr<LayoutData> data) {
    // Compares pointers, so handing in the same object again sends nothing, even if its contents
    // have changed.
    if (data == layoutData_) {
        return;
    }
    layoutData_ = std::move(data);
    layoutDataChanged_.emit();
}

// Works out the minimum first, then fits the measured size between minimum and maximum. An
// explicit width or height is taken as it is, without clamping.
bool Control::saveMeasurements(double width, double height, double minWidth, double minHeight) {
    double minW = needsMinWidth() ? (std::isnan(minWidth) ? width : minWidth) : explicitMinWidth_;
    double minH = needsMinHeight() ? (std::isnan(minHeight) ? height : minHeight) : explicitMinHeight_;
    // The maximum wins over a larger minimum: measured width 50 with minimum 80 and maximum 60
    // gives a minimum of 60 and a width of 60.
    minW = std::min(minW, explicitMaxWidth_);
    minH = std::min(minH, explicitMaxHeight_);
    double w = explicitWidth_, h = explicitHeight_;
    if (needsWidth()) {
        w = std::clamp(width, minW, std::max(minW, explicitMaxWidth_));
    }
    if (needsHeight()) {
        h = std::clamp(height, minH, std::max(minH, explicitMaxHeight_));
    }
    actualMinWidth_ = minW;
    actualMinHeight_ = minH;
    // The minimums are stored by now, but a change in them alone returns false and sends no
    // signal.
    if (w == actualWidth_ && h == actualHeight_) {
        return false;
    }
    actualWidth_ = w;
    actualHeight_ = h;
    invalidate();
    resized_.emit();
    return true;
}

scene::Node* Control::replaceSkin(scene::Node* current, std::unique_ptr<scene::Node> skin) {
    if (current) {
        removeChild(*current);
    }
    return skin ? &addChildAt(std::move(skin), 0) : nullptr;
}

// Whether the caller is the theme or the view is told by applyingStyles_ alone. The list keeps
// string views, so the characters of a property name must outlive the control, as those of a
// literal do.
bool Control::styleRestricted(std::string_view property) {
    const bool restricted = std::find(restricted_.begin(), restricted_.end(), property) != restricted_.end();
    if (applyingStyles_) {
        return restricted;
    }
    if (!restricted) {
        restricted_.push_back(property);
    }
    return false;
}

scene::Rect Control::bounds(const Node* target) const {
    return transformationTo(target).mapRect(localBounds());
}

scene::Node* Control::hitTest(scene::Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (wholeArea_ || minTouchWidth_ > actualWidth_ || minTouchHeight_ > actualHeight_) {
        const double w = std::max(actualWidth_, minTouchWidth_), h = std::max(actualHeight_, minTouchHeight_);
        // The enlarged area stays centred: an actual width of 20 with a minimum touch width of 44
        // spans x from -12 to 32. A child under the point still comes first, and the control
        // itself answers only when no child does.
        const scene::Rect area{(actualWidth_ - w) / 2, (actualHeight_ - h) / 2, w, h};
        if (area.contains(local) && passesMasks(local)) {
            Node* hit = Container::hitTest(local, forTouch);
            return hit ? hit : this;
        }
    }
    return Container::hitTest(local, forTouch);
}

int Control::depth() const {
    int d = 0;
    // Every ancestor counts, so a plain container between two controls also adds one.
    for (const Node* p = parent(); p; p = p->parent()) {
        ++d;
    }
    return d;
}

}  // namespace qx::ui
