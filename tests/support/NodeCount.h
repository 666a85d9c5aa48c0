#pragma once

#include <cstddef>

#include "platform/scene/Node.h"

namespace qx::testing {

// How many nodes of class T under node (itself included) are set visible.
template <class T>
std::size_t countVisible(const scene::Node& node) {
    std::size_t count = dynamic_cast<const T*>(&node) && node.visible() ? 1 : 0;
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (const auto* child = node.childAt(i)) {
            count += countVisible<T>(*child);
        }
    }
    return count;
}

}  // namespace qx::testing
