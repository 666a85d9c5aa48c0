/*
 * Plays a Facebook kit from queued outcomes: opening or closing a session records a line, then
 * takes the front outcome, if there is one, and emits its signal before returning. With an empty
 * queue nothing is emitted until finishOpening or finishClosing is called from outside.
 */
#include "platform/sdk/FacebookKit.h"

#include <stdexcept>

namespace qx::sdk {

void ScriptedFacebookKit::initialize() {
    calls.push_back("initialize");
    // The line is recorded before the throw, so a failed start still shows in calls.
    if (initializeThrows) {
        throw std::runtime_error("kit core failed");
    }
}

void ScriptedFacebookKit::setApplicationId(const std::string& appId) {
    calls.push_back("setApplicationId " + appId);
}

void ScriptedFacebookKit::openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                         bool allowLoginUI) {
    calls.push_back(allowLoginUI ? "openSession ui" : "openSession");
    lastPermissions = permissions;
    if (!openings.empty()) {
        const Opening outcome = openings.front();
        // Popped before the signal goes out, so a handler that opens again at once gets the next
        // outcome: with Failed, Opened queued, a retry inside sessionOpenFailed succeeds.
        openings.pop_front();
        finishOpening(outcome);
    }
}

std::optional<FacebookAccessToken> ScriptedFacebookKit::accessToken() {
    if (tokenThrows) {
        throw std::runtime_error("token unreadable");
    }
    return token;
}

void ScriptedFacebookKit::closeSession() {
    calls.push_back("closeSession");
    if (!closings.empty()) {
        const Closing outcome = closings.front();
        closings.pop_front();
        finishClosing(outcome);
    }
}

void ScriptedFacebookKit::finishOpening(Opening outcome) {
    switch (outcome) {
        case Opening::Opened:
            // The token is not set here; a handler that reads it finds whatever was put in token
            // beforehand.
            sessionOpened.emit();
            break;
        case Opening::Failed:
            sessionOpenFailed.emit();
            break;
        case Opening::Disabled:
            sessionOpenDisabled.emit();
            break;
        case Opening::Cancelled:
            sessionOpenCancelled.emit();
            break;
    }
}

void ScriptedFacebookKit::finishClosing(Closing outcome) {
    if (outcome == Closing::Closed) {
        // Cleared before the signal, so a handler asking for the token already gets none; a failed
        // close keeps it.
        token.reset();
        sessionClosed.emit();
    } else {
        sessionCloseFailed.emit();
    }
}

}  // namespace qx::sdk
