/*
 * Turns a tap on a list row into a call to the owning list's itemRendererTriggered() with the
 * row's index. The button row does this from its trigger() and fills its label and icon through
 * functions when its data is set. The group row follows a touch itself and lets subclass code show
 * stale data before it is laid out. Both stay silent while they have no owner or a negative index.
 */
#include "platform/ui/lists/ListItemRenderer.h"

#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

DefaultListItemRenderer::DefaultListItemRenderer() {
    setIsToggle(false);
}

const StyleSlot& DefaultListItemRenderer::classStyleSlot() {
    static const StyleSlot slot{"DefaultListItemRenderer"};
    return slot;
}

void DefaultListItemRenderer::setData(const ListItem& item) {
    ListItemRendererBase<ToggleButton>::setData(item);
    if (labelFunction_) {
        setLabel(labelFunction_(item));
    }
    if (iconFunction_) {
        setDefaultIcon(iconFunction_(item));
    }
}

void DefaultListItemRenderer::setLabelFunction(std::function<std::string(const ListItem&)> fn) {
    if (styleRestricted("labelFunction")) {
        return;
    }
    labelFunction_ = std::move(fn);
    // A function set after the data relabels the row at once; setData() covers the other order.
    if (labelFunction_ && !data().empty()) {
        setLabel(labelFunction_(data()));
    }
}

void DefaultListItemRenderer::setIconFunction(
    std::function<std::unique_ptr<scene::Node>(const ListItem&)> fn) {
    if (styleRestricted("iconFunction")) {
        return;
    }
    iconFunction_ = std::move(fn);
}

void DefaultListItemRenderer::trigger() {
    // Handlers run by Button::trigger() may destroy this row, so the token is tested before any
    // member is read again.
    const auto alive = lifetime();
    Button::trigger();
    if (!alive.expired() && owner() && index() >= 0) {
        owner()->itemRendererTriggered(static_cast<std::size_t>(index()));
    }
}

LayoutGroupListItemRenderer::LayoutGroupListItemRenderer() {
    setTouchesWholeArea(true);
    touched().connect([this](scene::TouchEvent& e) {
        const auto& t = e.touch();
        if (t.phase == scene::TouchPhase::Began && touchId_ < 0) {
            touchId_ = t.id;
            return;
        }
        if (t.id != touchId_ || t.phase == scene::TouchPhase::Moved) {
            return;
        }
        touchId_ = -1;
        Toolkit* tk = toolkit();
        // A scroller that has begun to drag claims the touch, and its release must then not count
        // as a tap on the row. An unclaimed touch has a null owner and passes.
        const void* owner = tk ? tk->touchOwner(t.id) : nullptr;
        const scene::Point p = e.location(*this);
        if (t.phase == scene::TouchPhase::Ended && (!owner || owner == this) && p.x >= 0 && p.y >= 0 &&
            p.x < actualWidth() && p.y < actualHeight() && this->owner() && index() >= 0) {
            this->owner()->itemRendererTriggered(static_cast<std::size_t>(index()));
        }
    });
}

LayoutGroupListItemRenderer::~LayoutGroupListItemRenderer() = default;

const StyleSlot& LayoutGroupListItemRenderer::classStyleSlot() {
    static const StyleSlot slot{"LayoutGroupListItemRenderer"};
    return slot;
}

void LayoutGroupListItemRenderer::setSelected(bool s) {
    if (s != selected_) {
        selected_ = s;
        markStale(Aspect::Selected);
    }
}

void LayoutGroupListItemRenderer::draw() {
    // Runs before the base draw so that the layout measures the new content.
    if (isStale(Aspect::Data)) {
        commitData();
    }
    LayoutGroup::draw();
}

}  // namespace qx::ui
