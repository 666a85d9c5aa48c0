/*
 * Keeps one list of nodes whose visibility is switched together; the pointers are not owned, so a
 * node has to be taken out before it is destroyed.
 */
#include "app/root/HideManager.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace qx::app {

void HideManager::addSprite(scene::Node* node) {
    if (node) {
        nodes_.push_back(node);
    }
}

void HideManager::removeSprite(scene::Node* node) {
    const auto end = std::remove(nodes_.begin(), nodes_.end(), node);
    // No listing matched, which also covers null since addSprite drops it, so the node is not
    // touched.
    if (end == nodes_.end()) {
        return;
    }
    nodes_.erase(end, nodes_.end());
    node->setVisible(true);
}

void HideManager::hideAll() {
    for (scene::Node* node : nodes_) {
        node->setVisible(false);
    }
}

void HideManager::showAll() {
    for (scene::Node* node : nodes_) {
        node->setVisible(true);
    }
}

}  // namespace qx::app
