#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::table {

// The reply of "getTableBlindes": the small blinds cash tables are played at.
struct BlindsContract {
    std::vector<double> tableBlindes;
    static constexpr auto fields() {
        return std::tuple{server::records::field("tableBlindes", &BlindsContract::tableBlindes)};
    }
};

// One blind, fixed when it is made from its small blind.
class BlindModel {
public:
    explicit BlindModel(std::int32_t smallBlind) : minBet_(smallBlind), maxBet_(2.0 * smallBlind) {}
    double minBet() const { return minBet_; }
    double maxBet() const { return maxBet_; }

private:
    double minBet_;
    double maxBet_;
};

// The blind models of a reply, in its order, each small blind cut to an int;
// none when the reply names no blind that could open a stake level.
std::optional<std::vector<BlindModel>> blindModelsFromContract(const BlindsContract& contract);

}  // namespace qx::table
