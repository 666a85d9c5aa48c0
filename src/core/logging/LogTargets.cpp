/*
 * Delivers finished lines to the console, the log buffer or a crash report callback; the line
 * arrives already formatted, so nothing is rebuilt here.
 */
#include "core/logging/LogTargets.h"

#include <ostream>

#include "core/logging/LocaleLogManager.h"

namespace qx::logging {

TraceLogTarget::TraceLogTarget(std::ostream& console) : console_(console) {}

void TraceLogTarget::log(const LogRecord&, std::string_view line) {
    console_ << line << '\n';
}

void LocaleLogTarget::log(const LogRecord&, std::string_view line) {
    buffer_.addLogLine(line);
}

void ErrorTrackerLogTarget::log(const LogRecord& record, std::string_view line) {
    // An empty callback turns reporting off; WARN and below are dropped.
    if (report_ && (record.level == LogLevel::Error || record.level == LogLevel::Fatal)) {
        report_(line);
    }
}

}  // namespace qx::logging
