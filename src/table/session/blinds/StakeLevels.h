#pragma once

#include <array>
#include <limits>
#include <vector>

#include "table/session/blinds/BlindModel.h"
#include "table/session/kinds/TableKinds.h"

namespace qx::table {

// Buy-in bounds as multiples of a small blind.
namespace deposit {
inline constexpr double MIN_RATIO = 80;
inline constexpr double MAX_RATIO = 400;
}  // namespace deposit

// The amounts of one stake level; NaN until the blinds are loaded.
struct StakeLevel {
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double minBet = NaN;
    double minDeposit = NaN;
    double midDeposit = NaN;
    double maxDeposit = NaN;
    bool isSet() const { return minBet == minBet; }
};

// The four listed stake levels and the look-ups by small blind.
class StakeLevels {
public:
    // Fills the levels from the blinds of at least ROOM_MIN_BLIND, in order, the
    // first of them twice, walked in whole triples; levels no triple reaches stay unset.
    // Returns the kept blinds.
    std::vector<BlindModel> fill(const std::vector<BlindModel>& blinds);

    // A listed level; ALL carries no amounts.
    const StakeLevel& level(RoomType type) const;

    // From HIGH down, the first set level whose minBet is at most bet; SMALL otherwise.
    RoomType getTypeByMinBet(double bet) const;
    RoomType getPrevTypeByMinBet(double bet) const;
    RoomType getNextTypeByMinBet(double bet) const;

private:
    std::array<StakeLevel, room_type::length> levels_{};
    StakeLevel none_{};
};

}  // namespace qx::table
