/*
 * Wires three log managers to one shared set of targets, so lines from all of them meet in the
 * same buffer and crash reporter. The buffer and the console are held by reference and must
 * outlive this object.
 */
#include "core/logging/LoggingSetup.h"

namespace qx::logging {

LoggingSetup::LoggingSetup(const runtime::IRuntime& runtime, LocaleLogManager& buffer, std::ostream& console,
                           ErrorTrackerLogTarget::Report errorTracker)
    : framework_(runtime, LogLevel::Info),
      application_(runtime, LogLevel::Debug),
      connection_(runtime, LogLevel::Debug),
      connectionLogger_(std::make_shared<ConnectionLoggerWrapper>()) {
    auto trace = std::make_shared<TraceLogTarget>(console);
    auto locale = std::make_shared<LocaleLogTarget>(buffer);
    auto errors = std::make_shared<ErrorTrackerLogTarget>(std::move(errorTracker));

    framework_.addTarget(trace);
    framework_.addTarget(locale);
    framework_.addTarget(errors);

    // No console target here: application lines reach only the buffer and, when severe enough, the
    // crash reporter.
    application_.addTarget(locale);
    application_.addTarget(errors);

    connection_.addTarget(trace);
    connection_.addTarget(locale);
    connection_.addTarget(errors);

    connectionLogger_->setDebugMessages(false);
    // Done after connection_ has its targets, so the wrapper starts with a working logger.
    connectionLogger_->init(connection_.getLogger<ConnectionLoggerWrapper>());
}

}  // namespace qx::logging
