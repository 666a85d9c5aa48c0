#include "social/accounts/GoogleIdentityManager.h"

#include "core/errors/ArgumentError.h"
#include "core/utils/StringUtil.h"

namespace qx::social {

namespace {

std::exception_ptr failure(const std::string& text) {
    return std::make_exception_ptr(Error(text));
}

}  // namespace

GoogleIdentityManager::GoogleIdentityManager(std::shared_ptr<sdk::IGoogleSignInKit> kit,
                                             runtime::Platform platform, const std::string& androidKey,
                                             const std::string& iOSKey, const std::string& serverClientID,
                                             std::vector<std::string> scopes)
    : kit_(std::move(kit)), platform_(platform), scopes_(std::move(scopes)) {
    setAndroidKey(androidKey);
    setIOSKey(iOSKey);
    setServerClientID(serverClientID);
}

GoogleIdentityManager::~GoogleIdentityManager() = default;

namespace {
void setValid(std::string& field, const std::string& value) {
    if (!StringUtil::isTextValid(value)) {
        throw ArgumentError(GoogleIdentityManager::VALUE_NOT_VALID);
    }
    field = value;
}
}  // namespace

void GoogleIdentityManager::setAndroidKey(const std::string& value) {
    setValid(androidKey_, value);
}
void GoogleIdentityManager::setIOSKey(const std::string& value) {
    setValid(iOSKey_, value);
}
void GoogleIdentityManager::setServerClientID(const std::string& value) {
    setValid(serverClientID_, value);
}

void GoogleIdentityManager::report(std::exception_ptr error) {
    const Handler<AuthSocialData> handler = handler_;  // the handler may start anew
    handler.onError(error);
}

void GoogleIdentityManager::login(Handler<AuthSocialData> handler) {
    handler_ = std::move(handler);
    if (platform_ != runtime::Platform::Android) {
        start(false);
        return;
    }
    const int status = kit_->servicesStatus();
    if (status == GoogleStatusCodes::SUCCESS) {
        start(false);
    } else if (kit_->isUserResolvableError(status)) {
        kit_->showErrorDialog(status);
        report(failure("Google Play Services error, code: " + std::to_string(status)));
    } else {
        report(failure("Google Play Services functionality will not be available on this device"));
    }
}

void GoogleIdentityManager::loginFromStoredData(Handler<AuthSocialData> handler) {
    handler_ = std::move(handler);
    start(true);
}

void GoogleIdentityManager::start(bool silent) {
    silent_ = silent;
    try {
        kit_->initialize();
        if (!kit_->isSupported()) {
            report(failure("Is not supported"));
            return;
        }
        setupDone_ = kit_->setupComplete.connect([this] { onSetup(true, {}, 0); });
        setupFailed_ = kit_->setupError.connect(
            [this](const std::string& text, int code) { onSetup(false, text, code); });
        sdk::GoogleSignInOptions options{iOSKey_, serverClientID_, true, true, scopes_};
        kit_->setup(options);
    } catch (const std::exception& error) {
        setupDone_ = {};
        setupFailed_ = {};
        report(failure(std::string("Init error: ") + error.what()));
    }
}

void GoogleIdentityManager::onSetup(bool complete, const std::string& text, int code) {
    setupDone_ = {};
    setupFailed_ = {};
    if (!complete) {
        report(failure("Setup error: " + text + ", errorCode: " + std::to_string(code)));
        return;
    }
    listenForSignIn(false);
    if (!kit_->signIn(silent_)) {
        stopSignIn();
        report(failure("Sign in started fail"));
    }
}

void GoogleIdentityManager::listenForSignIn(bool retry) {
    signedIn_ = kit_->signedIn.connect([this](const sdk::GoogleUser& user) {
        stopSignIn();
        onSignedIn(user);
    });
    signInFailed_ = kit_->signInError.connect([this, retry](int code, const std::string&) {
        stopSignIn();
        onSignInError(code, retry);
    });
}

void GoogleIdentityManager::stopSignIn() {
    signedIn_ = {};
    signInFailed_ = {};
}

void GoogleIdentityManager::onSignInError(int code, bool retry) {
    if (retry) {
        kit_->disposeService();
        report(std::make_exception_ptr(GoogleIdentityError("Sign in after internal error", code)));
        return;
    }
    if (code == GoogleStatusCodes::SIGN_IN_CANCELLED || code == GoogleStatusCodes::IOS_SIGN_IN_CANCELLED) {
        kit_->disposeService();
        report(std::make_exception_ptr(CloseError("Google sign-in cancelled", code)));
    } else if (code == GoogleStatusCodes::INTERNAL_ERROR) {
        // One silent retry; its failure, whatever the code, ends the attempt.
        listenForSignIn(true);
        if (!kit_->signIn(true)) {
            stopSignIn();
            report(failure("Sign in started fail"));
        }
    } else {
        kit_->disposeService();
        report(std::make_exception_ptr(GoogleIdentityError("Sign in error", code)));
    }
}

void GoogleIdentityManager::onSignedIn(const sdk::GoogleUser& user) {
    user_ = user;
    AuthSocialData record;
    record.token = user.idToken;
    record.userId = user.id;
    const Handler<AuthSocialData> handler = handler_;
    handler.onResult(record);
}

void GoogleIdentityManager::getProfile(Handler<sdk::GoogleUser> handler) {
    if (!user_) {
        handler.onError(failure("Get profile error"));
        return;
    }
    handler.onResult(*user_);
}

void GoogleIdentityManager::logout() {
    auto done = [this] {
        signedOut_ = {};
        signOutFailed_ = {};
        kit_->disposeService();
    };
    signedOut_ = kit_->signedOut.connect(done);
    signOutFailed_ = kit_->signOutError.connect([done](int) { done(); });
    user_.reset();
    if (!kit_->signOut()) {
        done();
    }
}

std::unique_ptr<IGoogleManager> GoogleFactory::getManager(std::shared_ptr<sdk::IGoogleSignInKit> kit,
                                                          runtime::Platform platform,
                                                          const std::string& googleIdentityId,
                                                          const std::string& iOSKey,
                                                          const std::string& serverClientID,
                                                          std::vector<std::string> scopes) {
    if (platform != runtime::Platform::Android && platform != runtime::Platform::IOS) {
        throw Error(ONLY_MOBILE);
    }
    return std::make_unique<GoogleIdentityManager>(std::move(kit), platform, googleIdentityId, iOSKey,
                                                   serverClientID, std::move(scopes));
}

}  // namespace qx::social
