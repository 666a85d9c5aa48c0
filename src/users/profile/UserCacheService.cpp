#include "users/profile/UserCacheService.h"

#include "core/errors/ArgumentError.h"
#include "users/profile/UserBaseModel.h"

namespace qx {

UserCacheService::~UserCacheService() = default;

void UserCacheService::addUser(const std::string& globalUserId, std::shared_ptr<UserBaseModel> user) {
    if (hasUser(globalUserId)) {
        throw ArgumentError("User \"" + globalUserId + "\" already exists in the cache.");
    }
    users_.emplace(globalUserId, Entry{std::move(user), 0});
}

void UserCacheService::removeUser(const std::string& globalUserId) {
    const auto it = users_.find(globalUserId);
    if (it != users_.end()) {
        const auto model = std::move(it->second.model);
        users_.erase(it);
        model->destroy();
    }
}

std::shared_ptr<UserBaseModel> UserCacheService::retainUser(const std::string& globalUserId) {
    auto user = retainIfHeld(globalUserId);
    if (!user) {
        throw ArgumentError("User with guid \"" + globalUserId +
                            "\" cannot be retained because it has not been added to the cache.");
    }
    return user;
}

std::shared_ptr<UserBaseModel> UserCacheService::retainIfHeld(const std::string& globalUserId) {
    const auto it = users_.find(globalUserId);
    if (it == users_.end()) {
        return nullptr;
    }
    ++it->second.count;
    return it->second.model;
}

void UserCacheService::releaseUser(const UserBaseModel* user) {
    if (user == nullptr) {
        return;
    }
    const auto it = users_.find(user->globalUserId());
    if (it != users_.end()) {
        --it->second.count;
    }
}

void UserCacheService::removeUnretainedUsers() {
    for (auto it = users_.begin(); it != users_.end();) {
        if (it->second.count == 0) {
            const auto model = std::move(it->second.model);
            it = users_.erase(it);
            model->destroy();
        } else {
            ++it;
        }
    }
}

void UserCacheService::destroy() {
    auto users = std::move(users_);
    users_.clear();
    for (auto& [id, entry] : users) {
        entry.model->destroy();
    }
}

std::int64_t UserCacheService::retainCount(const std::string& globalUserId) const {
    const auto it = users_.find(globalUserId);
    return it == users_.end() ? 0 : it->second.count;
}

}  // namespace qx
