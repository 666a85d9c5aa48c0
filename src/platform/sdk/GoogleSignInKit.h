#pragma once

#include <sigc++/signal.h>

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qx::sdk {

// What a signed-in Google account tells.
struct GoogleUser {
    std::optional<std::string> id;
    std::optional<std::string> idToken;  // of the sign-in's authentication
    std::optional<std::string> displayName;
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> photoUrl;
};

struct GoogleSignInOptions {
    std::string iOSClientId;
    std::string serverClientId;
    bool requestServerAuthCode = false;
    bool requestIdToken = false;
    std::vector<std::string> scopes;
};

// The device's Google sign-in kit, with the availability check of the Google
// services (Android). Answers come on the signals, possibly inside the call.
class IGoogleSignInKit {
public:
    virtual ~IGoogleSignInKit() = default;

    // The availability check's status code: 0 when the services are available.
    virtual int servicesStatus() = 0;
    virtual bool isUserResolvableError(int code) = 0;
    virtual void showErrorDialog(int code) = 0;

    // Starts the extension core and the kit anew; may throw.
    virtual void initialize() = 0;
    virtual bool isSupported() = 0;
    // Answers setupComplete or setupError.
    virtual void setup(const GoogleSignInOptions& options) = 0;
    // Answers signedIn or signInError; false when the sign-in cannot start.
    virtual bool signIn(bool silent) = 0;
    // Answers signedOut or signOutError; false when the sign-out cannot start.
    virtual bool signOut() = 0;
    virtual void disposeService() = 0;

    sigc::signal<void()> setupComplete;
    sigc::signal<void(const std::string& text, int code)> setupError;
    sigc::signal<void(const GoogleUser& user)> signedIn;
    sigc::signal<void(int code, const std::string& text)> signInError;
    sigc::signal<void()> signedOut;
    sigc::signal<void(int code)> signOutError;
};

// A kit that answers from a script at once and keeps every call as a line.
class ScriptedGoogleSignInKit final : public IGoogleSignInKit {
public:
    int servicesStatus() override;
    bool isUserResolvableError(int code) override;
    void showErrorDialog(int code) override;
    void initialize() override;
    bool isSupported() override;
    void setup(const GoogleSignInOptions& options) override;
    bool signIn(bool silent) override;
    bool signOut() override;
    void disposeService() override;

    int status = 0;
    bool resolvable = false;
    bool supported = true;
    bool initializeThrows = false;
    std::optional<std::pair<std::string, int>> setupFailure;  // none: the set-up completes
    // Each sign-in answers the next entry: a user, or an error code. Empty: no answer.
    std::deque<std::variant<GoogleUser, int>> signInAnswers;
    bool signInStarts = true;
    bool signOutStarts = true;
    bool signOutAnswers = true;

    std::vector<std::string> calls;
    std::optional<GoogleSignInOptions> lastOptions;
};

}  // namespace qx::sdk
