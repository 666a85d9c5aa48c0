/*
 * Describes the bonus configuration with its period and prizes, and the answer to a collection.
 * Both replies carry the last collection time as text, which BonusModel parses.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

// The server's records of bonuses (the wheel's: WheelRecords.h).
namespace qx::rewards {

// One prize: money, a wheel spin or VIP days, by type.
struct BonusContract {
    // Matched against the BonusConstant texts; it decides which of the other members is read. A
    // record with type "VIP" and days 3 becomes VIPBonus(3), whatever its wheelType holds.
    std::string type;
    // Optional, since a wheel spin or VIP prize has no use for it.
    std::optional<CurrencyContract> money;
    std::string wheelType;
    std::int32_t days = 0;
    static constexpr auto fields() {
        using R = BonusContract;
        return std::tuple{server::records::field("type", &R::type),
                          server::records::field("money", &R::money),
                          server::records::field("wheelType", &R::wheelType).mayBeAbsent(),
                          server::records::field("days", &R::days).mayBeAbsent()};
    }
};

struct BonusConfigContract {
    // In minutes; BonusModel converts it, so 60 becomes 3,600,000 milliseconds.
    double timePeriod = std::numeric_limits<double>::quiet_NaN();
    // Position is the day for the daily bonus: index 0 is day 1, so the order must be kept.
    std::optional<std::vector<BonusContract>> bonusList;
    static constexpr auto fields() {
        using R = BonusConfigContract;
        return std::tuple{server::records::field("timePeriod", &R::timePeriod),
                          server::records::field("bonusList", &R::bonusList)};
    }
};

// The reply of "getBonusConfig".
struct BonusConfigContractWrapper {
    std::optional<BonusConfigContract> bonusConfig;
    // ISO 8601 text. If it is missing or unreadable, the bonus does not count as available.
    std::optional<std::string> lastTimeCollected;
    static constexpr auto fields() {
        using R = BonusConfigContractWrapper;
        return std::tuple{server::records::field("bonusConfig", &R::bonusConfig),
                          server::records::field("lastTimeCollected", &R::lastTimeCollected)};
    }
};

// The reply of "collectBonus"; the prize is paid by the server's currency push.
struct CollectBonusResponseContract {
    // Here a missing or unreadable date makes the daily model take the current server time
    // instead.
    std::optional<std::string> lastTimeCollected;
    std::optional<BonusContract> bonus;
    static constexpr auto fields() {
        using R = CollectBonusResponseContract;
        return std::tuple{server::records::field("lastTimeCollected", &R::lastTimeCollected),
                          server::records::field("bonus", &R::bonus)};
    }
};

}  // namespace qx::rewards
