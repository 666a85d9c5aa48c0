#pragma once

#include <memory>
#include <vector>

#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/TabItem.h"

namespace qx::theme {

// Tab items in a vector, found by their type alone: a probe that carries only a type
// finds, tests and removes the item of that type.
class TabButtonsCollectionDataDescriptor : public ui::VectorDataDescriptor<TabItem> {
public:
    using ui::VectorDataDescriptor<TabItem>::VectorDataDescriptor;

    // A collection of the items with this descriptor.
    static std::shared_ptr<ui::ListCollection> collection(std::vector<TabItem> items = {});

protected:
    bool matches(const TabItem& element, const TabItem& value) const override {
        return element.type == value.type;
    }
};

}  // namespace qx::theme
