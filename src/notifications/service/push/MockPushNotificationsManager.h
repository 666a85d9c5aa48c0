#pragma once

#include <optional>
#include <string>

#include "notifications/service/push/IPushNotificationsManager.h"
#include "platform/async/Promise.h"
#include "platform/runtime/IRuntime.h"

namespace qx::notifications {

// The desktop's manager: no token, ever.
class MockPushNotificationsManager final : public IPushNotificationsManager {
public:
    explicit MockPushNotificationsManager(runtime::IRuntime& runtime) : runtime_(runtime) {}
    async::Promise<void> init() override { return async::Promise<void>::resolved(runtime_); }
    async::Promise<PushToken> requestTokenId() override {
        return async::Promise<PushToken>::resolved(runtime_, std::nullopt);
    }
    void subscribeToTopics(const std::string&) override {}
    PushToken token() const override { return std::nullopt; }

private:
    runtime::IRuntime& runtime_;
};

}  // namespace qx::notifications
