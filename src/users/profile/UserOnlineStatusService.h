#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "server/IResponder.h"
#include "server/providers/IAuthProvider.h"

namespace qx {

class UserBaseModel;

// Asks for the online state of the watched users every period while any is watched.
class UserOnlineStatusService {
public:
    static constexpr double DEFAULT_DELAY = 15000;

    UserOnlineStatusService(runtime::IRuntime& runtime, std::shared_ptr<server::IAuthProvider> auth,
                            logging::LoggerPtr log);

    // "isUserOnline"; the responder receives a UserOnlineChangeContract.
    void isUserOnline(std::shared_ptr<server::IResponder> responder, const std::string& globalUserId,
                      double timeOut);
    // Throws "Users added" for a user already watched.
    void addUser(const std::shared_ptr<UserBaseModel>& user);
    void removeUser(const UserBaseModel* user);
    double delay() const { return delay_; }
    // A running timer takes the new period at once.
    void setDelay(double ms);
    std::size_t watchedCount() const { return watched_.size(); }

private:
    void start();
    void tick();

    runtime::IRuntime& runtime_;
    std::shared_ptr<server::IAuthProvider> auth_;
    logging::LoggerPtr log_;
    double delay_ = DEFAULT_DELAY;
    std::vector<std::shared_ptr<UserBaseModel>> watched_;
    runtime::ScopedTimer timer_;
};

}  // namespace qx
