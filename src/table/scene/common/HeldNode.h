#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/Container.h"

namespace qx::table::scene {

// A node that one owner keeps for reuse while containers show it. A container owns
// its children, so the node is the holder's while it is off every container and the
// container's while it is in one; taking it out gives it back. A holder whose node
// went down with a container gets a fresh one from make rather than a dangling one.
template <class T>
class HeldNode {
public:
    using Maker = std::function<std::unique_ptr<T>()>;
    explicit HeldNode(Maker make) : make_(std::move(make)) { get(); }
    ~HeldNode() {
        if (!own_ && alive()) {
            removeFromParent();
        }
    }
    HeldNode(const HeldNode&) = delete;
    HeldNode& operator=(const HeldNode&) = delete;

    T& get() {
        if (!alive()) {
            own_ = make_();
            node_ = own_.get();
            alive_ = node_->lifetime();
        }
        return *node_;
    }
    // nullptr when the node went with its container (and no new one was asked for).
    const T* peek() const { return alive() ? node_ : nullptr; }
    bool alive() const { return node_ && !alive_.expired(); }

    // On top, or at index; a move within the same parent only reorders.
    void addTo(qx::scene::Container& parent, std::optional<std::size_t> index = {}) {
        T& node = get();
        if (node.parent() == &parent) {
            if (index) {
                parent.setChildIndex(node, std::min(*index, parent.numChildren() - 1));
            }
            return;
        }
        removeFromParent();
        if (index) {
            parent.addChildAt(std::move(own_), std::min(*index, parent.numChildren()));
        } else {
            parent.addChild(std::move(own_));
        }
    }
    void removeFromParent() {
        T& node = get();
        if (auto* parent = node.parent()) {
            auto taken = parent->removeChild(node);
            own_.reset(static_cast<T*>(taken.release()));
        }
    }

private:
    Maker make_;
    std::unique_ptr<T> own_;
    T* node_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace qx::table::scene
