/*
 * Turns a level name back into its level by comparing it, letter case ignored, with what levelName
 * gives for each of the five levels.
 */
#include "core/logging/LogLevel.h"

#include <array>
#include <cctype>

namespace qx::logging {

std::optional<LogLevel> levelFromName(std::string_view name) {
    static constexpr std::array kLevels = {LogLevel::Fatal, LogLevel::Error, LogLevel::Warn, LogLevel::Info,
                                           LogLevel::Debug};
    for (LogLevel level : kLevels) {
        const std::string_view known = levelName(level);
        if (known.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            // Only the input is upper-cased, because levelName's texts are already capitals; the
            // cast keeps toupper defined for negative chars.
            same = std::toupper(static_cast<unsigned char>(name[i])) == known[i];
        }
        if (same) {
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace qx::logging
