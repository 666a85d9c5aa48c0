#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/LogLevel.h"
#include "core/logging/LogParam.h"

namespace qx::logging {

// One log call as the targets receive it; valid only during the call.
struct LogRecord {
    std::string_view source;
    LogLevel level = LogLevel::Info;
    std::int64_t timestamp = 0;  // milliseconds since the application started
    std::string_view message;
    std::span<const LogParam> params;
};

// "15234 DEBUG [LoadLocaleLanguageCommand] execute, localeCode: en", secrets masked.
std::string formatLogLine(const LogRecord& record);

// Anything that takes log lines: the console, the log buffer, the crash reporter.
class ILogTarget {
public:
    virtual ~ILogTarget() = default;
    // `line` is the record in the line format, secrets masked.
    virtual void log(const LogRecord& record, std::string_view line) = 0;
};

}  // namespace qx::logging
