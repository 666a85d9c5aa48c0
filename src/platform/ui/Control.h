#pragma once

#include <sigc++/signal.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Container.h"

namespace qx::ui {

class Toolkit;
class Theme;
struct LayoutData;

// What a control recomputes in its next layout pass. A setter that changes a value
// marks the aspects it affects; a setter given the value already held marks nothing.
enum class Aspect : std::uint32_t {
    None = 0,
    Data = 1u << 0,
    Layout = 1u << 1,
    Scroll = 1u << 2,
    Selected = 1u << 3,
    Size = 1u << 4,
    Skin = 1u << 5,
    State = 1u << 6,
    Styles = 1u << 7,
    TextRenderer = 1u << 8,
    TextEditor = 1u << 9,
    Focus = 1u << 10,
    Prompt = 1u << 11,
    All = 0xFFFFFFFFu,
};
constexpr Aspect operator|(Aspect a, Aspect b) {
    return Aspect(std::uint32_t(a) | std::uint32_t(b));
}
constexpr Aspect operator&(Aspect a, Aspect b) {
    return Aspect(std::uint32_t(a) & std::uint32_t(b));
}
constexpr bool any(Aspect a) {
    return a != Aspect::None;
}

// The registry a control class takes its styles from. A class that declares no slot
// of its own uses its base class's. A slot with a fallback uses the fallback's
// registry when the theme made none for it; one without uses only its own.
struct StyleSlot {
    std::string_view className;
    const StyleSlot* fallback = nullptr;
};

// The base of every control: a container with a list of style names, a layout pass
// that runs once for whatever went stale, and explicit, measured and minimum sizes.
//
// Life: a control is initialised (initialize(), then its styles) when it first
// reaches a stage that has a Toolkit, or when it is first validated; every aspect is
// stale at the first pass. Stale aspects are validated before the next drawn frame
// (parents before children), or at once by validate().
//
// Styles: on initialisation the theme runs the style function of each of the
// control's names registered for its slot, in list order, or the slot's default when
// none is registered (Theme). A change of the list afterwards styles it again.
//
// The theme rule: a style property that the control's own code (a view) set wins over
// the theme's, in either order. Stylable setters call styleRestricted() first; a
// display object that the theme offers for a property the view set is destroyed.
class Control : public scene::Container {
public:
    Control();
    ~Control() override;

    static const StyleSlot& classStyleSlot();
    virtual const StyleSlot& styleSlot() const { return classStyleSlot(); }

    // Style names. setStyleName replaces the list with one name.
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    void setStyleName(std::string name);
    void setStyleNames(std::vector<std::string> names);
    void addStyleName(std::string name);
    void removeStyleName(std::string_view name);
    bool hasStyleName(std::string_view name) const;

    // The toolkit: set by the stage it arrives on, found through the parents when the
    // control is off the stage, or given here (for a control validated before it is shown).
    Toolkit* toolkit() const;
    void setToolkit(Toolkit* toolkit);

    bool isInitialized() const { return initialized_; }
    bool isApplyingStyles() const { return applyingStyles_; }
    bool isValidating() const { return validating_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Layout pass. markStale() queues the control with its toolkit when it is on a stage.
    void markStale(Aspect aspects = Aspect::All);
    // During draw(): whether the pass works on one of the aspects; otherwise whether
    // one is waiting for the next pass.
    bool isStale(Aspect aspects = Aspect::All) const {
        return any((validating_ ? current_ : stale_) & aspects);
    }
    void validate();
    // Bumped at the end of each layout pass that did work (for tests and benchmarks).
    std::uint64_t validationCount() const { return validations_; }

    // Sizes. NaN means "not set": the control measures itself.
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    double explicitMinWidth() const { return explicitMinWidth_; }
    double explicitMinHeight() const { return explicitMinHeight_; }
    double explicitMaxWidth() const { return explicitMaxWidth_; }
    double explicitMaxHeight() const { return explicitMaxHeight_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h) { setWidth(w), setHeight(h); }
    void setMinWidth(double w);
    void setMinHeight(double h);
    void setMaxWidth(double w);
    void setMaxHeight(double h);
    // The size of the last layout pass (explicit, else measured), before scaling.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    double actualMinWidth() const { return actualMinWidth_; }
    double actualMinHeight() const { return actualMinHeight_; }
    // Minimum touch area around the control's centre (0: its own size).
    double minTouchWidth() const { return minTouchWidth_; }
    double minTouchHeight() const { return minTouchHeight_; }
    void setMinTouchWidth(double w);
    void setMinTouchHeight(double h);

    // Data for the layout of the control's parent; a change tells the parent's layout.
    const std::shared_ptr<LayoutData>& layoutData() const { return layoutData_; }
    void setLayoutData(std::shared_ptr<LayoutData> data);
    sigc::signal<void()>& layoutDataChanged() { return layoutDataChanged_; }
    // Sent when the size of the control changed in a layout pass.
    sigc::signal<void()>& resized() { return resized_; }
    // Sent after every layout pass that did work.
    sigc::signal<void()>& validated() { return validated_; }

    scene::Rect localBounds() const override { return {0, 0, actualWidth_, actualHeight_}; }
    scene::Rect bounds(const Node* target) const override;
    Node* hitTest(scene::Point local, bool forTouch = true) override;

    // Layout depth below the stage (the stage's children are 1), for the validation order.
    int depth() const;

protected:
    // Makes the control's parts; called once, before the first styling.
    virtual void initialize() {}
    // Does the work of the stale aspects (query them with isStale()).
    virtual void draw() {}

    // Stores a measured size, applying the explicit and minimum sizes: true when the
    // actual size changed. measuredMin* may be NaN (then the measured size is the minimum).
    bool saveMeasurements(double width, double height, double minWidth = NAN, double minHeight = NAN);
    bool needsWidth() const { return std::isnan(explicitWidth_); }
    bool needsHeight() const { return std::isnan(explicitHeight_); }
    bool needsMinWidth() const { return std::isnan(explicitMinWidth_); }
    bool needsMinHeight() const { return std::isnan(explicitMinHeight_); }

    // The theme rule, for stylable setters. Called from the control's own code it
    // records that the property is the view's and returns false; called while styles
    // are applied it returns true when the view set the property (the caller then
    // ignores the theme's value).
    bool styleRestricted(std::string_view property);
    // A stylable setter of what the control's parts are made from (a factory, a style
    // name): unless the view set the property, the value is taken and parts already
    // made are made again with remake.
    template <class T, class Remake>
    void setPartSource(std::string_view property, T& field, T value, Remake remake) {
        if (styleRestricted(property)) {
            return;
        }
        field = std::move(value);
        if (isInitialized()) {
            remake();
        }
    }

    // Puts a skin in the place of the current one (either may be null), under every
    // other child; the old one is destroyed. Returns the new skin.
    scene::Node* replaceSkin(scene::Node* current, std::unique_ptr<scene::Node> skin);

    // Touches anywhere in its area reach it (or the child under them), not only on
    // its children's pixels.
    void setTouchesWholeArea(bool whole) { wholeArea_ = whole; }
    // The toolkit of the stage the control is on (nullptr off the stage).
    Toolkit* attachedToolkit() const { return toolkit_; }

private:
    friend class Toolkit;
    void initializeNow();
    void applyStyles();
    void attach(Toolkit* toolkit);
    void detach();

    std::vector<std::string> styleNames_;
    std::vector<std::string_view> restricted_;
    Toolkit* toolkit_ = nullptr;
    Toolkit* ownToolkit_ = nullptr;
    Aspect stale_ = Aspect::All;
    Aspect current_ = Aspect::None;
    bool restyle_ = false;
    int depthAtQueue_ = 0;
    std::uint64_t pass_ = 0;
    int passCount_ = 0;
    bool initialized_ = false;
    bool styled_ = false;
    bool applyingStyles_ = false;
    bool validating_ = false;
    bool queued_ = false;
    bool enabled_ = true;
    bool wholeArea_ = false;
    std::uint64_t validations_ = 0;
    double explicitWidth_ = NAN, explicitHeight_ = NAN;
    double explicitMinWidth_ = NAN, explicitMinHeight_ = NAN;
    double explicitMaxWidth_ = INFINITY, explicitMaxHeight_ = INFINITY;
    double actualWidth_ = 0, actualHeight_ = 0, actualMinWidth_ = 0, actualMinHeight_ = 0;
    double minTouchWidth_ = 0, minTouchHeight_ = 0;
    std::shared_ptr<LayoutData> layoutData_;
    sigc::signal<void()> layoutDataChanged_, resized_, validated_;
};

// The value NaN stands for in size fields.
inline bool isSet(double v) {
    return !std::isnan(v);
}

}  // namespace qx::ui
