/*
 * Filters log calls by level, formats each accepted one once and hands the same line to the
 * targets in turn. The loggers it gives out hold only a source name and a reference to the
 * manager, so a later change of threshold or targets applies to loggers already handed out.
 */
#include "core/logging/LogManager.h"

#include "platform/runtime/IRuntime.h"

namespace qx::logging {

namespace {

// A logger bound to one source and one manager.
class Logger final : public ILogger {
public:
    Logger(LogManager& manager, std::string source) : manager_(manager), source_(std::move(source)) {}

    bool isEnabled(LogLevel level) const override { return manager_.isEnabled(level); }
    void write(LogLevel level, std::string_view message, std::span<const LogParam> params) override {
        manager_.write(source_, level, message, params);
    }

private:
    LogManager& manager_;
    std::string source_;
};

}  // namespace

LogManager::LogManager(const runtime::IRuntime& runtime, LogLevel threshold)
    : runtime_(runtime), threshold_(threshold) {}

void LogManager::addTarget(std::shared_ptr<ILogTarget> target) {
    if (target) {
        targets_.push_back(std::move(target));
    }
}

void LogManager::write(std::string_view source, LogLevel level, std::string_view message,
                       std::span<const LogParam> params) {
    // Checked before formatting, so a rejected record costs no text building; a manager without
    // targets rejects every level.
    if (!isEnabled(level)) {
        return;
    }
    const LogRecord record{source, level, runtime_.millisecondsSinceStart(), message, params};
    try {
        // Formatting is inside the try as well, since building the text can throw too.
        const std::string line = formatLogLine(record);
        for (const auto& target : targets_) {
            target->log(record, line);
        }
    } catch (...) {
        // Logging never fails its caller (a full disk, a closed console).
    }
}

LoggerPtr LogManager::getLogger(std::string_view source) {
    auto found = loggers_.find(source);
    if (found == loggers_.end()) {
        // The first request for a source creates its logger; later ones share that instance.
        found =
            loggers_.emplace(std::string(source), std::make_shared<Logger>(*this, std::string(source))).first;
    }
    return found->second;
}

}  // namespace qx::logging
