/*
 * Implements the parts of a display-list node that its subclasses share: change tracking,
 * transforms, masks, hit tests, and the notices for disposal and for entering or leaving a stage.
 * Changes climb from a node to its ancestors as revision counts, while coordinates are converted
 * by multiplying matrices along the same path. Notices run foreign handlers that may move or
 * destroy nodes, so the code first collects the nodes with lifetime handles, then checks each
 * handle before using its pointer.
 */
#include "platform/scene/Node.h"

#include <vector>

#include "platform/scene/Container.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"

namespace qx::scene {

namespace {
// The space a node's transform maps into: its parent, or for a mask the node it masks.
const Node* spaceAbove(const Node* n, const Node* maskOwner) {
    return n->parent() ? static_cast<const Node*>(n->parent()) : maskOwner;
}
}  // namespace

// The ellipse test scales the offset from the centre by the radii. In a rect {0, 0, 20, 10}, the
// point (15, 5) gives 0.5 and 0, so it is inside; (19, 9) gives 0.9 and 0.8, whose squares add up
// to 1.45, so it is outside. The early return keeps an empty rect from dividing by zero.
bool ShapeMask::contains(Point p) const {
    if (kind == Kind::Rectangle) {
        return rect.contains(p);
    }
    if (rect.width <= 0 || rect.height <= 0) {
        return false;
    }
    const double rx = rect.width / 2, ry = rect.height / 2;
    const double dx = (p.x - rect.x - rx) / rx, dy = (p.y - rect.y - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

Point TouchEvent::location(const Node& space) const {
    return space.globalToLocal(touch_.position);
}

Node::Node() = default;

// The flag keeps disposing_ from being sent twice when announceDisposal() has already told it. The
// lifetime handle is dropped before destroying_ goes out, so handles taken earlier have expired by
// the time its listeners run.
Node::~Node() {
    if (!disposed_) {
        disposed_ = true;
        disposing_.emit();
    }
    lifetime_.reset();
    destroying_.emit();
}

const Node* Node::root() const {
    const Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n;
}

void Node::removeFromParent() {
    if (parent_) {
        // The returned pointer owns the node, so it is still whole while its disposal is told and
        // dies at the end of this block. No member may be touched after that.
        if (std::unique_ptr<Node> self = parent_->removeChild(*this)) {
            self->announceDisposal(true);
        }
    }  // the owner destroys this node here
}

inject::IMediatedView* Node::mediationParent() const {
    return parent_;
}

void Node::forEachMediationChild(const std::function<void(inject::IMediatedView&)>& visit) const {
    // A visit may take children out (a mediator closing its view): go over a copy.
    std::vector<std::pair<Node*, std::weak_ptr<void>>> children;
    children.reserve(numChildren());
    for (std::size_t i = 0; i < numChildren(); ++i) {
        Node* child = childAt(i);
        children.emplace_back(child, child->lifetime());
    }
    for (auto& [child, alive] : children) {
        // An earlier visit may have destroyed this child or moved it to another parent; the handle
        // is tested first because the pointer may dangle.
        if (!alive.expired() && child->parent_ == this) {
            visit(*child);
        }
    }
}

// Without includeSelf only the descendants are marked and told, and this node's own notice is left
// for later. A node already marked ends the walk there, its subtree included.
void Node::announceDisposal(bool includeSelf) {
    // Mark the whole subtree first, so that nested containers do not walk it again,
    // then tell those that listen, children first; a listener may change the tree.
    std::vector<std::pair<Node*, std::weak_ptr<void>>> listening;
    auto collect = [&](auto& self, Node* n) -> void {
        if (n->disposed_) {
            return;
        }
        for (std::size_t i = 0; i < n->numChildren(); ++i) {
            self(self, n->childAt(i));
        }
        if (n == this && !includeSelf) {
            return;
        }
        n->disposed_ = true;
        if (!n->disposing_.empty()) {
            listening.emplace_back(n, n->lifetime());
        }
    };
    collect(collect, this);
    for (auto& [n, alive] : listening) {
        if (!alive.expired()) {
            n->disposing_.emit();
        }
    }
}

// Created on first request, so nodes nobody watches pay nothing. The node holds the only strong
// reference; callers get weak ones, which cannot keep it alive.
std::weak_ptr<void> Node::lifetime() const {
    if (!lifetime_) {
        lifetime_ = std::make_shared<char>(0);
    }
    return lifetime_;
}

// A mask node has no parent, so the climb goes on through the node it masks: a change inside a
// mask also counts as a change of the masked node.
void Node::invalidate() {
    for (Node* n = this; n;) {
        ++n->revision_;
        n = n->parent_ ? static_cast<Node*>(n->parent_) : n->maskOwner_;
    }
}

// Only marks the matrix stale; transformationMatrix() rebuilds it when next asked.
// placementChanged() raises both counters of this node, so its contentRevision() stays the same
// while its ancestors' moves.
void Node::setTransformValue(double& field, double v) {
    if (field != v) {
        field = v;
        matrixDirty_ = true;
        placementChanged();
    }
}

void Node::setAlpha(double v) {
    // Clamping before comparing means that setting 1.5 on a node at alpha 1 is no change.
    v = std::clamp(v, 0.0, 1.0);
    if (alpha_ != v) {
        alpha_ = v;
        placementChanged();
    }
}

void Node::setVisible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        placementChanged();
    }
}

void Node::setTint(Color c) {
    if (tint_ != c) {
        tint_ = c;
        invalidate();
    }
}

void Node::setClipRect(std::optional<Rect> r) {
    if (clipRect_ != r) {
        clipRect_ = r;
        invalidate();
    }
}

void Node::setShapeMask(std::optional<ShapeMask> m) {
    const bool same = m.has_value() == shapeMask_.has_value() &&
                      (!m || (m->kind == shapeMask_->kind && m->rect == shapeMask_->rect));
    if (!same) {
        shapeMask_ = m;
        invalidate();
    }
}

void Node::setMaskNode(std::unique_ptr<Node> mask, double alphaThreshold) {
    if (mask && (mask->parent_ || mask->maskOwner_)) {
        throw std::invalid_argument("a mask node must not be in a tree");
    }
    // The old mask is unlinked before the assignment destroys it, so nothing it does while dying
    // climbs into this node.
    if (maskNode_) {
        maskNode_->maskOwner_ = nullptr;
    }
    maskNode_ = std::move(mask);
    if (maskNode_) {
        maskNode_->maskOwner_ = this;
    }
    maskThreshold_ = alphaThreshold;
    invalidate();
}

void Node::setMaskThreshold(double threshold) {
    if (maskThreshold_ != threshold) {
        maskThreshold_ = threshold;
        invalidate();
    }
}

void Node::setCached(bool cached) {
    if (cached_ != cached) {
        cached_ = cached;
        invalidate();
    }
}

// The rightmost factor acts first, so the pivot lands on (x, y). With x 10, scaleX 2 and pivotX 5,
// local 5 becomes 0 and then 10, while local 6 becomes 2 and then 12. Factors that would change
// nothing are skipped.
const Matrix& Node::transformationMatrix() const {
    if (matrixDirty_) {
        Matrix m = Matrix::translation(x_, y_);
        if (rotation_ != 0) {
            m = m * Matrix::rotation(rotation_);
        }
        if (scaleX_ != 1 || scaleY_ != 1) {
            m = m * Matrix::scaling(scaleX_, scaleY_);
        }
        if (pivotX_ != 0 || pivotY_ != 0) {
            m = m * Matrix::translation(-pivotX_, -pivotY_);
        }
        matrix_ = m;
        matrixDirty_ = false;
    }
    return matrix_;
}

Matrix Node::transformationTo(const Node* target) const {
    if (target == this) {
        return {};
    }
    const Node* above = spaceAbove(this, maskOwner_);
    if (target && target == above) {
        return transformationMatrix();
    }
    // Each step up multiplies on the left, and the topmost node's own matrix is included. For
    // another target the result then goes back down through the inverse of the target's path: from
    // a node at x 30 to a sibling at x 10, local 0 becomes 20.
    Matrix toRoot;
    for (const Node* n = this; n; n = spaceAbove(n, n->maskOwner_)) {
        toRoot = n->transformationMatrix() * toRoot;
    }
    if (!target) {
        return toRoot;
    }
    return target->transformationTo(nullptr).inverted() * toRoot;
}

Point Node::localToGlobal(Point p) const {
    return transformationTo(nullptr).map(p);
}

Point Node::globalToLocal(Point p) const {
    return transformationTo(nullptr).inverted().map(p);
}

const Node* Node::parentSpace() const {
    return spaceAbove(this, maskOwner_);
}

Rect Node::bounds(const Node* target) const {
    return transformationTo(target).mapRect(localBounds());
}

// A scale of 0 would give a width of 0 and nothing to take a ratio from, so it goes back to 1
// first. An unrotated node 80 wide at scaleX 2, set to 40, gets 2 * 40 / 80 = 1. With no content
// the width stays 0 and w has no effect.
void Node::setWidth(double w) {
    if (scaleX_ == 0) {
        setScaleX(1);
    }
    const double current = width();
    if (current != 0) {
        setScaleX(scaleX_ * w / current);
    }
}

void Node::setHeight(double h) {
    if (scaleY_ == 0) {
        setScaleY(1);
    }
    const double current = height();
    if (current != 0) {
        setScaleY(scaleY_ * h / current);
    }
}

bool Node::passesMasks(Point local) const {
    if (clipRect_ && !clipRect_->contains(local)) {
        return false;
    }
    if (shapeMask_ && !shapeMask_->contains(local)) {
        return false;
    }
    if (maskNode_) {
        // The mask's transform maps into this node's space, so its inverse takes the point into
        // the mask. Passing false lets an invisible or untouchable mask still count; the alpha
        // threshold plays no part here.
        const Point inMask = maskNode_->transformationMatrix().inverted().map(local);
        if (!maskNode_->hitTest(inMask, false)) {
            return false;
        }
    }
    return true;
}

Node* Node::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) {
        return nullptr;
    }
    if (!passesMasks(local)) {
        return nullptr;
    }
    return localBounds().contains(local) ? this : nullptr;
}

void Node::setStageRecursive(Stage* stage) {
    // Collect first: handlers may change the tree while the notices go out.
    std::vector<std::pair<Node*, std::weak_ptr<void>>> nodes;
    // Arrivals are listed parents first, departures children first.
    auto collect = [&](auto& self, Node* n) -> void {
        if (stage) {
            nodes.emplace_back(n, n->lifetime());
        }
        for (std::size_t i = 0; i < n->numChildren(); ++i) {
            self(self, n->childAt(i));
        }
        if (!stage) {
            nodes.emplace_back(n, n->lifetime());
        }
    };
    collect(collect, this);
    const std::weak_ptr<void> self = lifetime();
    Stage* previous = stage_;
    // The whole subtree gets its new stage before any handler runs, so no handler sees it half
    // moved. The old stage was saved above because this overwrites it.
    for (auto& [n, alive] : nodes) {
        n->stage_ = stage;
    }
    if (!stage && previous) {
        // Mediators end before the nodes hear that they left: the reverse of arriving.
        previous->viewRemoved_.emit(*this);
    }
    {
        Stage::ArrivalScope arriving(stage);
        for (auto& [n, alive] : nodes) {
            // An earlier handler may have destroyed this node or moved it off this stage. The same
            // test follows addedToStage_, since the node's own listeners can do that too.
            if (alive.expired() || n->stage_ != stage) {
                continue;
            }
            if (stage) {
                n->announced_ = true;
                n->addedToStage_.emit();
                if (!alive.expired() && n->stage_ == stage) {
                    stage->nodeAdded_.emit(*n);
                }
            } else {
                if (!n->announced_) {
                    continue;  // it left before its arrival was told: nobody knows it was there
                }
                n->announced_ = false;
                n->removedFromStage_.emit();
                if (!alive.expired() && previous) {
                    previous->nodeRemoved_.emit(*n);
                }
            }
        }
    }
    if (stage) {
        // Mediators start once the subtree has settled in: views first set themselves up.
        stage->announceArrival(this, self);
    }
}

}  // namespace qx::scene
