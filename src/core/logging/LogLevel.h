#pragma once

#include <optional>
#include <string_view>

namespace qx::logging {

// Severity of a log record: the lower the value, the more severe.
enum class LogLevel : unsigned {
    Fatal = 2,
    Error = 4,
    Warn = 8,
    Info = 16,
    Debug = 32,
};

constexpr unsigned levelValue(LogLevel level) {
    return static_cast<unsigned>(level);
}

// A record passes a threshold when its level value is not above it.
constexpr bool passes(LogLevel level, LogLevel threshold) {
    return levelValue(level) <= levelValue(threshold);
}

// "FATAL", "ERROR", "WARN", "INFO", "DEBUG"; "" for a value that names no level.
constexpr std::string_view levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Fatal:
            return "FATAL";
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Warn:
            return "WARN";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Debug:
            return "DEBUG";
    }
    return "";
}

// The level of a name as levelName writes it, letter case ignored.
std::optional<LogLevel> levelFromName(std::string_view name);

}  // namespace qx::logging
