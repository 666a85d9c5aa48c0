#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ILoggerFactory.h"
#include "core/logging/LogRecord.h"

namespace qx::runtime {
class IRuntime;
}

namespace qx::logging {

// A level threshold and an ordered list of targets; gives out one logger per
// source. Its loggers must not outlive it.
class LogManager final : public ILoggerFactory {
public:
    // Timestamps are the runtime's milliseconds since start.
    LogManager(const runtime::IRuntime& runtime, LogLevel threshold);
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    LogLevel threshold() const { return threshold_; }
    void setThreshold(LogLevel threshold) { threshold_ = threshold; }
    // Targets receive records in the order they were added; one target may
    // serve several managers.
    void addTarget(std::shared_ptr<ILogTarget> target);

    bool isEnabled(LogLevel level) const { return passes(level, threshold_) && !targets_.empty(); }
    void write(std::string_view source, LogLevel level, std::string_view message,
               std::span<const LogParam> params);

    using ILoggerFactory::getLogger;
    LoggerPtr getLogger(std::string_view source) override;

private:
    const runtime::IRuntime& runtime_;
    LogLevel threshold_;
    std::vector<std::shared_ptr<ILogTarget>> targets_;
    std::map<std::string, LoggerPtr, std::less<>> loggers_;
};

}  // namespace qx::logging
