/*
 * Declares the VK manager that fills in the shared web sign-in: the base runs the dialog, while
 * the overrides here turn its result into a record and the record into an API connector.
 */
#pragma once

#include <memory>
#include <string>

#include "social/network/VKAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/VKEvent.h"
#include "social/realms/WebSignInManager.h"

namespace qx::social {

// The desktop's VK sign-in in the web dialog, and VK's API once a token is known.
class LocalVKManager final : public ConnectedManager<WebSignInManager, VKReads> {
public:
    static constexpr const char* AUTH_PATH = "/authorize";
    static constexpr const char* TOKEN_PATH = "/token";
    static constexpr const char* REDIRECT_PATH = "/blank.html";
    static constexpr const char* DENIED_MARKER = "error=access_denied&error_reason=user_denied";

    struct Settings {
        // A number here, turned into decimal text for the grant.
        int appId = 0;
        std::string apiVersion;
        std::string requestURI;  // the API's method endpoint
        std::string scope;
        std::string oauthHost;  // "https://oauth.vk.com"
        OAuthConnector::NativeStage stage;
    };

    LocalVKManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                   PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                   logging::LoggerPtr logger);
    ~LocalVKManager() override;

protected:
    // Throws rather than return a record without a token, a user id or a lifetime.
    AuthSocialData readRecord(const sdk::AccessTokenResult& result) override;
    void makeConnector(const AuthSocialData& record) override;
    void dropConnector() override;
    void answer(ManagerAnswer answer, EventData data) override { raise<VKEvent>(answer, std::move(data)); }

private:
    // Kept from the settings, with the version below, for the connectors made at later sign-ins.
    std::string requestURI_;
    std::string apiVersion_;
};

}  // namespace qx::social
