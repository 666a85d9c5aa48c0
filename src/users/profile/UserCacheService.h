#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qx {

class UserBaseModel;

// The cache of other users' models with a retain count each, keyed by id.
class IUserCacheService {
public:
    virtual ~IUserCacheService() = default;
    // Throws ArgumentError for an id already held.
    virtual void addUser(const std::string& globalUserId, std::shared_ptr<UserBaseModel> user) = 0;
    virtual void removeUser(const std::string& globalUserId) = 0;
    // Throws ArgumentError for an id not held.
    virtual std::shared_ptr<UserBaseModel> retainUser(const std::string& globalUserId) = 0;
    // Retains a held id; none, and nothing counted, for an id not held.
    virtual std::shared_ptr<UserBaseModel> retainIfHeld(const std::string& globalUserId) = 0;
    virtual void releaseUser(const UserBaseModel* user) = 0;
    virtual bool hasUser(const std::string& globalUserId) const = 0;
    virtual void removeUnretainedUsers() = 0;
    virtual void destroy() = 0;
};

class UserCacheService final : public IUserCacheService {
public:
    UserCacheService() = default;
    ~UserCacheService() override;

    void addUser(const std::string& globalUserId, std::shared_ptr<UserBaseModel> user) override;
    void removeUser(const std::string& globalUserId) override;
    std::shared_ptr<UserBaseModel> retainUser(const std::string& globalUserId) override;
    std::shared_ptr<UserBaseModel> retainIfHeld(const std::string& globalUserId) override;
    void releaseUser(const UserBaseModel* user) override;
    bool hasUser(const std::string& globalUserId) const override {
        return users_.find(globalUserId) != users_.end();
    }
    void removeUnretainedUsers() override;
    void destroy() override;

    // The count of an id held; 0 for one not held.
    std::int64_t retainCount(const std::string& globalUserId) const;
    std::size_t size() const { return users_.size(); }

    // One map holds both the model and its count, so their keys can never differ.
    struct Entry {
        std::shared_ptr<UserBaseModel> model;
        std::int64_t count = 0;
    };
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    struct IdEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    // The nodes and their ids live side by side in the cache's own arena, not among
    // the models: a look-up walks a compact table, as a bare map's does.
    using Users = std::pmr::unordered_map<std::pmr::string, Entry, IdHash, IdEqual>;
    // What a held model keeps of its place here, so that its release needs no
    // second look-up (nodes of the map stay where they are until erased).
    struct Place {
        const UserCacheService* cache = nullptr;
        Users::value_type* entry = nullptr;
    };

private:
    void release(Users::iterator it);
    Users::iterator erase(Users::iterator it);

    std::pmr::unsynchronized_pool_resource arena_;
    Users users_{&arena_};
};

}  // namespace qx
