#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Model.h"
#include "users/friends/UserFriendModel.h"

namespace qx {

// The signed-in player's friends, at most one entry per id, in order of addition.
class UserFriendsModel final : public Model {
public:
    using List = std::vector<std::shared_ptr<UserFriendModel>>;

    // owner: the signed-in player, who raises the list's changes.
    UserFriendsModel(inject::Injector& injector, QXEventDispatcher* owner) : Model(injector), owner_(owner) {}

    // Throw "Friends already added: " + id for a user already listed.
    void addSocialFriend(const std::shared_ptr<UserFriendModel>& entry);
    void addPokerFriend(const std::shared_ptr<UserFriendModel>& entry, bool confirmed);
    // Throws "User not found" for a user not listed.
    void deleteFriend(const std::shared_ptr<UserFriendModel>& entry);
    // Throws "User not found: " + id for a user not listed (globalUserId: the user's); the
    // list does not change.
    void cancelFriendship(const std::shared_ptr<UserBaseModel>& user, const std::string& globalUserId);
    bool isSittingFriendAtTable(std::int32_t tableId) const;
    bool isUserFriend(const std::string& globalUserId) const { return find(globalUserId) != nullptr; }
    bool isUserSocialFriend(const std::string& globalUserId) const;
    std::shared_ptr<UserFriendModel> getFriendByGlobalUserId(const std::string& globalUserId) const {
        return find(globalUserId);
    }
    const List& friends() const { return list_; }
    List friendsCopy() const { return list_; }
    std::size_t friendsCount() const { return list_.size(); }

    void destroy() override;

private:
    std::shared_ptr<UserFriendModel> find(const std::string& globalUserId) const;
    void add(const std::shared_ptr<UserFriendModel>& entry);

    QXEventDispatcher* owner_;
    List list_;
};

}  // namespace qx
