/*
 * Turns screen pixels into a logical space 320 units high and passes touch and hover input to the
 * nodes under it. Pixel input is divided by the content scale and then takes the same path as
 * input in stage units. A touch is stored with its target when it begins, and later phases look
 * that pair up by finger id until an end or cancel removes it. Handlers may destroy nodes or
 * change the lists during a notice, so the code works on copies and checks lifetimes before it
 * uses a stored node.
 */
#include "platform/scene/Stage.h"

#include <algorithm>
#include <utility>

namespace qx::scene {

Stage::Stage() {
    stage_ = this;
}

Stage::~Stage() {
    // Told while the stage is whole: a listener may still take nodes off it.
    announceDisposal(false);
}

int Stage::logicalWidthFor(int pixelWidth, int pixelHeight) {
    if (pixelHeight <= 0) {
        return 0;
    }
    // The product is taken in 64 bits so that a large width cannot overflow. A screen of 1334 x
    // 750 gives 426880 / 750, cut to 569.
    return static_cast<int>(static_cast<std::int64_t>(kLogicalHeight) * pixelWidth / pixelHeight);
}

int Stage::scaleSetFor(int pixelHeight) {
    if (pixelHeight <= 320) {
        return 1;
    }
    if (pixelHeight <= 640) {
        return 2;
    }
    return 3;
}

void Stage::setViewport(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        throw std::invalid_argument("Stage::setViewport: empty viewport");
    }
    if (pixelWidth == viewportWidth_ && pixelHeight == viewportHeight_) {
        return;
    }
    viewportWidth_ = pixelWidth;
    viewportHeight_ = pixelHeight;
    stageWidth_ = logicalWidthFor(pixelWidth, pixelHeight);
    stageHeight_ = kLogicalHeight;
    scaleSet_ = scaleSetFor(pixelHeight);
    invalidate();
    // Emitted last, so listeners already read the new sizes and scale set.
    resized_.emit();
}

double Stage::contentScaleFactor() const {
    // 640 pixels give 2.0. Until a viewport is set the factor is 1, so pixel input passes through
    // unscaled.
    return viewportHeight_ > 0 ? static_cast<double>(viewportHeight_) / stageHeight_ : 1.0;
}

void Stage::setBackground(Color c) {
    if (background_ != c) {
        background_ = c;
        invalidate();
    }
}

// Falls back to the stage and so never returns null, which processTouch relies on when it asks the
// target for its lifetime.
Node* Stage::hitTestStage(Point stagePosition) {
    Node* hit = hitTest(globalToLocal(stagePosition), true);
    return hit ? hit : this;
}

void Stage::processTouchPixels(int id, TouchPhase phase, Point pixels, std::int64_t timeMs) {
    const double f = contentScaleFactor();
    processTouch(id, phase, {pixels.x / f, pixels.y / f}, timeMs);
}

void Stage::processHover(Point stagePosition) {
    hovered_.emit(hitTestStage(stagePosition));
}

void Stage::processHoverPixels(Point pixels) {
    const double f = contentScaleFactor();
    processHover({pixels.x / f, pixels.y / f});
}

void Stage::endHover() {
    hovered_.emit(nullptr);
}

void Stage::processTouch(int id, TouchPhase phase, Point position, std::int64_t timeMs) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](const Touch& t) { return t.id == id; });
    if (phase == TouchPhase::Began && it != active_.end()) {
        phase = TouchPhase::Moved;  // a second "down" of the same finger is a move
    }
    if (phase != TouchPhase::Began && it == active_.end()) {
        return;  // a move or end of a touch that never began here
    }
    if (phase == TouchPhase::Began) {
        Touch t{id, TouchPhase::Began, position, position, position, timeMs, timeMs};
        active_.push_back(t);
        Node* target = hitTestStage(position);
        targets_[id] = Target{target, target->lifetime()};
        dispatchTouch(t, target);
        return;
    }
    // Only a move is dropped for standing still; an end at the same position must still go out and
    // free the touch.
    if (phase == TouchPhase::Moved && it->position == position) {
        return;
    }
    it->phase = phase;
    it->previousPosition = it->position;
    it->position = position;
    it->timeMs = timeMs;
    // A copy, because a handler that starts or ends a touch can invalidate the iterator.
    const Touch t = *it;
    Target target = targets_[id];
    Node* node = target.alive.expired() ? this : target.node;
    if (phase == TouchPhase::Moved) {
        dispatchTouch(t, node);
        return;
    }
    dispatchTouch(t, node);
    // The handlers may have changed the list.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [id](const Touch& x) { return x.id == id; }),
                  active_.end());
    targets_.erase(id);
}

// Works from a list of ids, since each processTouch call erases from active_. Each id is looked up
// again because a handler may have ended that touch already.
void Stage::cancelTouches(std::int64_t timeMs) {
    std::vector<int> ids;
    for (const auto& t : active_) {
        ids.push_back(t.id);
    }
    for (int id : ids) {
        auto it = std::find_if(active_.begin(), active_.end(), [id](const Touch& t) { return t.id == id; });
        if (it != active_.end()) {
            processTouch(id, TouchPhase::Cancelled, it->position, timeMs);
        }
    }
}

void Stage::announceArrival(Node* root, const std::weak_ptr<void>& alive) {
    if (arriving_ > 0) {
        arrivedInside_.emplace_back(root, alive);
        return;
    }
    // Those that waited for this one; arrivals during its notice are told at once.
    auto waited = std::exchange(arrivedInside_, {});
    // The notices before this one may have destroyed the subtree or taken it off again; it is then
    // passed over.
    if (!alive.expired() && root->stage() == this) {
        viewAdded_.emit(*root);
    }
    for (auto& [node, nodeAlive] : waited) {
        if (!nodeAlive.expired() && node->stage() == this) {
            viewAdded_.emit(*node);
        }
    }
}

// Bubbles from the target up to the root. The path is fixed before the first handler runs, so
// moving a node meanwhile does not change who is told, and destroyed nodes are skipped.
void Stage::dispatchTouch(const Touch& touch, Node* target) {
    std::vector<std::pair<Node*, std::weak_ptr<void>>> chain;
    for (Node* n = target; n; n = n->parent()) {
        chain.emplace_back(n, n->lifetime());
    }
    const std::vector<Touch> active = active_;
    TouchEvent event(touch, active, target);
    for (auto& [node, alive] : chain) {
        if (alive.expired()) {
            continue;
        }
        event.current_ = node;
        node->touched().emit(event);
        if (event.stopped()) {
            break;
        }
    }
}

}  // namespace qx::scene
