/*
 * Polls the server for which watched users are online and writes the answer into their models. The
 * timer runs only while someone is watched: the first addUser() starts it and removing the last
 * user stops it. On a tick the watched ids go out in one request, and its responder marks the
 * watched users online or offline from the returned list. A failed or timed-out request is logged
 * and leaves the statuses as they were.
 */
#include "users/profile/UserOnlineStatusService.h"

#include <algorithm>

#include "users/profile/UserBaseModel.h"
#include "users/records/UserContracts.h"

namespace qx {

UserOnlineStatusService::UserOnlineStatusService(runtime::IRuntime& runtime,
                                                 std::shared_ptr<server::IAuthProvider> auth,
                                                 logging::LoggerPtr log)
    : runtime_(runtime), auth_(std::move(auth)), log_(std::move(log)) {}

void UserOnlineStatusService::isUserOnline(std::shared_ptr<server::IResponder> responder,
                                           const std::string& globalUserId, double timeOut) {
    auth_->isUserOnline(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UserOnlineChangeContract>()
        .timeOut(timeOut)
        .execute();
}

// Throws for a user already watched, whereas removeUser() ignores one that is not. Additions are
// not counted, so a single removal ends the watch.
void UserOnlineStatusService::addUser(const std::shared_ptr<UserBaseModel>& user) {
    if (std::find(watched_.begin(), watched_.end(), user) != watched_.end()) {
        throw Error("Users added");
    }
    watched_.push_back(user);
    if (!timer_.active()) {
        start();
    }
}

void UserOnlineStatusService::removeUser(const UserBaseModel* user) {
    const auto it =
        std::find_if(watched_.begin(), watched_.end(), [user](const auto& w) { return w.get() == user; });
    if (it == watched_.end()) {
        return;
    }
    watched_.erase(it);
    if (watched_.empty()) {
        timer_.clear();
    }
}

void UserOnlineStatusService::setDelay(double ms) {
    if (ms == delay_) {
        return;
    }
    delay_ = ms;
    // A running timer is restarted, so the wait begins again with the new delay; otherwise the
    // delay is kept for the next start.
    if (timer_.active()) {
        start();
    }
}

void UserOnlineStatusService::start() {
    // The delay is cut to whole milliseconds: 1500.7 becomes 1500.
    timer_ = runtime::ScopedTimer(
        runtime_, runtime_.setInterval(static_cast<std::int64_t>(delay_), [this] { tick(); }));
}

void UserOnlineStatusService::tick() {
    if (watched_.empty()) {
        timer_.clear();
        return;
    }
    std::string ids;
    for (const auto& user : watched_) {
        ids += (ids.empty() ? "" : ",") + user->globalUserId();
    }
    auth_->getUsersOnlineList(ids)
        .addResponder(server::Responder::make(
            [this](const server::Result& r) {
                const auto* record = r.get<UsersListOnlineWrapperContract>();
                if (record == nullptr) {
                    return;
                }
                // Commas at both ends make whole ids match: in ",12,345," a search for ",34,"
                // finds nothing, while ",345," is found.
                const std::string list = "," + record->usersListOnline + ",";
                for (const auto& user : watched_) {
                    // setIsOnline() signals only on a change, so a status that stays the same does
                    // not disturb listeners at each poll.
                    user->setIsOnline(list.find("," + user->globalUserId() + ",") != std::string::npos);
                }
            },
            [this](const server::OperationError& e) { log_->error("error: {0}", e.what()); },
            [this] { log_->error("time out"); }))
        .setResultClassType<UsersListOnlineWrapperContract>()
        .execute();
}

}  // namespace qx
