#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ILogger.h"
#include "core/logging/LogMessageParser.h"

namespace qx::logging {

// Keeps every call, filled and masked, for tests and tools.
class CapturingLogger final : public ILogger {
public:
    struct Entry {
        LogLevel level;
        std::string message;  // as given, placeholders unfilled
        std::string text;     // placeholders filled, secrets masked
    };

    explicit CapturingLogger(LogLevel threshold = LogLevel::Debug) : threshold_(threshold) {}

    bool isEnabled(LogLevel level) const override { return passes(level, threshold_); }
    void write(LogLevel level, std::string_view message, std::span<const LogParam> params) override {
        entries_.push_back({level, std::string(message), LogMessageParser().parseMessage(message, params)});
    }

    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    // Whether a line of that level holds the text.
    bool contains(LogLevel level, std::string_view text) const {
        for (const Entry& entry : entries_) {
            if (entry.level == level && entry.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    LogLevel threshold_;
    std::vector<Entry> entries_;
};

}  // namespace qx::logging
