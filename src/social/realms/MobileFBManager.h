#pragma once

#include <memory>
#include <string>
#include <vector>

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
class IFacebookKit;
}

namespace qx::social {

class FacebookAPIConnector;

// Facebook on the phones: the session through the device's Facebook kit, the Graph
// API as on the desktop once a token is known.
class MobileFBManager final : public INetworkManager {
public:
    // What a phone sign-in stores as the token's lifetime, whatever the kit says:
    // a sixth of a 365-day year.
    static constexpr double TOKEN_LIFETIME_SECONDS = 5256000;
    static constexpr const char* API_NOT_CONNECTED = "Api not connect. Please open session.";

    struct Settings {
        std::string appId;
        std::string graphRoot;
        std::vector<std::string> readPermissions;
    };

    MobileFBManager(Settings settings, std::shared_ptr<sdk::IFacebookKit> kit, net::IHttpClient& http,
                    CurrentDateTimeUtil& clock, logging::LoggerPtr logger);
    ~MobileFBManager() override;

    void init() override;
    void initFromStoredData(const AuthSocialData& record) override;
    void login() override;
    void logout() override;
    void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) override;
    void getFriendsAsync(Handler<nlohmann::json> handler) override;
    // Facebook has no group test: always "not a member".
    void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                             Handler<nlohmann::json> handler) override;

    bool hasConnector() const { return connector_ != nullptr; }

private:
    enum class Opening { Opened, Failed, Disabled, Cancelled };

    void onOpening(Opening outcome);
    void onSessionOpened();
    void onClosing(bool closed);
    void stopOpening();
    // A blank token leaves no connector (the Graph API then answers that none is open).
    void makeConnector(const std::string& token);

    Settings settings_;
    std::shared_ptr<sdk::IFacebookKit> kit_;
    net::IHttpClient& http_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
    std::unique_ptr<FacebookAPIConnector> connector_;
    inject::ScopedConnection opened_, openFailed_, openDisabled_, openCancelled_;
    inject::ScopedConnection closed_, closeFailed_;
};

}  // namespace qx::social
