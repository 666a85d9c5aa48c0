#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/sdk/IWebView.h"
#include "social/IVKManager.h"
#include "social/OAuthConnector.h"

namespace qx {
class CurrentDateTimeUtil;
class PriorityKeyDownEventDispatcher;
}  // namespace qx
namespace qx::net {
class IHttpClient;
}

namespace qx::social {

class VKAPIConnector;

// The desktop's VK sign-in: VK's page in the web sign-in dialog; the back key
// (Escape) and VK's refusal page cancel.
class LocalVKManager final : public IVKManager {
public:
    static constexpr const char* AUTH_PATH = "/authorize";
    static constexpr const char* TOKEN_PATH = "/token";
    static constexpr const char* REDIRECT_PATH = "/blank.html";
    static constexpr const char* DENIED_MARKER = "error=access_denied&error_reason=user_denied";

    struct Settings {
        int appId = 0;
        std::string apiVersion;
        std::string requestURI;  // the API's method endpoint
        std::string scope;
        std::string oauthHost;  // "https://oauth.vk.com"
        OAuthConnector::NativeStage stage;
    };

    LocalVKManager(Settings settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                   PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                   logging::LoggerPtr logger);
    ~LocalVKManager() override;

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void init() override;
    void initFromStoredData(const AuthSocialData& record) override;
    void login() override;
    void logout() override;
    void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) override;
    void getFriendsAsync(Handler<nlohmann::json> handler) override;
    void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                             Handler<nlohmann::json> handler) override;

    // Control+B on the dialog, as the key source reports it.
    void cancelFromKeys();
    bool isDialogOpen() const { return dialog_ != nullptr; }

private:
    void send(const char* type, std::string data = {}, std::optional<AuthSocialData> record = std::nullopt);
    void closeDialog();
    void onComplete(const sdk::AccessTokenResult& result);
    void makeConnector(const std::string& token);
    // A request needs the token: without one the handler's error answers at once.
    template <class Make>
    void call(Handler<nlohmann::json> handler, Make make);

    Settings settings_;
    net::IHttpClient& http_;
    sdk::WebViewFactory webViews_;
    PriorityKeyDownEventDispatcher* keys_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
    Listener listener_;
    std::unique_ptr<OAuthConnector> dialog_;
    // Closed dialogs go on a later call: one may be closing from inside its own callback.
    std::vector<std::unique_ptr<OAuthConnector>> closed_;
    std::unique_ptr<VKAPIConnector> connector_;
};

}  // namespace qx::social
