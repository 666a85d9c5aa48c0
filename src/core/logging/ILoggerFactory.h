#pragma once

#include <string_view>

#include "core/logging/ClassName.h"
#include "core/logging/ILogger.h"

namespace qx::logging {

// Gives each class its own logger. The injector's per-target provider calls
// getLogger with the class it injects into.
class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;

    // The logger whose lines name `source`; the same instance for the same name.
    virtual LoggerPtr getLogger(std::string_view source) = 0;

    template <class T>
    LoggerPtr getLogger() {
        return getLogger(className<T>());
    }
};

}  // namespace qx::logging
