#pragma once

#include <memory>

#include "core/events/DataEvent.h"

namespace qx {

class UserBaseModel;
class UserFriendModel;

// The event class of friendship requests and of changes of the own friends list.
class FriendsEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<FriendsEvent>(); }

    static constexpr const char* ASK_FOR_FRIENDSHIP = "ask_for_friendship";
    static constexpr const char* ON_ADDED_NEW_FRIEND = "on_add_new_friend";
    static constexpr const char* ON_DELETE_FRIEND = "on_delete_friend";
    static constexpr const char* ON_CANCEL_FRIENDSHIP = "on_cancel_friendship";
};

// {userModel}: the user to ask, or whose friendship ends.
struct FriendsUserData {
    std::shared_ptr<UserBaseModel> userModel;
};

// {userFriendModel}: the entry added to or removed from the friends list.
struct FriendsEntryData {
    std::shared_ptr<UserFriendModel> userFriendModel;
};

}  // namespace qx
