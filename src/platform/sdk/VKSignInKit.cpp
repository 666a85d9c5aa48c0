/*
 * Implements a scripted sign-in kit, which logs calls and answers from a queue or on demand, and a
 * desktop one that refuses at once.
 */
#include "platform/sdk/VKSignInKit.h"

#include <stdexcept>

namespace qx::sdk {

void ScriptedVKSignInKit::initialize(const std::string& appId, bool logging) {
    // Logged before the throw, so a failed start is recorded too.
    calls.push_back("initialize " + appId + (logging ? " logging" : ""));
    if (initializeThrows) {
        throw std::runtime_error("kit start failed");
    }
}

void ScriptedVKSignInKit::authorize(const std::vector<std::string>& permissions) {
    calls.push_back("authorize");
    lastPermissions = permissions;
    if (!authorizeAnswers.empty()) {
        const Answer answer = authorizeAnswers.front();
        // Removed before answering, so a handler that authorizes again gets the next answer.
        authorizeAnswers.pop_front();
        answerAuthorize(answer);
    }
}

void ScriptedVKSignInKit::answerAuthorize(const Answer& answer) {
    if (answer.token) {
        // Set before the signal so handlers can read it; an answer without a token keeps the
        // previous one.
        token = answer.token;
    }
    authorized.emit(answer.error);
}

void ScriptedVKSignInKit::logout() {
    calls.push_back("logout");
    if (logoutAnswers) {
        updateAccessToken();
    }
}

void ScriptedVKSignInKit::updateAccessToken() {
    if (logoutSignsOut) {
        token.reset();
    }
    accessTokenUpdated.emit();
}

void DesktopVKSignInKit::initialize(const std::string&, bool) {
    throw std::runtime_error(NOT_AVAILABLE);
}

void DesktopVKSignInKit::authorize(const std::vector<std::string>&) {
    authorized.emit(std::string(NOT_AVAILABLE));
}

void DesktopVKSignInKit::logout() {
    // Emitted immediately, since there is no session to end.
    accessTokenUpdated.emit();
}

}  // namespace qx::sdk
