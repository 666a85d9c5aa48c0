#pragma once

#include <sigc++/connection.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "notifications/service/push/IPushNotificationsManager.h"
#include "platform/async/Promise.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/PushKit.h"

namespace qx::notifications {

// The push manager of a phone, over the device's kit. One per run.
class FirebasePushNotificationsManager final : public IPushNotificationsManager {
public:
    FirebasePushNotificationsManager(runtime::IRuntime& runtime, sdk::IPushKit& kit, bool iOS);
    ~FirebasePushNotificationsManager() override;
    FirebasePushNotificationsManager(const FirebasePushNotificationsManager&) = delete;
    FirebasePushNotificationsManager& operator=(const FirebasePushNotificationsManager&) = delete;

    async::Promise<void> init() override;
    async::Promise<PushToken> requestTokenId() override;
    void subscribeToTopics(const std::string& topic) override;
    PushToken token() const override { return token_; }

    // Null discards the messages.
    void setLogger(logging::LoggerPtr logger) { log_ = std::move(logger); }

private:
    void onStatus(sdk::PushAuthorisation status, bool first);
    void onAuthorisationChanged();
    void startRegistration();
    void onEvent(const sdk::PushKitEvent& event);
    void resolve(const std::string& token);
    void reject(const std::string& message);
    template <class... Args>
    void debug(std::string_view message, const Args&... args) {
        if (log_) {
            log_->debug(message, args...);
        }
    }
    template <class... Args>
    void error(std::string_view message, const Args&... args) {
        if (log_) {
            log_->error(message, args...);
        }
    }

    runtime::IRuntime& runtime_;
    sdk::IPushKit& kit_;
    bool iOS_;
    std::optional<async::Deferred<PushToken>> request_;
    bool rejected_ = false;
    PushToken token_;
    bool handlersAdded_ = false;
    sigc::connection events_;
    sigc::connection authorisation_;
    logging::LoggerPtr log_;
};

}  // namespace qx::notifications
