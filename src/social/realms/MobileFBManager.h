#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/ScopedConnection.h"
#include "social/network/FacebookAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/MobileManager.h"

namespace qx::sdk {
class IFacebookKit;
}

namespace qx::social {

// Facebook on the phones: the session through the device's Facebook kit, the Graph
// API as on the desktop once a token is known.
class MobileFBManager final : public ConnectedManager<MobileManager<sdk::IFacebookKit>, FBReads> {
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

private:
    enum class Opening { Opened, Failed, Disabled, Cancelled };

    void onOpening(Opening outcome);
    void onSessionOpened();
    void onClosing(bool closed);
    void stopOpening();
    // A blank token leaves no connector (the Graph API then answers that none is open).
    void makeConnector(const std::string& token);

    Settings settings_;
    inject::ScopedConnection opened_, openFailed_, openDisabled_, openCancelled_;
    inject::ScopedConnection closed_, closeFailed_;
};

}  // namespace qx::social
