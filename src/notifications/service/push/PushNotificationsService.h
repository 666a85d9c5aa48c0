#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "notifications/service/push/InitPushNotificationsCommand.h"
#include "platform/runtime/IRuntime.h"

namespace qx::notifications {

// Runs a set-up on each init() and keeps it until it ends; nothing waits for it.
class PushNotificationsService {
public:
    PushNotificationsService(runtime::IRuntime& runtime, std::function<PushSetupServices()> services)
        : runtime_(runtime), services_(std::move(services)) {}
    void init();
    std::size_t runningCount() const { return running_.size(); }

private:
    runtime::IRuntime& runtime_;
    std::function<PushSetupServices()> services_;
    std::vector<std::unique_ptr<InitPushNotificationsCommand>> running_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::notifications
