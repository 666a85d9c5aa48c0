/*
 * Describes the answers to sending one gift and to sending several. The first returns the new
 * gift's id and dates, the second only a status word.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::rewards {

// The reply of "sendPresent".
struct GiftSendContract {
    std::uint32_t reputationGain = 0;
    // This and the two dates use the same keys as UserGiftItemContract.
    std::int32_t id = 0;
    std::string creationDate;
    std::string displayTill;
    static constexpr auto fields() {
        using R = GiftSendContract;
        return std::tuple{server::records::field("reputationGain", &R::reputationGain).mayBeAbsent(),
                          server::records::field("id", &R::id),
                          server::records::field("creationDate", &R::creationDate).mayBeAbsent(),
                          server::records::field("displayTill", &R::displayTill).mayBeAbsent()};
    }
};

// The reply of "sendSeveralPresent": "ok", "noreceivers" or "nomoney".
struct GiftsSendPlayersAtTableContract {
    // Also filled on success, so compare it with "ok" instead of testing for an empty text.
    std::string error;
    static constexpr auto fields() {
        using R = GiftsSendPlayersAtTableContract;
        return std::tuple{server::records::field("error", &R::error)};
    }
};

}  // namespace qx::rewards
