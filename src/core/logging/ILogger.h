#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/LogLevel.h"
#include "core/logging/LogParam.h"

namespace qx::logging {

// The logger contract every class receives: one logger per class, bound to that
// class's name. Placeholders "{0}", "{1}", ... in the message are filled with the
// parameters; nothing is formatted when the level is off.
//
//     log_->debug("execute, localeCode: {0}", localeCode);
class ILogger {
public:
    virtual ~ILogger() = default;

    // Whether a record of this level would be written anywhere.
    virtual bool isEnabled(LogLevel level) const = 0;
    // Writes one record; never throws.
    virtual void write(LogLevel level, std::string_view message, std::span<const LogParam> params) = 0;

    template <class... Args>
    void log(LogLevel level, std::string_view message, const Args&... args) {
        if (!isEnabled(level)) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            write(level, message, {});
        } else {
            const LogParam params[] = {LogParam(args)...};
            write(level, message, params);
        }
    }

    template <class... Args>
    void debug(std::string_view message, const Args&... args) {
        log(LogLevel::Debug, message, args...);
    }
    template <class... Args>
    void info(std::string_view message, const Args&... args) {
        log(LogLevel::Info, message, args...);
    }
    template <class... Args>
    void warn(std::string_view message, const Args&... args) {
        log(LogLevel::Warn, message, args...);
    }
    template <class... Args>
    void error(std::string_view message, const Args&... args) {
        log(LogLevel::Error, message, args...);
    }
    template <class... Args>
    void fatal(std::string_view message, const Args&... args) {
        log(LogLevel::Fatal, message, args...);
    }
};

using LoggerPtr = std::shared_ptr<ILogger>;

}  // namespace qx::logging
