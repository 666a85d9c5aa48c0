#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::miniGames {

// The bet ladders of chips and coins, and the rules over them as pure functions.
class BetUtil {
public:
    static const std::vector<std::uint32_t>& chipBets();
    static const std::vector<std::uint32_t>& coinBets();
    // Chips for currency 0, coins for any other.
    static const std::vector<std::uint32_t>& getBetsByCurrencyId(std::int32_t currencyId);
    static std::size_t getBetsCountByCurrencyId(std::int32_t currencyId);
    // The chips index a table's minimum blind starts at.
    static std::uint32_t getStartBetIdByMinBlind(std::uint32_t minBlind);
    // The index when the bet at index exceeds the balance: the highest index whose bet the
    // balance covers, or 0; an index whose bet is covered stays.
    static std::uint32_t decreaseToBalance(std::int32_t currencyId, std::uint32_t index, double balance);
};

}  // namespace qx::miniGames
