#pragma once

#include <vector>

namespace qx::scene {
class Node;
}

namespace qx::app {

// Display objects that are hidden and shown together (the side panel and the drawer's
// overlay while a full-screen view covers the table). One per run, owned by the
// context and injected; the same object may be listed twice.
class HideManager {
public:
    void addSprite(scene::Node* node);
    // Takes out every listing of the node and makes it visible.
    void removeSprite(scene::Node* node);
    void hideAll();
    void showAll();
    std::size_t size() const { return nodes_.size(); }

private:
    std::vector<scene::Node*> nodes_;
};

}  // namespace qx::app
