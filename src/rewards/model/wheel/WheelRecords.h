#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "rewards/model/bonus/BonusRecords.h"
#include "server/records/Record.h"

// The server's records of the wheel of fortune.
namespace qx::rewards {

// The reply of "getWheelOfFortunePrizes": the prizes in sector order.
struct PrizeContractWrapper {
    std::optional<std::vector<BonusContract>> prizes;
    static constexpr auto fields() {
        using R = PrizeContractWrapper;
        return std::tuple{server::records::field("prizes", &R::prizes)};
    }
};

// The reply of "wheelSpin": the prize won and the sector the drum stops on.
struct WheelSpinContract {
    std::optional<BonusContract> bonus;
    std::int32_t sectorId = 0;
    static constexpr auto fields() {
        using R = WheelSpinContract;
        return std::tuple{server::records::field("bonus", &R::bonus),
                          server::records::field("sectorId", &R::sectorId)};
    }
};

}  // namespace qx::rewards
