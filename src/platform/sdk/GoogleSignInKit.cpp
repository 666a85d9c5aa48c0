/*
 * Plays a Google sign-in kit from preset fields: most calls record a line, then answer through a
 * signal before returning. For signIn and signOut the returned bool only tells whether the request
 * started; its outcome comes by signal.
 */
#include "platform/sdk/GoogleSignInKit.h"

#include <stdexcept>

namespace qx::sdk {

int ScriptedGoogleSignInKit::servicesStatus() {
    calls.push_back("servicesStatus");
    return status;
}

// The code is ignored: one flag answers for all errors.
bool ScriptedGoogleSignInKit::isUserResolvableError(int) {
    return resolvable;
}

void ScriptedGoogleSignInKit::showErrorDialog(int code) {
    calls.push_back("showErrorDialog " + std::to_string(code));
}

void ScriptedGoogleSignInKit::initialize() {
    calls.push_back("initialize");
    if (initializeThrows) {
        throw std::runtime_error("no extension core");
    }
}

bool ScriptedGoogleSignInKit::isSupported() {
    return supported;
}

void ScriptedGoogleSignInKit::setup(const GoogleSignInOptions& options) {
    calls.push_back("setup");
    lastOptions = options;
    if (setupFailure) {
        setupError.emit(setupFailure->first, setupFailure->second);
    } else {
        setupComplete.emit();
    }
}

bool ScriptedGoogleSignInKit::signIn(bool silent) {
    calls.push_back(silent ? "signIn silent" : "signIn");
    // A refused start emits nothing and leaves the queued answers for a later attempt.
    if (!signInStarts) {
        return false;
    }
    // With no answer queued the call still returns true, and the sign-in stays open without a
    // signal.
    if (!signInAnswers.empty()) {
        const auto answer = signInAnswers.front();
        // Copied and popped first, so a handler that signs in again takes the following answer.
        signInAnswers.pop_front();
        if (const auto* user = std::get_if<GoogleUser>(&answer)) {
            signedIn.emit(*user);
        } else {
            signInError.emit(std::get<int>(answer), "sign-in failed");
        }
    }
    return true;
}

bool ScriptedGoogleSignInKit::signOut() {
    calls.push_back("signOut");
    if (!signOutStarts) {
        return false;
    }
    // When signOutAnswers is false the sign-out counts as started but signedOut is not emitted.
    if (signOutAnswers) {
        signedOut.emit();
    }
    return true;
}

void ScriptedGoogleSignInKit::disposeService() {
    calls.push_back("disposeService");
}

}  // namespace qx::sdk
