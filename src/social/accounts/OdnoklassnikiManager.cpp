#include "social/accounts/OdnoklassnikiManager.h"

#include <stdexcept>

namespace qx::social {

bool OKAuthType::isValid(const std::string& type) {
    return type == NATIVE_SSO || type == WEBVIEW_OAUTH || type == ANY;
}

OdnoklassnikiManager::OdnoklassnikiManager(sdk::INativeExtensionFactory& extensions)
    : context_(extensions.createContext(EXTENSION_ID, "")) {
    if (!context_) {
        throw std::runtime_error(std::string("Extension is not present: ") + EXTENSION_ID);
    }
    status_ = context_->status().connect([this](const sdk::NativeStatusEvent& status) {
        events_.emit(OdnoklassnikiEvent{status.level, status.code});
    });
}

OdnoklassnikiManager::~OdnoklassnikiManager() {
    dispose();
}

bool OdnoklassnikiManager::isSupported(const std::string& osName) {
    return osName.find("iOS") != std::string::npos || osName.find("Android") != std::string::npos;
}

void OdnoklassnikiManager::call(const char* name, const std::vector<sdk::NativeValue>& arguments) {
    if (!context_) {
        throw std::logic_error("Odnoklassniki extension disposed");
    }
    context_->call(name, arguments);
}

void OdnoklassnikiManager::init(const std::string& appId, const std::string& publicKey, bool debugMode,
                                const std::string& debugTag) {
    call("init", {appId, publicKey, debugMode, debugTag});
}

void OdnoklassnikiManager::login(const std::string& scope, const std::string& authType,
                                 const std::string& redirectUri) {
    if (!OKAuthType::isValid(authType)) {
        throw std::invalid_argument(INVALID_AUTH_TYPE + authType);
    }
    call("login", {scope, authType, redirectUri});
}

void OdnoklassnikiManager::logout() {
    call("logout", {});
}

void OdnoklassnikiManager::dispose() {
    if (!context_) {
        return;
    }
    status_ = {};
    context_->dispose();
    context_.reset();
}

}  // namespace qx::social
