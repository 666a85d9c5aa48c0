#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "notifications/service/push/IPushNotificationsManager.h"
#include "platform/async/Promise.h"
#include "platform/inject/Command.h"

namespace qx::server {
class IPokerUserProvider;
}

namespace qx::notifications {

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

}  // namespace qx::notifications
