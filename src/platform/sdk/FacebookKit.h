#pragma once

#include <sigc++/signal.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qx::sdk {

// The access token of an open Facebook session.
struct FacebookAccessToken {
    std::string userId;
    std::string token;  // a secret: never logged
};

// The device's Facebook kit, as far as the Facebook realm uses it. Answers come on
// the signals, possibly inside the call that asked.
class IFacebookKit {
public:
    virtual ~IFacebookKit() = default;

    // Starts the kit's common core, then the kit; throws when it cannot.
    virtual void initialize() = 0;
    virtual bool isSupported() = 0;
    virtual void setApplicationId(const std::string& appId) = 0;
    // Ends in exactly one of the four opening signals.
    virtual void openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                bool allowLoginUI) = 0;
    // The open session's token, none without one; throws when the kit cannot read it.
    virtual std::optional<FacebookAccessToken> accessToken() = 0;
    // Ends in sessionClosed or sessionCloseFailed.
    virtual void closeSession() = 0;

    sigc::signal<void()> sessionOpened;
    sigc::signal<void()> sessionOpenFailed;
    sigc::signal<void()> sessionOpenDisabled;
    sigc::signal<void()> sessionOpenCancelled;
    sigc::signal<void()> sessionClosed;
    sigc::signal<void()> sessionCloseFailed;
};

// A kit that answers from a script and keeps every call as a line. A queued
// outcome comes inside the call; without one the call waits for the test.
class ScriptedFacebookKit final : public IFacebookKit {
public:
    enum class Opening { Opened, Failed, Disabled, Cancelled };
    enum class Closing { Closed, Failed };

    void initialize() override;
    bool isSupported() override { return supported; }
    void setApplicationId(const std::string& appId) override;
    void openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                        bool allowLoginUI) override;
    std::optional<FacebookAccessToken> accessToken() override;
    void closeSession() override;

    void finishOpening(Opening outcome);
    void finishClosing(Closing outcome);

    bool initializeThrows = false;
    bool supported = true;
    std::deque<Opening> openings;
    std::deque<Closing> closings;
    std::optional<FacebookAccessToken> token;  // the session's, from an Opened outcome on
    bool tokenThrows = false;

    std::vector<std::string> calls;
    std::vector<std::string> lastPermissions;
};

// The desktop build has no Facebook kit: it starts but is not supported, and a
// session asked of it is refused at once.
class DesktopFacebookKit final : public IFacebookKit {
public:
    void initialize() override {}
    bool isSupported() override { return false; }
    void setApplicationId(const std::string&) override {}
    void openSessionWithReadPermissions(const std::vector<std::string>&, bool) override {
        sessionOpenDisabled.emit();
    }
    std::optional<FacebookAccessToken> accessToken() override { return std::nullopt; }
    void closeSession() override { sessionClosed.emit(); }
};

}  // namespace qx::sdk
