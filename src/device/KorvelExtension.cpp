/*
 * Wraps the native device extension in typed calls and manages the life of that wrapper. A typed
 * method goes through call() to the context, then reads the variant answer by the kind it expects.
 * The provider creates the wrapper on demand and keeps disposed ones, while Version reaches the
 * extension through the provider and so survives a dispose().
 */
#include "device/KorvelExtension.h"

#include "core/errors/Error.h"

namespace qx::device {

namespace {

std::optional<std::string> asText(const sdk::NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t Version::SDK_INT() {
    // Only -1 means "not asked yet". A 0, which getVersionCode() gives for an answer of another
    // kind, is kept like a real level.
    if (sdkInt_ == -1) {
        sdkInt_ = provider_.getInstance().getVersionCode();
    }
    return sdkInt_;
}

KorvelExtension::KorvelExtension(KorvelExtensionProvider& provider) : provider_(provider) {
    // During getInstance() the provider's pointer is still null until construction ends, so its
    // own call passes this test.
    if (provider.instance_ != nullptr) {
        throw SingletonError("Singleton. Use getInstance()");
    }
    context_ = std::make_unique<KorvelExtensionContext>(provider.factory_);
    context_->setEventCallBack([this](const sdk::NativeStatusEvent& event) { onStatus(event); });
}

KorvelExtension::~KorvelExtension() = default;

sdk::NativeValue KorvelExtension::call(const std::string& name,
                                       const std::vector<sdk::NativeValue>& arguments) {
    // The context is gone only after dispose(), so a late call on an old reference throws instead
    // of using a null pointer.
    if (!context_) {
        throw std::logic_error("KorvelExtension is disposed: " + name);
    }
    return context_->call(name, arguments);
}

void KorvelExtension::callLog(const std::string& message) {
    call("callLog", {message});
}

std::optional<std::string> KorvelExtension::getAndroidID() {
    return asText(call("getAndroidID"));
}

std::optional<std::string> KorvelExtension::getAccountIdentity() {
    return asText(call("getAccountIdentity"));
}

std::optional<std::string> KorvelExtension::getDeviceImei() {
    return asText(call("getDeviceImei"));
}

bool KorvelExtension::isMusicActive() {
    const sdk::NativeValue answer = call("isMusicActive");
    const auto* flag = std::get_if<bool>(&answer);
    return flag != nullptr && *flag;
}

void KorvelExtension::openMarket(const std::string& link) {
    call("openMarket", {link});
}

void KorvelExtension::showToast(const std::string& text, std::int64_t duration) {
    call("showToast", {text, duration});
}

std::optional<std::string> KorvelExtension::getSerialNumber() {
    return asText(call("getSerialNumber"));
}

std::int64_t KorvelExtension::getVersionCode() {
    const sdk::NativeValue answer = call("getVersionCode");
    if (const auto* level = std::get_if<std::int64_t>(&answer)) {
        return *level;
    }
    return 0;
}

void KorvelExtension::dispose() {
    // A repeated call finds no context and no matching instance, so it does nothing.
    if (context_) {
        context_->dispose();
        context_.reset();
    }
    provider_.forget(*this);
}

KorvelExtensionProvider::~KorvelExtensionProvider() = default;

KorvelExtension& KorvelExtensionProvider::getInstance() {
    if (!instance_) {
        instance_ = std::make_unique<KorvelExtension>(*this);
    }
    return *instance_;
}

Version& KorvelExtensionProvider::VERSION() {
    if (!version_) {
        version_ = std::make_unique<Version>(*this);
    }
    return *version_;
}

void KorvelExtensionProvider::forget(KorvelExtension& extension) {
    // The comparison keeps an old wrapper, disposed again, from displacing a newer one. Moving the
    // pointer instead of resetting it matters because dispose() is still running on this very
    // object.
    if (instance_.get() == &extension) {
        disposed_.push_back(std::move(instance_));
    }
}

}  // namespace qx::device
