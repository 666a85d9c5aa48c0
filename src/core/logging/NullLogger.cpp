/*
 * Provides the one logger that discards everything, by reference or as a LoggerPtr.
 */
#include "core/logging/NullLogger.h"

namespace qx::logging {

NullLogger& NullLogger::instance() {
    static NullLogger logger;
    return logger;
}

LoggerPtr NullLogger::shared() {
    // Aliasing an empty pointer gives a non-null LoggerPtr that owns nothing.
    return LoggerPtr(LoggerPtr{}, &instance());
}

}  // namespace qx::logging
