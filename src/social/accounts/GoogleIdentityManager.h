#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/Error.h"
#include "core/errors/Handler.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/GoogleSignInKit.h"
#include "social/model/AuthSocialData.h"

namespace qx::social {

// A failed Google sign-in with the kit's error code as its id.
class GoogleIdentityError : public Error {
public:
    explicit GoogleIdentityError(const std::string& message = "GoogleIdentity error", int id = 0)
        : Error(message, id) {}
    std::string toString() const {
        return "GoogleIdentityError, message: " + message() + ", id: " + std::to_string(errorID());
    }
};

// The Google realm's view of the device's Google sign-in.
class IGoogleManager {
public:
    virtual ~IGoogleManager() = default;
    // A record of userId and token (the ID token); a CloseError when the player cancelled.
    virtual void login(Handler<AuthSocialData> handler) = 0;
    // The same without interaction, with the account already signed in on the device.
    virtual void loginFromStoredData(Handler<AuthSocialData> handler) = 0;
    virtual void getProfile(Handler<sdk::GoogleUser> handler) = 0;
    virtual void logout() = 0;
};

// Google's status codes the realm tests.
struct GoogleStatusCodes {
    static constexpr int SUCCESS = 0;
    static constexpr int INTERNAL_ERROR = 8;
    static constexpr int SIGN_IN_CANCELLED = 12501;
    static constexpr int IOS_SIGN_IN_CANCELLED = -5;
};

// Drives the kit: on Android the services check first, then set-up and sign-in; an
// internal error is retried once, silently.
class GoogleIdentityManager final : public IGoogleManager {
public:
    static constexpr const char* VALUE_NOT_VALID = "Value is not valid";

    // Throws ArgumentError "Value is not valid" for a blank client id.
    GoogleIdentityManager(std::shared_ptr<sdk::IGoogleSignInKit> kit, runtime::Platform platform,
                          const std::string& androidKey, const std::string& iOSKey,
                          const std::string& serverClientID, std::vector<std::string> scopes);
    ~GoogleIdentityManager() override;

    void login(Handler<AuthSocialData> handler) override;
    void loginFromStoredData(Handler<AuthSocialData> handler) override;
    void getProfile(Handler<sdk::GoogleUser> handler) override;
    void logout() override;

    void setAndroidKey(const std::string& value);
    void setIOSKey(const std::string& value);
    void setServerClientID(const std::string& value);
    const std::vector<std::string>& scopes() const { return scopes_; }

private:
    void start(bool silent);
    void onSetup(bool complete, const std::string& text, int code);
    void listenForSignIn(bool retry);
    void onSignedIn(const sdk::GoogleUser& user);
    void onSignInError(int code, bool retry);
    void report(std::exception_ptr error);
    void stopSignIn();

    std::shared_ptr<sdk::IGoogleSignInKit> kit_;
    runtime::Platform platform_;
    Handler<AuthSocialData> handler_;
    std::optional<sdk::GoogleUser> user_;
    bool silent_ = false;
    std::string androidKey_;
    std::string iOSKey_;
    std::string serverClientID_;
    std::vector<std::string> scopes_;
    inject::ScopedConnection setupDone_, setupFailed_, signedIn_, signInFailed_, signedOut_, signOutFailed_;
};

// Makes the Google manager on the phones only.
class GoogleFactory {
public:
    static constexpr const char* ONLY_MOBILE = "Google sign-in is supported on Android and iOS only";

    static std::unique_ptr<IGoogleManager> getManager(std::shared_ptr<sdk::IGoogleSignInKit> kit,
                                                      runtime::Platform platform,
                                                      const std::string& googleIdentityId,
                                                      const std::string& iOSKey,
                                                      const std::string& serverClientID,
                                                      std::vector<std::string> scopes);
};

}  // namespace qx::social
