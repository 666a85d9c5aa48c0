/*
 * Wraps a vector of friend records in a list collection whose lookups compare elements through
 * matches(). FriendsView builds its rows' collection here and relies on that comparison when it
 * removes a friend.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/lists/ListCollection.h"
#include "users/friends/UserFriendModel.h"

namespace qx::profile {

// Friend records found by identity (the same record object), never by their fields.
class FriendListCollectionDataDescriptor final
    : public ui::VectorDataDescriptor<std::shared_ptr<UserFriendModel>> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

    static std::shared_ptr<ui::ListCollection> collection(
        std::vector<std::shared_ptr<UserFriendModel>> items) {
        return std::make_shared<ui::ListCollection>(
            std::make_unique<FriendListCollectionDataDescriptor>(std::move(items)));
    }

protected:
    bool matches(const std::shared_ptr<UserFriendModel>& element,
                 const std::shared_ptr<UserFriendModel>& value) const override {
        // A second record with the same fields does not match, so a removal has to pass the very
        // object that was added.
        return element.get() == value.get();
    }
};

}  // namespace qx::profile
