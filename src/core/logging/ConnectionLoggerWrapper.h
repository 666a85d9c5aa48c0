#pragma once

#include "core/logging/ILogger.h"

namespace qx::logging {

// The one logger of the connection framework: forwards every call unchanged to
// the logger given by init, whose lines name "ConnectionLoggerWrapper".
class ConnectionLoggerWrapper final : public ILogger {
public:
    void init(LoggerPtr logger) { logger_ = std::move(logger); }

    // Whether the connection framework writes its message-by-message lines.
    bool debugMessages() const { return debugMessages_; }
    void setDebugMessages(bool on) { debugMessages_ = on; }

    bool isEnabled(LogLevel level) const override { return logger_ && logger_->isEnabled(level); }
    void write(LogLevel level, std::string_view message, std::span<const LogParam> params) override {
        if (logger_) {
            logger_->write(level, message, params);
        }
    }

private:
    LoggerPtr logger_;
    bool debugMessages_ = false;
};

}  // namespace qx::logging
