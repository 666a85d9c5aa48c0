#pragma once

#include <optional>
#include <tuple>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

namespace qx::market {

// Push 18: the player's new VIP state.
struct UserVIPContractWrapper {
    std::optional<UserVIPContract> vipModel;
    static constexpr auto fields() {
        using R = UserVIPContractWrapper;
        return std::tuple{server::records::field("vipModel", &R::vipModel)};
    }
};

// Push 23: the daily VIP bonus; its body is not read.
struct NotificationBonusContract {
    std::optional<UserVIPContract> vipModel;
    static constexpr auto fields() {
        using R = NotificationBonusContract;
        return std::tuple{server::records::field("vipModel", &R::vipModel)};
    }
};

}  // namespace qx::market
