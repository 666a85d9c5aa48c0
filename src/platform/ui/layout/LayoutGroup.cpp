/*
 * Sizes a control around its children and lets an exchangeable ILayout place them. Changes to the
 * layout, the children or the settings only mark the group stale; the work happens in draw, which
 * runs the layout, saves the measured size and then fits the background and clip to it. The
 * background is itself a child, so items() filters it out before the layout sees the list.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace qx::ui {

LayoutGroup::LayoutGroup() = default;

// The slots capture this. The layout is shared and can outlive the group, so its signal must not
// keep a slot that points here.
LayoutGroup::~LayoutGroup() {
    layoutConnection_.disconnect();
    for (auto& [node, c] : watched_) {
        c.disconnect();
    }
}

const StyleSlot& LayoutGroup::classStyleSlot() {
    static const StyleSlot slot{"LayoutGroup"};
    return slot;
}

// A null layout is allowed: layoutItems then leaves the children where they are. The old layout is
// disconnected first, since others may still hold and change it.
void LayoutGroup::setLayout(std::shared_ptr<ILayout> layout) {
    if (layout == layout_) {
        return;
    }
    layoutConnection_.disconnect();
    layout_ = std::move(layout);
    if (layout_) {
        layoutConnection_ = layout_->changed().connect([this] { markStale(Aspect::Layout); });
    }
    markStale(Aspect::Layout);
}

void LayoutGroup::setBackgroundSkin(std::unique_ptr<scene::Node> skin) {
    // When restricted, the skin passed in is destroyed on return and the present background stays.
    if (styleRestricted("backgroundSkin")) {
        return;
    }
    if (background_) {
        scene::Node* old = background_;
        // Cleared before the removal so that the member does not point to a node that is going
        // away.
        background_ = nullptr;
        removeChild(*old);
    }
    if (skin) {
        scene::Node* node = skin.get();
        // Calls the base version to skip this class's own insertChild, which would watch the skin
        // for layout changes. At index 0 it shifts the other children's indices by one.
        Container::insertChild(std::move(skin), 0);
        background_ = node;
    }
    markStale(Aspect::Skin);
}

void LayoutGroup::setClipContent(bool clip) {
    if (clip != clip_) {
        clip_ = clip;
        markStale(Aspect::Layout);
    }
}

std::vector<scene::Node*> LayoutGroup::items() const {
    std::vector<scene::Node*> out;
    out.reserve(numChildren());
    for (std::size_t i = 0; i < numChildren(); ++i) {
        scene::Node* n = childAt(i);
        if (n != background_) {
            out.push_back(n);
        }
    }
    return out;
}

void LayoutGroup::insertChild(std::unique_ptr<scene::Node> child, std::size_t index) {
    scene::Node* node = child.get();
    Container::insertChild(std::move(child), index);
    if (auto* c = dynamic_cast<Control*>(node)) {
        // The parent check ignores a child that has since moved elsewhere. The isValidating check
        // ignores resizes made by the layout itself, which would otherwise mark the group stale
        // from within its own pass.
        auto relayout = [this, node] {
            if (node->parent() == this && !isValidating()) {
                markStale(Aspect::Layout);
            }
        };
        // Drops dead connections here, so the list does not keep growing as children come and go.
        std::erase_if(watched_, [](const auto& w) { return !w.second.connected(); });
        watched_.emplace_back(node, c->resized().connect(relayout));
        watched_.emplace_back(node, c->layoutDataChanged().connect(relayout));
    }
    markStale(Aspect::Layout);
}

// An unset width or height asks for that size to be found from the content. The bounds keep x and
// y at 0, so items are placed in the group's own coordinates.
LayoutResult LayoutGroup::layoutItems(double width, double height) {
    const auto list = items();
    if (layout_) {
        ViewPortBounds b;
        b.explicitWidth = width;
        b.explicitHeight = height;
        b.minWidth = needsMinWidth() ? 0 : explicitMinWidth();
        b.minHeight = needsMinHeight() ? 0 : explicitMinHeight();
        b.maxWidth = explicitMaxWidth();
        b.maxHeight = explicitMaxHeight();
        return layout_->layout(list, b);
    }
    LayoutResult r;
    for (scene::Node* n : list) {
        if (auto* c = dynamic_cast<Control*>(n)) {
            c->validate();
        }
        const scene::Rect box = n->bounds(this);
        // Extents are measured from the group's origin: a child at x 20 with width 50 gives 70,
        // and parts left of or above the origin add nothing.
        r.contentWidth = std::max(r.contentWidth, box.right());
        r.contentHeight = std::max(r.contentHeight, box.bottom());
    }
    r.viewPortWidth = isSet(width) ? width : r.contentWidth;
    r.viewPortHeight = isSet(height) ? height : r.contentHeight;
    return r;
}

void LayoutGroup::draw() {
    LayoutResult r = layoutItems(explicitWidth(), explicitHeight());
    saveMeasurements(r.viewPortWidth, r.viewPortHeight);
    // The second pass takes the final size as explicit, so alignment, percents and wrapping match
    // the size the group really has.
    if (layout_ && (actualWidth() != r.viewPortWidth || actualHeight() != r.viewPortHeight)) {
        layoutItems(actualWidth(), actualHeight());  // the minimum or maximum changed the size
    }
    if (background_) {
        background_->setPosition(0, 0);
        background_->setWidth(actualWidth());
        background_->setHeight(actualHeight());
    }
    // Set from the final size on each draw; an empty optional takes the clip away again.
    setClipRect(clip_ ? std::optional<scene::Rect>(scene::Rect{0, 0, actualWidth(), actualHeight()})
                      : std::nullopt);
}

}  // namespace qx::ui
