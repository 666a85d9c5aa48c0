#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/top/UserTopModel.h"

namespace qx {

class UserService;

// The "getTop" reply with the doubled entries some servers send taken out: when
// the first two entries name one player, every second entry is a copy.
class FixTopDataResultProcessor final : public server::IResultProcessor {
public:
    server::Result apply(const server::Result& value) override;
};

// The eight top lists, cached for the run once loaded, and the ids whose load runs.
class UserTopService {
public:
    static constexpr std::int32_t CHIPS_DAY = 0;
    static constexpr std::int32_t CHIPS_WEEK = 1;
    static constexpr std::int32_t CHIPS_MONTH = 2;
    static constexpr std::int32_t CHIPS_YEARS = 3;
    static constexpr std::int32_t RESPECTS_DAY = 6;
    static constexpr std::int32_t RESPECTS_WEEK = 7;
    static constexpr std::int32_t RESPECTS_MONTH = 8;
    static constexpr std::int32_t RESPECTS_YEARS = 9;

    struct Services {
        std::shared_ptr<server::IPokerUserProvider> provider;
        std::shared_ptr<UserService> users;
        // Hears the replies.
        std::shared_ptr<IQXEventDispatcher> bus;
        logging::LoggerPtr log;
    };

    explicit UserTopService(Services services);

    static bool isValidTopType(std::int32_t type);

    void getTop(std::shared_ptr<server::IResponder> responder, std::int32_t type, double timeOut);
    std::shared_ptr<const UserTopList> getTopDataById(std::int32_t type) const;
    bool isTopDataAvailable(std::int32_t type) const { return cache_.count(type) != 0; }
    void setTop(std::int32_t type, UserTopList list) { cache_[type] = std::move(list); }
    // A rating row over the retained user of the record's id; none for an id that is not valid.
    std::shared_ptr<UserTopModel> createUserTopModel(const UserTopContract& contract);
    // Entries with a gain above 0 and a valid id, appended to result in order.
    void userTopModelsFromContractFactory(const std::vector<UserTopContract>& listUsers, UserTopList& result);
    // Replies with the cached list when somebody listens.
    void dispatchUserTopResponse(std::int32_t type);
    void dispatchUserTopResponse(std::int32_t type, const UserTopList& list);
    // Releases the user of every cached entry once; the cache stays.
    void removeUnretainedUsers();

    void addToRequestCache(std::int32_t type);
    bool isRequestInCache(std::int32_t type) const;
    void removeFromRequestCache(std::int32_t type);

private:
    Services services_;
    logging::LoggerPtr log_;
    std::map<std::int32_t, UserTopList> cache_;
    std::vector<std::int32_t> inFlight_;
};

}  // namespace qx
