#pragma once

#include <cstdint>

namespace qx {

// One balance: a currency id and its amount, changed in place.
struct Currency {
    std::int32_t id = 0;
    double amount = 0;
};

// The currency ids.
struct CurrencyType {
    static constexpr std::int32_t CHIPS = 0;
    static constexpr std::int32_t CHIPS_TOURNEY = 2;
    static constexpr std::int32_t COINS = 3;
    static constexpr std::int32_t VIDEO_TOURNEY = 4;
    static constexpr std::int32_t SMS = 5;
    static constexpr std::int32_t RESPECTS = 6;
    static constexpr std::int32_t VIP = 7;

    static constexpr bool isValid(std::int32_t id) {
        return id == CHIPS || id == CHIPS_TOURNEY || id == COINS || id == SMS || id == RESPECTS || id == VIP;
    }
};

}  // namespace qx
