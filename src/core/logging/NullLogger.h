#pragma once

#include "core/logging/ILogger.h"

namespace qx::logging {

// Discards every call: the logger of library classes that were given none.
// There is only one; it cannot be constructed elsewhere.
class NullLogger final : public ILogger {
public:
    static NullLogger& instance();
    // For holders of a LoggerPtr; never frees the single instance.
    static LoggerPtr shared();

    bool isEnabled(LogLevel) const override { return false; }
    void write(LogLevel, std::string_view, std::span<const LogParam>) override {}

    NullLogger(const NullLogger&) = delete;
    NullLogger& operator=(const NullLogger&) = delete;

private:
    NullLogger() = default;
};

}  // namespace qx::logging
