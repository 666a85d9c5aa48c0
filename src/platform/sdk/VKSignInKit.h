#pragma once

#include <sigc++/signal.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qx::sdk {

// The access token the VK kit holds after a sign-in.
struct VKAccessToken {
    std::string userId;
    std::string accessToken;                 // a secret: never logged
    std::optional<double> expiresInSeconds;  // the lifetime as the kit gives it
};

// The device's VK sign-in kit, as far as the VK realm uses it. Answers come on the
// signals, possibly inside the call that asked.
class IVKSignInKit {
public:
    virtual ~IVKSignInKit() = default;

    // Starts the kit for the application; throws when it cannot. Its own answer to
    // the start is not awaited.
    virtual void initialize(const std::string& appId, bool logging) = 0;
    // Asks the player for the permissions; answers `authorized` exactly once, with
    // the kit's error text or none.
    virtual void authorize(const std::vector<std::string>& permissions) = 0;
    // The token of the last successful authorization; none once signed out.
    virtual std::optional<VKAccessToken> accessToken() const = 0;
    virtual bool isLoggedIn() const = 0;
    // Ends the kit's session; the next `accessTokenUpdated` tells it is done.
    virtual void logout() = 0;

    sigc::signal<void(const std::optional<std::string>& error)> authorized;
    sigc::signal<void()> accessTokenUpdated;
};

// A kit that answers from a script and keeps every call as a line. An answer that
// is queued comes inside the call; without one the call waits for the test.
class ScriptedVKSignInKit final : public IVKSignInKit {
public:
    struct Answer {
        std::optional<std::string> error;
        std::optional<VKAccessToken> token;  // held from the answer on
    };

    void initialize(const std::string& appId, bool logging) override;
    void authorize(const std::vector<std::string>& permissions) override;
    std::optional<VKAccessToken> accessToken() const override { return token; }
    bool isLoggedIn() const override { return token.has_value(); }
    void logout() override;

    // The late answer of a waiting authorization.
    void answerAuthorize(const Answer& answer);
    // The late token update of a waiting logout.
    void updateAccessToken();

    bool initializeThrows = false;
    std::deque<Answer> authorizeAnswers;
    bool logoutAnswers = true;   // false: the update waits for updateAccessToken
    bool logoutSignsOut = true;  // false: the user is still signed in after it
    std::optional<VKAccessToken> token;

    std::vector<std::string> calls;
    std::vector<std::string> lastPermissions;
};

// The desktop build has no VK kit: it cannot start, an authorization is refused and
// a logout ends at once, so nothing waits for it.
class DesktopVKSignInKit final : public IVKSignInKit {
public:
    static constexpr const char* NOT_AVAILABLE = "VK sign-in kit is not available on this build";

    void initialize(const std::string& appId, bool logging) override;
    void authorize(const std::vector<std::string>& permissions) override;
    std::optional<VKAccessToken> accessToken() const override { return std::nullopt; }
    bool isLoggedIn() const override { return false; }
    void logout() override;
};

}  // namespace qx::sdk
