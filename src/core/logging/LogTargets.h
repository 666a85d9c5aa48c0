#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "core/logging/LogRecord.h"

namespace qx::logging {

class LocaleLogManager;

// Writes every line to the console.
class TraceLogTarget final : public ILogTarget {
public:
    explicit TraceLogTarget(std::ostream& console);
    void log(const LogRecord& record, std::string_view line) override;

private:
    std::ostream& console_;
};

// Appends every line to the log buffer.
class LocaleLogTarget final : public ILogTarget {
public:
    explicit LocaleLogTarget(LocaleLogManager& buffer) : buffer_(buffer) {}
    void log(const LogRecord& record, std::string_view line) override;

private:
    LocaleLogManager& buffer_;
};

// Passes ERROR and FATAL lines to the crash reporter as non-fatal reports.
class ErrorTrackerLogTarget final : public ILogTarget {
public:
    using Report = std::function<void(std::string_view line)>;
    explicit ErrorTrackerLogTarget(Report report) : report_(std::move(report)) {}
    void log(const LogRecord& record, std::string_view line) override;

private:
    Report report_;
};

}  // namespace qx::logging
