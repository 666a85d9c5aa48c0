#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/ScopedConnection.h"
#include "platform/sdk/NativeExtension.h"

namespace qx::device {

// The carrier of the calls to the maker's device extension: one platform context for
// the extension id, its "status" notices handed to one callback.
class KorvelExtensionContext {
public:
    static constexpr const char* extensionId = "com.korvel.extension";
    static constexpr const char* version = "1.0.1";

    using EventCallback = std::function<void(const sdk::NativeStatusEvent&)>;

    // Where the platform has no such extension, every call answers null.
    explicit KorvelExtensionContext(sdk::INativeExtensionFactory& factory);
    ~KorvelExtensionContext();
    KorvelExtensionContext(const KorvelExtensionContext&) = delete;
    KorvelExtensionContext& operator=(const KorvelExtensionContext&) = delete;

    void setEventCallBack(EventCallback callback) { callback_ = std::move(callback); }

    // The native function's result, unchanged. Throws std::logic_error after dispose().
    sdk::NativeValue call(const std::string& functionName,
                          const std::vector<sdk::NativeValue>& arguments = {});

    void dispose();

    bool isPresent() const { return context_ != nullptr; }
    bool isDisposed() const { return disposed_; }

private:
    std::unique_ptr<sdk::INativeExtensionContext> context_;
    inject::ScopedConnection status_;
    EventCallback callback_;
    bool disposed_ = false;
};

}  // namespace qx::device
