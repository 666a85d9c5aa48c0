#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/logging/LogParam.h"

namespace qx::logging {

// Fills the placeholders of a log message and masks the secrets in every
// parameter's text.
class LogMessageParser {
public:
    // For i = 0, 1, ... every "{i}" (no blanks inside) becomes parameter i's
    // text, each step working on the result of the one before; a placeholder
    // without a parameter stays as written. Secrets come out masked.
    std::string parseMessage(std::string_view message, std::span<const LogParam> params) const;

    // A parameter's text, secrets masked: an error gives its class and message,
    // JSON and records their JSON text, texts and numbers their text form.
    static std::string paramText(const LogParam& param);
};

// The error's class and message: "qx::async::TimeoutError: timed out after 5 ms".
std::string describeException(const std::exception& error);
std::string describeException(const std::exception_ptr& error);

}  // namespace qx::logging
