/*
 * Carries calls to one native extension context and its status events back, until dispose() ends
 * both for good.
 */
#include "device/KorvelExtensionContext.h"

#include <stdexcept>

namespace qx::device {

KorvelExtensionContext::KorvelExtensionContext(sdk::INativeExtensionFactory& factory)
    : context_(factory.createContext(extensionId, "")) {
    if (context_) {
        status_ = context_->status().connect([this](const sdk::NativeStatusEvent& event) {
            // The subscription starts in the constructor, before setEventCallBack() can have run,
            // so an event may find no callback.
            if (callback_) {
                callback_(event);
            }
        });
    }
}

KorvelExtensionContext::~KorvelExtensionContext() {
    dispose();
}

sdk::NativeValue KorvelExtensionContext::call(const std::string& functionName,
                                              const std::vector<sdk::NativeValue>& arguments) {
    if (disposed_) {
        throw std::logic_error("KorvelExtensionContext is disposed: " + functionName);
    }
    return context_ ? context_->call(functionName, arguments) : sdk::NativeValue();
}

void KorvelExtensionContext::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown, so a nested dispose() returns at once and a call() made meanwhile
    // throws.
    disposed_ = true;
    status_.disconnect();
    if (context_) {
        context_->dispose();
        context_.reset();
    }
    callback_ = nullptr;
}

}  // namespace qx::device
