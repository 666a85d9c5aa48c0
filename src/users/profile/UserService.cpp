/*
 * Finds or makes the model of a user by id and keeps the signed-in player apart from all others.
 * Each lookup first compares the id with the player's own and answers with me_; other ids go to
 * the cache, where models are retained and released. A model taken here for another user should be
 * handed back through releaseUser.
 */
#include "users/profile/UserService.h"

#include "users/friends/UserFriendModel.h"
#include "users/profile/UserApplicationModel.h"

namespace qx {

// The player's model is read without a null test throughout, so it must be given.
UserService::UserService(std::shared_ptr<UserApplicationModel> me, MakeUser makeUser)
    : me_(std::move(me)), makeUser_(std::move(makeUser)), cache_(std::make_unique<UserCacheService>()) {}

UserService::~UserService() = default;

bool UserService::isApplicationGlobalUserId(std::string_view id) const {
    // Before registration and after a logout the own id is empty: a blank id is
    // never the signed-in player's.
    return isGlobalUserIdValid(id) && id == me_->globalUserId();
}

// Compares ids, not pointers: a separate object carrying the player's id also counts as the
// player.
bool UserService::isApplicationUser(const UserBaseModel* user) const {
    return user != nullptr && isApplicationGlobalUserId(user->globalUserId());
}

std::shared_ptr<UserBaseModel> UserService::getOrCreateUserBaseModel(const std::string& globalUserId) {
    if (!isGlobalUserIdValid(globalUserId)) {
        return nullptr;
    }
    // Returned without a retain, which matches releaseUser skipping this object.
    if (globalUserId == me_->globalUserId()) {
        return me_;
    }
    if (auto cached = cache_->retainIfHeld(globalUserId)) {
        return cached;
    }
    // Not held yet: the id is set, the model is added under it, and then retained, so a new user
    // leaves here retained just like a cached one.
    std::shared_ptr<UserBaseModel> user = makeUser_();
    user->setGlobalUserId(globalUserId);
    cache_->addUser(globalUserId, user);
    return cache_->retainUser(globalUserId);
}

bool UserService::hasUser(const std::string& globalUserId) const {
    return isApplicationGlobalUserId(globalUserId) || cache_->hasUser(globalUserId);
}

std::shared_ptr<UserBaseModel> UserService::retainUser(const std::string& globalUserId) {
    if (isApplicationGlobalUserId(globalUserId)) {
        return me_;
    }
    return cache_->retainUser(globalUserId);
}

void UserService::releaseUser(const UserBaseModel* user) {
    // The player's own model is never cached; any other goes to the cache, which
    // finds it without reading its id.
    if (user != nullptr && user != me_.get()) {
        cache_->releaseUser(user);
    }
}

void UserService::addUser(const std::shared_ptr<UserBaseModel>& user) {
    // Keeps a second model with the player's id out of the cache.
    if (user && !isApplicationUser(user.get())) {
        cache_->addUser(user->globalUserId(), user);
    }
}

void UserService::removeUser(const UserBaseModel* user) {
    if (user != nullptr && !isApplicationUser(user)) {
        // The cache is searched by the id read from the user, so call this while the id is still
        // set.
        cache_->removeUser(user->globalUserId());
    }
}

std::shared_ptr<table::IUserBaseModel> UserService::getOrCreateUserModel(const std::string& globalUserId) {
    return getOrCreateUserBaseModel(globalUserId);
}

std::shared_ptr<UserFriendModel> UserService::getOrCreateUserFriendModel(const std::string& globalUserId) {
    // Each call retains the user once more, even though the friend entry itself is new.
    auto user = getOrCreateUserBaseModel(globalUserId);
    return user ? std::make_shared<UserFriendModel>(std::move(user)) : nullptr;
}

std::string UserService::applicationGlobalUserId() const {
    return me_->globalUserId();
}

}  // namespace qx
