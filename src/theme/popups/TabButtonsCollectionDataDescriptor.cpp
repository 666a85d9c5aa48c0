/*
 * Wraps a vector of tab items in a shared list collection whose lookups go by type alone.
 */
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"

namespace qx::theme {

std::shared_ptr<ui::ListCollection> TabButtonsCollectionDataDescriptor::collection(
    std::vector<TabItem> items) {
    return std::make_shared<ui::ListCollection>(
        std::make_unique<TabButtonsCollectionDataDescriptor>(std::move(items)));
}

}  // namespace qx::theme
