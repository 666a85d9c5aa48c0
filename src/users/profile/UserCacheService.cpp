/*
 * Keeps user models by id with a retain count that starts at 0, rises on retain and falls on
 * release. Reaching 0 frees nothing by itself: removeUnretainedUsers() drops such models later. A
 * model held under its own id also carries a Place pointing at its map node, so a path that takes
 * out a node must clear that place, or a later release would write through a dangling pointer.
 */
#include "users/profile/UserCacheService.h"

#include "core/errors/ArgumentError.h"
#include "users/profile/UserBaseModel.h"

namespace qx {

UserCacheService::~UserCacheService() {
    // Models may outlive the cache: none keeps a place in it.
    for (auto& [id, entry] : users_) {
        // The place may be empty or belong to another cache; only one pointing here is cleared.
        if (entry.model && entry.model->cachePlace_.cache == this) {
            entry.model->cachePlace_ = {};
        }
    }
}

void UserCacheService::addUser(const std::string& globalUserId, std::shared_ptr<UserBaseModel> user) {
    if (hasUser(globalUserId)) {
        throw ArgumentError("User \"" + globalUserId + "\" already exists in the cache.");
    }
    // Taken now, because user is moved from on the next line.
    UserBaseModel* model = user.get();
    auto& entry = *users_.emplace(globalUserId, Entry{std::move(user), 0}).first;
    // Only a model held under its own id finds its entry directly on release.
    if (model != nullptr && model->globalUserId() == globalUserId) {
        model->cachePlace_ = Place{this, &entry};
    }
}

// The place is compared by node address, so a model whose place points at another node keeps it.
UserCacheService::Users::iterator UserCacheService::erase(Users::iterator it) {
    if (UserBaseModel* model = it->second.model.get(); model != nullptr && model->cachePlace_.entry == &*it) {
        model->cachePlace_ = {};
    }
    return users_.erase(it);
}

void UserCacheService::removeUser(const std::string& globalUserId) {
    const auto it = users_.find(globalUserId);
    if (it != users_.end()) {
        // This copy keeps the model alive past the erase, so destroy() runs when the cache no
        // longer lists it.
        const auto model = it->second.model;
        erase(it);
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
    // Released by its id; a model held here under its own id finds its entry directly
    // (its place is dropped when its id changes), without reading an id.
    const Place& place = user->cachePlace_;
    if (place.cache == this) {
        --place.entry->second.count;
        return;
    }
    const auto it = users_.find(user->globalUserId());
    if (it != users_.end()) {
        --it->second.count;
    }
}

void UserCacheService::removeUnretainedUsers() {
    for (auto it = users_.begin(); it != users_.end();) {
        // A count of 0 covers a model never retained since it was added as well as one fully
        // released, such as after two retains and two releases.
        if (it->second.count == 0) {
            const auto model = it->second.model;
            it = erase(it);
            model->destroy();
        } else {
            ++it;
        }
    }
}

void UserCacheService::destroy() {
    // With the map moved out first, code run by destroy() finds the cache already empty; clear()
    // settles the moved-from map.
    auto users = std::move(users_);
    users_.clear();
    for (auto& [id, entry] : users) {
        if (entry.model->cachePlace_.cache == this) {
            entry.model->cachePlace_ = {};
        }
        entry.model->destroy();
    }
}

std::int64_t UserCacheService::retainCount(const std::string& globalUserId) const {
    const auto it = users_.find(globalUserId);
    return it == users_.end() ? 0 : it->second.count;
}

}  // namespace qx
