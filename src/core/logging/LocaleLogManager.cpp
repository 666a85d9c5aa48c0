#include "core/logging/LocaleLogManager.h"

#include <chrono>

namespace qx::logging {

namespace {

std::int64_t steadyMilliseconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

LocaleLogManager::LocaleLogManager(Clock clock, std::size_t capacity)
    : clock_(clock ? std::move(clock) : Clock(&steadyMilliseconds)),
      capacity_(capacity < 1024 ? 1024 : capacity) {}

void LocaleLogManager::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(&steadyMilliseconds);
}

void LocaleLogManager::addLogLine(std::string_view line) {
    cache_.append(line);
    cache_.push_back('\n');
    if (cache_.size() > capacity_) {
        // Drop whole lines down to three quarters, so trimming is rare.
        const std::size_t excess = cache_.size() - capacity_ / 4 * 3;
        std::size_t cut = cache_.find('\n', excess);
        cut = cut == std::string::npos ? excess : cut + 1;
        cache_.erase(0, cut);
    }
}

std::string LocaleLogManager::getLastLogs(std::size_t count) const {
    // Back from the end over `count` characters: each starts at a byte that does
    // not continue a UTF-8 sequence.
    std::size_t start = cache_.size();
    for (std::size_t found = 0; found < count && start > 0;) {
        --start;
        if ((static_cast<unsigned char>(cache_[start]) & 0xC0) != 0x80) {
            ++found;
        }
    }
    return cache_.substr(start);
}

void LocaleLogManager::clearCache() {
    lastSaveTime_ = clock_();
    saved_ = true;
    cache_.clear();
}

bool LocaleLogManager::isSaveEnable() const {
    return !saved_ || clock_() > lastSaveTime_ + RESAVE_DELAY;
}

}  // namespace qx::logging
