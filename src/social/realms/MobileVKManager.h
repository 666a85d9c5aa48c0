#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/ScopedConnection.h"
#include "social/realms/INetworkManager.h"

namespace qx {
class CurrentDateTimeUtil;
}
namespace qx::net {
class IHttpClient;
}
namespace qx::sdk {
class IVKSignInKit;
}

namespace qx::social {

class VKAPIConnector;

// VK on the phones: the sign-in through the device's VK kit, the web API as on the
// desktop once a token is known.
class MobileVKManager final : public INetworkManager {
public:
    // A kit's error text holding this (any letter case) is the player's refusal.
    static constexpr const char* USER_DENIED = "User denied";

    struct Settings {
        int appId = 0;
        std::string apiVersion;
        std::string requestURI;  // the API's method endpoint
        std::string scope;       // comma-separated permissions
    };

    MobileVKManager(Settings settings, std::shared_ptr<sdk::IVKSignInKit> kit, net::IHttpClient& http,
                    CurrentDateTimeUtil& clock, logging::LoggerPtr logger);
    ~MobileVKManager() override;

    void init() override;
    void initFromStoredData(const AuthSocialData& record) override;
    void login() override;
    void logout() override;
    void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) override;
    void getFriendsAsync(Handler<nlohmann::json> handler) override;
    void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                             Handler<nlohmann::json> handler) override;

    bool hasConnector() const { return connector_ != nullptr; }

private:
    void onAuthorized(const std::optional<std::string>& error);
    void onTokenUpdated();
    void makeConnector(const std::string& token);

    Settings settings_;
    std::shared_ptr<sdk::IVKSignInKit> kit_;
    net::IHttpClient& http_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
    std::unique_ptr<VKAPIConnector> connector_;
    inject::ScopedConnection authorized_;
    inject::ScopedConnection tokenUpdated_;
};

}  // namespace qx::social
