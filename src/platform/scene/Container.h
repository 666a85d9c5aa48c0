#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace qx::scene {

// A node with owned children, drawn in order (later children on top). A node
// has one parent; to move it, take it out with removeChild and add it elsewhere.
class Container : public Node {
public:
    Container() = default;
    ~Container() override;

    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        insertChild(std::move(child), children_.size());
        return ref;
    }
    template <class T>
    T& addChildAt(std::unique_ptr<T> child, std::size_t index) {
        T& ref = *child;
        insertChild(std::move(child), index);
        return ref;
    }
    // Gives up ownership of a child (nullptr if it is not one).
    std::unique_ptr<Node> removeChild(Node& child);
    std::unique_ptr<Node> removeChildAt(std::size_t index);
    void removeChildren();
    // The index of a child, or -1.
    int childIndex(const Node& child) const;
    void setChildIndex(Node& child, std::size_t index);
    Node* childByName(std::string_view name) const;
    bool contains(const Node& node) const;

    std::size_t numChildren() const override { return children_.size(); }
    Node* childAt(std::size_t index) const override {
        return index < children_.size() ? children_[index].get() : nullptr;
    }

    Rect localBounds() const override;
    Rect bounds(const Node* target) const override;
    Node* hitTest(Point local, bool forTouch = true) override;

protected:
    virtual void insertChild(std::unique_ptr<Node> child, std::size_t index);

private:
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace qx::scene
