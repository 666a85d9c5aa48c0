#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qx::logging {

// The in-memory log buffer every application line reaches: the player can
// export it to a file, and fatal reports quote its newest characters. The
// context owns the one of the run and hands it to the logging set-up.
class LocaleLogManager {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t RESAVE_DELAY = 10000;
    // Beyond this the oldest lines are dropped; the newest text always stays.
    static constexpr std::size_t kDefaultCapacity = 8 * 1024 * 1024;

    // `clock` gives the client clock's present time in milliseconds.
    explicit LocaleLogManager(Clock clock, std::size_t capacity = kDefaultCapacity);

    // Without a clock (here or at construction) a monotonic one serves.
    void setClock(Clock clock);

    // Appends the line and one line feed.
    void addLogLine(std::string_view line);
    // The last `count` characters (code points, not bytes), or the whole buffer
    // when it is shorter.
    std::string getLastLogs(std::size_t count) const;
    const std::string& localeCache() const { return cache_; }
    // Empties the buffer and remembers now as the last save time.
    void clearCache();
    // True once more than RESAVE_DELAY has passed since the last clearCache.
    bool isSaveEnable() const;

private:
    Clock clock_;
    std::size_t capacity_;
    std::string cache_;
    std::int64_t lastSaveTime_ = 0;
    bool saved_ = false;
};

}  // namespace qx::logging
