#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/KorvelExtensionContext.h"
#include "platform/events/EventDispatcher.h"

namespace qx::device {

class KorvelExtensionProvider;

// The Android API level of the device, asked of the extension once and kept (an
// answer of -1 is asked again on the next read).
class Version {
public:
    explicit Version(KorvelExtensionProvider& provider) : provider_(provider) {}

    std::int64_t SDK_INT();

private:
    KorvelExtensionProvider& provider_;
    std::int64_t sdkInt_ = -1;
};

// The application's side of the maker's device extension: one typed operation per
// native call. An answer of another kind than expected reads as null (texts), false
// or 0. It is an event source by its type but sends nothing: the native side's status
// notices are taken and dropped.
class KorvelExtension : public events::EventDispatcher {
public:
    // Made by the provider's getInstance(); SingletonError "Singleton. Use
    // getInstance()" while the provider already has its instance.
    explicit KorvelExtension(KorvelExtensionProvider& provider);
    ~KorvelExtension() override;

    void callLog(const std::string& message);
    std::optional<std::string> getAndroidID();
    // An e-mail address, or none.
    std::optional<std::string> getAccountIdentity();
    std::optional<std::string> getDeviceImei();
    bool isMusicActive();
    void openMarket(const std::string& link);
    void showToast(const std::string& text, std::int64_t duration);
    std::optional<std::string> getSerialNumber();

    // Disposes the context and makes the provider forget this instance: the next
    // getInstance() makes a new wrapper. This object stays valid (and inert) while the
    // provider lives.
    void dispose();

    const KorvelExtensionContext* context() const { return context_.get(); }

private:
    friend class Version;
    std::int64_t getVersionCode();

    sdk::NativeValue call(const std::string& name, const std::vector<sdk::NativeValue>& arguments = {});
    void onStatus(const sdk::NativeStatusEvent&) {}

    KorvelExtensionProvider& provider_;
    std::unique_ptr<KorvelExtensionContext> context_;
};

// Holds the one wrapper of the run (made on first use) and the one Version holder.
class KorvelExtensionProvider {
public:
    explicit KorvelExtensionProvider(sdk::INativeExtensionFactory& factory) : factory_(factory) {}
    ~KorvelExtensionProvider();
    KorvelExtensionProvider(const KorvelExtensionProvider&) = delete;
    KorvelExtensionProvider& operator=(const KorvelExtensionProvider&) = delete;

    KorvelExtension& getInstance();
    // KorvelExtension.VERSION: made on first use.
    Version& VERSION();

    bool hasInstance() const { return instance_ != nullptr; }

private:
    friend class KorvelExtension;
    void forget(KorvelExtension& extension);

    sdk::INativeExtensionFactory& factory_;
    std::unique_ptr<KorvelExtension> instance_;
    // Disposed wrappers: callers may still hold a reference.
    std::vector<std::unique_ptr<KorvelExtension>> disposed_;
    std::unique_ptr<Version> version_;
};

}  // namespace qx::device
