#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/async/Promise.h"
#include "platform/inject/Command.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/PushKit.h"

namespace qx::server {
class IPokerUserProvider;
}

namespace qx::notifications {

using PushToken = std::optional<std::string>;

class IPushNotificationsManager {
public:
    virtual ~IPushNotificationsManager() = default;
    virtual async::Promise<void> init() = 0;
    virtual async::Promise<PushToken> requestTokenId() = 0;
    virtual void subscribeToTopics(const std::string& topic) = 0;
    virtual PushToken token() const = 0;
};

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

// What one set-up needs from the run.
struct PushSetupServices {
    // The start of the Firebase services; none on a build without them.
    std::function<async::Promise<void>()> firebaseInit;
    std::shared_ptr<IPushNotificationsManager> manager;
    std::shared_ptr<server::IPokerUserProvider> provider;
    std::function<std::string()> realm;
    // "IOS", "ANDROID" or "PC".
    std::string mobileOS;
    logging::LoggerPtr logger;
};

// The set-up: the token goes to the server, then the device joins "global".
class InitPushNotificationsCommand final : public inject::AsyncCommand {
public:
    static constexpr const char* TOPIC = "global";
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit InitPushNotificationsCommand(PushSetupServices services) : services_(std::move(services)) {}
    void execute() override;

private:
    void sendToken(const std::string& token);
    PushSetupServices services_;
};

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
