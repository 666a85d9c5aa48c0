#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/ScopedConnection.h"
#include "social/network/VKAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/MobileManager.h"

namespace qx::sdk {
class IVKSignInKit;
}

namespace qx::social {

// VK on the phones: the sign-in through the device's VK kit, the web API as on the
// desktop once a token is known.
class MobileVKManager final : public ConnectedManager<MobileManager<sdk::IVKSignInKit>, VKReads> {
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

private:
    void onAuthorized(const std::optional<std::string>& error);
    void onTokenUpdated();
    void makeConnector(const std::string& token);

    Settings settings_;
    inject::ScopedConnection authorized_;
    inject::ScopedConnection tokenUpdated_;
};

}  // namespace qx::social
