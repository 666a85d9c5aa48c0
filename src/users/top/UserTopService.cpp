/*
 * Requests ranked player lists from the server, turns reply rows into entries over shared user
 * models and keeps the finished lists by top id. getTop only sends the request: its caller builds
 * the entries with userTopModelsFromContractFactory, stores them with setTop and announces them
 * with dispatchUserTopResponse. The cache and the ids of running loads are separate, and no method
 * here updates one from the other, so the caller also adds and removes the running id.
 */
#include "users/top/UserTopService.h"

#include <algorithm>

#include "base/ApplicationEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx {

const std::string& UserTopModel::globalUserId() const {
    // Static because a reference is returned; it must outlive the call when there is no user.
    static const std::string none;
    return userModel_ ? userModel_->globalUserId() : none;
}

bool UserTopModel::isOnline() const {
    return userModel_ && userModel_->isOnline();
}

void UserTopModel::setIsOnline(bool value) {
    if (userModel_) {
        userModel_->setIsOnline(value);
    }
}

void UserTopModel::destroy() {
    userModel_.reset();
    gain_ = std::numeric_limits<double>::quiet_NaN();
}

server::Result FixTopDataResultProcessor::apply(const server::Result& value) {
    const auto* record = value.get<UserTopWrapperContract>();
    // Comparing the first two ids detects doubling, so a list of one or two rows passes unchanged
    // even if both name one player.
    if (record == nullptr || !record->listUsers || record->listUsers->size() <= 2 ||
        (*record->listUsers)[0].globalUserId != (*record->listUsers)[1].globalUserId) {
        return value;
    }
    UserTopWrapperContract fixed;
    fixed.listUsers.emplace();
    // Keeps the even places: A, A, B, B, C, C becomes A, B, C with the ranking order intact.
    for (std::size_t i = 0; i < record->listUsers->size(); i += 2) {
        fixed.listUsers->push_back((*record->listUsers)[i]);
    }
    return fixed;
}

// log_ reads the member services_, not the parameter, which has been moved from by then; this
// relies on services_ being declared before log_.
UserTopService::UserTopService(Services services) : services_(std::move(services)), log_(services_.log) {}

bool UserTopService::isValidTopType(std::int32_t type) {
    // Two separate ranges: 4 and 5 lie between them and are refused, as is anything below 0 or
    // above 9.
    return (type >= CHIPS_DAY && type <= CHIPS_YEARS) || (type >= RESPECTS_DAY && type <= RESPECTS_YEARS);
}

void UserTopService::getTop(std::shared_ptr<server::IResponder> responder, std::int32_t type,
                            double timeOut) {
    services_.provider->getTop(type)
        .addResponder(std::move(responder))
        .setResultClassType<UserTopWrapperContract>()
        .setResultProcessor(std::make_shared<FixTopDataResultProcessor>())
        .timeOut(timeOut)
        .execute();
}

std::shared_ptr<const UserTopList> UserTopService::getTopDataById(std::int32_t type) const {
    const auto it = cache_.find(type);
    // The caller gets a copy of the list, which a later setTop does not alter, though the entries
    // themselves are shared. Null means not cached; a cached empty list gives a non-null empty
    // one.
    return it == cache_.end() ? nullptr : std::make_shared<const UserTopList>(it->second);
}

std::shared_ptr<UserTopModel> UserTopService::createUserTopModel(const UserTopContract& contract) {
    auto user = services_.users->getOrCreateUserBaseModel(contract.globalUserId.value_or(""));
    return user ? std::make_shared<UserTopModel>(std::move(user), contract.gain) : nullptr;
}

void UserTopService::userTopModelsFromContractFactory(const std::vector<UserTopContract>& listUsers,
                                                      UserTopList& result) {
    for (const UserTopContract& contract : listUsers) {
        // Written as a negation so that NaN, the default for a gain, is dropped too; gain <= 0
        // would let it through.
        if (!(contract.gain > 0)) {
            continue;
        }
        auto entry = createUserTopModel(contract);
        if (!entry) {
            log_->error("cannot create user top model, contract {0}", contract);
            continue;
        }
        result.push_back(std::move(entry));
    }
}

void UserTopService::dispatchUserTopResponse(std::int32_t type) {
    const auto it = cache_.find(type);
    dispatchUserTopResponse(type, it == cache_.end() ? UserTopList{} : it->second);
}

void UserTopService::dispatchUserTopResponse(std::int32_t type, const UserTopList& list) {
    const auto& bus = services_.bus;
    // Checked first so the list is not copied into event data that nobody would receive.
    if (bus->hasEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE)) {
        bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::ON_USER_TOP_RESPONSE,
                                                      UserTopResponseData{type, list});
    }
}

void UserTopService::removeUnretainedUsers() {
    for (const auto& [type, list] : cache_) {
        for (const auto& entry : list) {
            // Works per entry, not per player: someone in two cached lists is released twice.
            services_.users->releaseUser(entry->userModel().get());
        }
    }
}

void UserTopService::addToRequestCache(std::int32_t type) {
    // Keeps an id in the list at most once, however often it is added.
    if (!isRequestInCache(type)) {
        inFlight_.push_back(type);
    }
}

bool UserTopService::isRequestInCache(std::int32_t type) const {
    return std::find(inFlight_.begin(), inFlight_.end(), type) != inFlight_.end();
}

void UserTopService::removeFromRequestCache(std::int32_t type) {
    inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), type), inFlight_.end());
}

}  // namespace qx
