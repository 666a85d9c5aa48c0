/*
 * Turns raw profile numbers and the stored best hand into what the statistics rows show. The
 * functions keep no state, and numbers that cannot be shown become 0 instead of reaching an
 * integer cast.
 */
#include "profile/model/StatisticsRules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/format/NumberFormatterUtil.h"
#include "table/model/cards/CombinationLocaleTag.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/evaluator/CombinationHelper.h"

namespace qx::profile {

// 1 won of 3 gives 33.3 and so 33; 0 of 0 is not a number and gives 0. The check comes before the
// cast, which is undefined for such values.
int StatisticsRules::winPercent(double gamesWon, double gamesPlayed) {
    const double percent = gamesWon / gamesPlayed * 100;
    if (!std::isfinite(percent)) {
        return 0;
    }
    return static_cast<int>(std::trunc(percent));
}

std::string StatisticsRules::bestComboTag(const std::optional<std::string>& bestCombo) {
    table::CardsFactory factory;
    table::CardModelList cards;
    factory.createCombinationCardsFromString(bestCombo, cards);
    table::CombinationHelper helper;
    helper.calculate(cards);
    return std::string(table::CombinationLocaleTag::getComboTag(helper.type()));
}

// 12.9 gives "12", and 3000000000, past the 32-bit maximum, gives "0".
std::string StatisticsRules::popularityText(double respects) {
    // Cut as a 32-bit integer would be; out of range or not a number counts as 0.
    if (!std::isfinite(respects) || respects < std::numeric_limits<std::int32_t>::min() ||
        respects > std::numeric_limits<std::int32_t>::max()) {
        return "0";
    }
    return std::to_string(static_cast<std::int32_t>(respects));
}

std::string StatisticsRules::playedText(format::NumberFormatterUtil& numbers, double played) {
    return numbers.formatNumberString(played, PLAYED_DIGITS);
}

std::string StatisticsRules::maxWinText(format::NumberFormatterUtil& numbers, double maxWin) {
    return numbers.formatNumberString(maxWin, MAX_WIN_DIGITS);
}

}  // namespace qx::profile
