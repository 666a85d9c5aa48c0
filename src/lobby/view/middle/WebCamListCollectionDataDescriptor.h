#pragma once

#include <memory>
#include <string>

#include "platform/ui/lists/ListCollection.h"

namespace qx::lobby {

// One tile of the webcam wall: the stream's name as the lobby video service knows it.
struct WebCamListItem {
    std::string name;
};

// The wall's items: a text finds the first item of that name, an item finds itself.
class WebCamListCollectionDataDescriptor final : public ui::VectorDataDescriptor<WebCamListItem> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

    static std::shared_ptr<ui::ListCollection> collection() {
        return std::make_shared<ui::ListCollection>(std::make_unique<WebCamListCollectionDataDescriptor>());
    }

    int indexOf(const ui::ListItem& item) const override {
        if (const auto* name = item.get<std::string>()) {
            for (std::size_t i = 0; i < items().size(); ++i) {
                if (items()[i].name == *name) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        }
        return VectorDataDescriptor::indexOf(item);
    }
};

}  // namespace qx::lobby
