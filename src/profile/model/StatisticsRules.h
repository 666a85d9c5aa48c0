#pragma once

#include <optional>
#include <string>

namespace qx::format {
class NumberFormatterUtil;
}

namespace qx::profile {

// How the statistics rows turn a player's profile into their values.
struct StatisticsRules {
    static constexpr int PLAYED_DIGITS = 15;
    static constexpr int MAX_WIN_DIGITS = 5;

    // Won over played, in whole percent cut towards zero; 0 without a finite result.
    static int winPercent(double gamesWon, double gamesPlayed);
    // The locale key of the best hand's category; a blank or unknown hand is a high card.
    static std::string bestComboTag(const std::optional<std::string>& bestCombo);
    // Respects received as a whole 32-bit number in plain digits.
    static std::string popularityText(double respects);
    static std::string playedText(format::NumberFormatterUtil& numbers, double played);
    static std::string maxWinText(format::NumberFormatterUtil& numbers, double maxWin);
};

}  // namespace qx::profile
