#pragma once

#include <string_view>

namespace qx::rewards {

// The names of the bonuses; only the daily one has a model.
struct BonusType {
    static constexpr const char* DAILY_BONUS = "DAILY";
    static constexpr const char* PAUPER_BONUS = "PAUPER";
    static constexpr const char* LOYALTY_BONUS = "LOYALTY";
    static bool isValid(std::string_view name) {
        return name == DAILY_BONUS || name == PAUPER_BONUS || name == LOYALTY_BONUS;
    }
};

// The kinds of prize (the type of a BonusContract).
struct BonusConstant {
    static constexpr const char* MONEY_TYPE = "MONEY";
    static constexpr const char* WHEEL_SPIN_TYPE = "WHEEL_SPIN";
    static constexpr const char* VIP_TYPE = "VIP";
};

}  // namespace qx::rewards
