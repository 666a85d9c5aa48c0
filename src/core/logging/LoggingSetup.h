#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

#include "core/logging/ConnectionLoggerWrapper.h"
#include "core/logging/LogManager.h"
#include "core/logging/LogTargets.h"

namespace qx::logging {

class LocaleLogManager;

// The three log managers of the run and their shared targets:
//
// | manager     | threshold | console | buffer | crash reporter  |
// | framework   | INFO      | yes     | yes    | ERROR and FATAL |
// | application | DEBUG     | no      | yes    | ERROR and FATAL |
// | connection  | DEBUG     | yes     | yes    | ERROR and FATAL |
//
// The application context builds it once, before any class is configured, and
// gives each injected class application().getLogger(its class name).
class LoggingSetup {
public:
    LoggingSetup(const runtime::IRuntime& runtime, LocaleLogManager& buffer, std::ostream& console,
                 ErrorTrackerLogTarget::Report errorTracker);
    LoggingSetup(const LoggingSetup&) = delete;
    LoggingSetup& operator=(const LoggingSetup&) = delete;

    // The framework's own messages and the application context's logger.
    LogManager& framework() { return framework_; }
    // Loggers injected into classes.
    LogManager& application() { return application_; }
    LogManager& connection() { return connection_; }
    // The connection framework's logger; its message-by-message lines are off.
    ConnectionLoggerWrapper& connectionLogger() { return *connectionLogger_; }
    std::shared_ptr<ConnectionLoggerWrapper> sharedConnectionLogger() { return connectionLogger_; }

    // One logger per class, for the injector's per-target provider.
    LoggerPtr loggerFor(std::string_view className) { return application_.getLogger(className); }

private:
    LogManager framework_;
    LogManager application_;
    LogManager connection_;
    std::shared_ptr<ConnectionLoggerWrapper> connectionLogger_;
};

}  // namespace qx::logging
