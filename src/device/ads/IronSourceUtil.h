#pragma once

#include <exception>
#include <string>

#include "core/logging/ILogger.h"

namespace qx::device {

struct IronSourceUtil {
    // The network's error of a payload: an Error of "error_description" with the
    // id "error_code"; none (a null pointer) for the JSON null; the parse error
    // when the text is not JSON.
    static std::exception_ptr getErrorFromString(const std::string& text);
    // One line per event: DEBUG, or ERROR for a payload that does not parse or
    // that names an error.
    static void logEvent(logging::ILogger& logger, const std::string& eventType,
                         const std::string& eventData);
};

}  // namespace qx::device
