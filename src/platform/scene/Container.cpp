/*
 * Owns an ordered list of child nodes and keeps their parent and stage links in step with it.
 * Adding goes through insertChild and removing through removeChildAt, which change the list and
 * the parent first and only then tell the subtree about the stage. Bounds and hit tests walk the
 * same list, the latter from its end because later children lie on top.
 */
#include "platform/scene/Container.h"

#include <stdexcept>

#include "platform/scene/Stage.h"

namespace qx::scene {

Container::~Container() {
    // Children go without stage notices: nothing should run while the tree is torn
    // down. Only their disposal is told, while they are still whole.
    announceDisposal(false);
    // The links are cut first, so no direct child points back at this container while the list is
    // being destroyed.
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->stage_ = nullptr;
    }
    children_.clear();
}

void Container::insertChild(std::unique_ptr<Node> child, std::size_t index) {
    if (!child) {
        throw std::invalid_argument("addChild: no child");
    }
    // The checks come before any change, so a refused child leaves the list as it was.
    if (child->parent_ || child->maskOwner_ || dynamic_cast<Stage*>(child.get())) {
        throw std::invalid_argument("addChild: the node already has a place");
    }
    if (index > children_.size()) {
        throw std::out_of_range("addChild: index out of range");
    }
    // The reference is taken before the move, which leaves the pointer empty.
    Node& ref = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ref.parent_ = this;
    invalidate();
    if (stage()) {
        ref.setStageRecursive(stage());
    }
}

std::unique_ptr<Node> Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        throw std::out_of_range("removeChildAt: index out of range");
    }
    std::unique_ptr<Node> child = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // The child is already out of the list and has no parent when its subtree learns that it left
    // the stage.
    child->parent_ = nullptr;
    invalidate();
    if (child->stage_) {
        child->setStageRecursive(nullptr);
    }
    return child;
}

std::unique_ptr<Node> Container::removeChild(Node& child) {
    const int index = childIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(static_cast<std::size_t>(index));
}

void Container::removeChildren() {
    // The size is read anew on each pass, so the loop stays valid if the list changes while a
    // child is being removed.
    while (!children_.empty()) {
        std::unique_ptr<Node> child = removeChildAt(children_.size() - 1);
        child->announceDisposal(true);
    }
}

int Container::childIndex(const Node& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Container::setChildIndex(Node& child, std::size_t index) {
    const int from = childIndex(child);
    if (from < 0) {
        throw std::invalid_argument("setChildIndex: not a child");
    }
    if (index >= children_.size()) {
        throw std::out_of_range("setChildIndex: index out of range");
    }
    if (static_cast<std::size_t>(from) == index) {
        return;
    }
    // The index counts in the finished list: moving A to 2 in A B C D leaves B C D after the
    // erase, then gives B C A D. The child keeps its parent and stage throughout.
    auto owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    invalidate();
}

Node* Container::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

bool Container::contains(const Node& node) const {
    // The walk starts at the node itself, so a container contains itself.
    for (const Node* n = &node; n; n = n->parent()) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

Rect Container::localBounds() const {
    return bounds(this);
}

Rect Container::bounds(const Node* target) const {
    const Matrix toTarget = transformationTo(target);
    // Starting from no rectangle keeps the point 0, 0 from being drawn into the union.
    std::optional<Rect> result;
    for (const auto& child : children_) {
        const Rect r = child->bounds(target);
        result = result ? result->united(r) : r;
    }
    if (!result) {
        // Without children the result is an empty rectangle at this container's origin, in the
        // target's coordinates.
        const Point origin = toTarget.map({0, 0});
        result = Rect{origin.x, origin.y, 0, 0};
    }
    if (clipRect()) {
        *result = result->intersected(toTarget.mapRect(*clipRect()));
    }
    return *result;
}

Node* Container::hitTest(Point local, bool forTouch) {
    // The container's own flags count only for touches. Otherwise the loop below skips invisible
    // children.
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (!passesMasks(local)) {
        return nullptr;
    }
    for (std::size_t i = children_.size(); i-- > 0;) {
        Node& child = *children_[i];
        if (!forTouch && !child.visible()) {
            continue;
        }
        // Each child tests in its own coordinates. A child scaled to 0 has no inverse, and
        // inverted() then sends the point far away.
        const Point inChild = child.transformationMatrix().inverted().map(local);
        if (Node* hit = child.hitTest(inChild, forTouch)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace qx::scene
