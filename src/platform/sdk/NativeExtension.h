#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qx::sdk {

// A value passed to or returned by a native call.
using NativeValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

// A "status" notice raised by the native side.
struct NativeStatusEvent {
    std::string code;
    std::string level;
};

// The runtime's native-extension mechanism: a context per extension id carrying
// named, synchronous calls and status notices.
class INativeExtensionContext {
public:
    virtual ~INativeExtensionContext() = default;

    // Calls the named native function; throws std::invalid_argument for a name the
    // native side does not know, std::logic_error after dispose().
    virtual NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) = 0;
    virtual void dispose() = 0;

    sigc::signal<void(const NativeStatusEvent&)>& status() { return status_; }

protected:
    sigc::signal<void(const NativeStatusEvent&)> status_;
};

class INativeExtensionFactory {
public:
    virtual ~INativeExtensionFactory() = default;
    // A context for the extension, or nothing where the extension is not present.
    virtual std::unique_ptr<INativeExtensionContext> createContext(const std::string& extensionId,
                                                                   const std::string& contextType) = 0;
};

}  // namespace qx::sdk
