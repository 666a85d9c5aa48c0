/*
 * Holds the two bet ladders and picks positions on them. Bets are handled as indexes, so an index
 * has a meaning only together with its currency. The ladders are function statics, which keeps the
 * returned references valid between calls.
 */
#include "miniGames/model/BetUtil.h"

#include <algorithm>
#include <cmath>

namespace qx::miniGames {

const std::vector<std::uint32_t>& BetUtil::chipBets() {
    static const std::vector<std::uint32_t> bets{1000, 5000, 10000, 20000, 50000, 100000, 500000, 1000000};
    return bets;
}

const std::vector<std::uint32_t>& BetUtil::coinBets() {
    static const std::vector<std::uint32_t> bets{1, 2, 5, 10, 50, 100};
    return bets;
}

const std::vector<std::uint32_t>& BetUtil::getBetsByCurrencyId(std::int32_t currencyId) {
    return currencyId == 0 ? chipBets() : coinBets();
}

std::size_t BetUtil::getBetsCountByCurrencyId(std::int32_t currencyId) {
    return getBetsByCurrencyId(currencyId).size();
}

// Upper limits are exclusive: a blind of 999 gives index 2, while 1000 gives 3, a bet of 20000.
// The highest result, 5, is within the eight chip bets.
std::uint32_t BetUtil::getStartBetIdByMinBlind(std::uint32_t minBlind) {
    if (minBlind == 0) {
        return 0;
    }
    if (minBlind < 200) {
        return 1;
    }
    if (minBlind < 1000) {
        return 2;
    }
    if (minBlind < 2500) {
        return 3;
    }
    if (minBlind < 50000) {
        return 4;
    }
    return 5;
}

std::uint32_t BetUtil::decreaseToBalance(std::int32_t currencyId, std::uint32_t index, double balance) {
    const auto& bets = getBetsByCurrencyId(currencyId);
    index = std::min<std::uint32_t>(index, static_cast<std::uint32_t>(bets.size() - 1));
    if (!(bets[index] > balance) && !std::isnan(balance)) {
        return index;
    }
    // The early break relies on the ladder rising. With 30000 chips and index 5, bets 5000 to
    // 20000 are covered and 50000 stops the loop, giving 3. A NaN balance, or one below the lowest
    // bet, gives 0.
    std::uint32_t covered = 0;
    for (std::uint32_t i = 1; i < bets.size(); ++i) {
        if (std::isnan(balance) || bets[i] > balance) {
            break;
        }
        covered = i;
    }
    return covered;
}

}  // namespace qx::miniGames
