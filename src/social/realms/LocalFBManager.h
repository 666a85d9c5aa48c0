#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/network/FacebookAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/FacebookEvent.h"
#include "social/realms/WebSignInManager.h"

namespace qx::social {

// The desktop's Facebook sign-in in the web dialog, and the Graph API once a token is known.
class LocalFBManager final : public ConnectedManager<WebSignInManager, FBReads> {
public:
    static constexpr const char* AUTH_PATH = "/v2.8/dialog/oauth";
    static constexpr const char* TOKEN_PATH = "/oauth/access_token";

    struct Settings {
        std::string appId;
        std::vector<std::string> readPermissions;
        std::string webHost;    // "https://www.facebook.com"
        std::string graphRoot;  // "https://graph.facebook.com"
        std::string redirectURI;
        OAuthConnector::NativeStage stage;
    };

    LocalFBManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                   PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                   logging::LoggerPtr logger);
    ~LocalFBManager() override;

protected:
    // No user id here: the profile gives it.
    AuthSocialData readRecord(const sdk::AccessTokenResult& result) override;
    void makeConnector(const AuthSocialData& record) override;
    void dropConnector() override;
    void answer(ManagerAnswer answer, EventData data) override {
        raise<FacebookEvent>(answer, std::move(data));
    }

private:
    std::string graphRoot_;
};

}  // namespace qx::social
