#pragma once

#include <memory>
#include <vector>

#include "chat/model/ChatMessageModel.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::chat {

// Messages found by their id: another record of the same message is the same row.
class ChatMessageListCollectionDataDescriptor final : public ui::VectorDataDescriptor<ChatMessagePtr> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

    static std::shared_ptr<ui::ListCollection> collection(std::vector<ChatMessagePtr> items = {}) {
        return std::make_shared<ui::ListCollection>(
            std::make_unique<ChatMessageListCollectionDataDescriptor>(std::move(items)));
    }
    // The index of the message with that id, or -1.
    static int indexById(const ui::ListCollection& collection, const ChatMessagePtr& message) {
        return collection.indexOf(ui::ListItem(&message));
    }

protected:
    bool matches(const ChatMessagePtr& element, const ChatMessagePtr& value) const override {
        return element && value && element->id() == value->id();
    }
};

}  // namespace qx::chat
