#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>

#include "platform/inject/ScopedConnection.h"
#include "platform/sdk/NativeExtension.h"

namespace qx::social {

// The sign-in types the extension's login takes, as exact texts.
struct OKAuthType {
    static constexpr const char* NATIVE_SSO = "NATIVE_SSO";
    static constexpr const char* WEBVIEW_OAUTH = "WEBVIEW_OAUTH";
    static constexpr const char* ANY = "ANY";
    static bool isValid(const std::string& type);
};

// A status notice of the extension: its level is the type, its code the data.
struct OdnoklassnikiEvent {
    static constexpr const char* INIT_SUCCESS = "init_success";
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* ON_LOGIN_SUCCESS = "on_login_success";
    static constexpr const char* ON_LOGIN_ERROR = "on_login_error";
    static constexpr const char* ON_LOGIN_CANCELED = "on_login_canceled";
    static constexpr const char* LOGOUT_SUCCESS = "logout_success";
    static constexpr const char* LOGOUT_ERROR = "logout_error";
    static constexpr const char* ON_GET_PROFILE_SUCCESS = "on_get_profile_success";
    static constexpr const char* ON_GET_PROFILE_ERROR = "on_get_profile_error";
    static constexpr const char* ON_GET_FRIENDS_SUCCESS = "on_get_friends_success";
    static constexpr const char* ON_GET_FRIENDS_ERROR = "on_get_friends_error";

    std::string type;
    std::string data;  // the sign-in's reply holds the token: never logged
};

// Our own Odnoklassniki extension on the device: three calls and its status notices.
// One per run, held by the injector; every Android manager shares it.
class OdnoklassnikiManager {
public:
    static constexpr const char* EXTENSION_ID = "com.qxpoker.extensions.Odnoklassniki";
    static constexpr const char* DEFAULT_TAG = "Odnoklassniki";
    static constexpr const char* DEFAULT_REDIRECT_URI = "okauth://auth";
    static constexpr const char* INVALID_AUTH_TYPE = "Invalid auth type: ";

    // Throws when the extension is not present.
    explicit OdnoklassnikiManager(sdk::INativeExtensionFactory& extensions);
    ~OdnoklassnikiManager();

    // osName is the runtime's system text ("Android 13", "iOS 16", "Linux 6.1").
    static bool isSupported(const std::string& osName);

    void init(const std::string& appId, const std::string& publicKey, bool debugMode = false,
              const std::string& debugTag = DEFAULT_TAG);
    // Throws std::invalid_argument for a type isValid refuses; nothing is sent then.
    void login(const std::string& scope, const std::string& authType,
               const std::string& redirectUri = DEFAULT_REDIRECT_URI);
    void logout();
    void dispose();

    sigc::signal<void(const OdnoklassnikiEvent&)>& events() { return events_; }

private:
    void call(const char* name, const std::vector<sdk::NativeValue>& arguments);

    std::unique_ptr<sdk::INativeExtensionContext> context_;
    inject::ScopedConnection status_;
    sigc::signal<void(const OdnoklassnikiEvent&)> events_;
};

}  // namespace qx::social
