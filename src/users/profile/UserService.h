#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "users/IPokerUserService.h"
#include "users/profile/UserCacheService.h"

namespace qx {

class UserApplicationModel;
class UserBaseModel;
class UserFriendModel;

// The registry of user models: the signed-in player's id gives the one
// UserApplicationModel, any other valid id the one cached model of that id,
// made on first demand; every call for another user retains it once more.
class UserService final : public table::IPokerUserService {
public:
    // Makes a new, empty user model.
    using MakeUser = std::function<std::shared_ptr<UserBaseModel>()>;

    UserService(std::shared_ptr<UserApplicationModel> me, MakeUser makeUser);
    ~UserService() override;

    static bool isGlobalUserIdValid(std::string_view id) {
        return IPokerUserService::isGlobalUserIdValid(id);
    }

    bool isApplicationGlobalUserId(std::string_view id) const override;
    bool isApplicationUser(const UserBaseModel* user) const;
    std::shared_ptr<UserBaseModel> getOrCreateUserBaseModel(const std::string& globalUserId);
    bool hasUser(const std::string& globalUserId) const;
    std::shared_ptr<UserBaseModel> retainUser(const std::string& globalUserId);
    void releaseUser(const UserBaseModel* user);
    void addUser(const std::shared_ptr<UserBaseModel>& user);
    void removeUser(const UserBaseModel* user);
    void removeUnretainedUsers() { cache_->removeUnretainedUsers(); }
    // A new friend entry over the retained user of the id; none for an id that is not valid.
    std::shared_ptr<UserFriendModel> getOrCreateUserFriendModel(const std::string& globalUserId);

    // The table's view of the registry.
    std::shared_ptr<table::IUserBaseModel> getOrCreateUserModel(const std::string& globalUserId) override;
    std::string applicationGlobalUserId() const override;

    const std::shared_ptr<UserApplicationModel>& applicationUser() const { return me_; }
    IUserCacheService& cache() const { return *cache_; }

private:
    std::shared_ptr<UserApplicationModel> me_;
    MakeUser makeUser_;
    std::unique_ptr<IUserCacheService> cache_;
};

}  // namespace qx
