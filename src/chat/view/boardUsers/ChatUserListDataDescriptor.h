#pragma once

#include <memory>
#include <vector>

#include "chat/model/UserChatModel.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::chat {

// Chat users found by their global user id: a user is the same row whatever record
// stands for him.
class ChatUserListDataDescriptor final : public ui::VectorDataDescriptor<std::shared_ptr<UserChatModel>> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

    static std::shared_ptr<ui::ListCollection> collection(
        std::vector<std::shared_ptr<UserChatModel>> items = {}) {
        return std::make_shared<ui::ListCollection>(
            std::make_unique<ChatUserListDataDescriptor>(std::move(items)));
    }
    static int indexOfUser(const ui::ListCollection& collection, const std::shared_ptr<UserChatModel>& user) {
        return collection.indexOf(ui::ListItem(&user));
    }

protected:
    bool matches(const std::shared_ptr<UserChatModel>& element,
                 const std::shared_ptr<UserChatModel>& value) const override {
        return element && value && element->globalUserId() == value->globalUserId();
    }
};

}  // namespace qx::chat
