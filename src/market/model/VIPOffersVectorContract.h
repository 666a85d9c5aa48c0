/*
 * Describes the VIP offers reply as nested records: one block of privileges and a list of offers.
 * Each struct's fields() pairs its members with the keys of the reply, and the outer record
 * reaches the inner ones through their own fields().
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::market {

// One VIP offer for sale, with a price and a second price.
struct VIPOfferContract {
    std::uint32_t offerId = 0;
    std::uint32_t days = 0;
    std::uint32_t currencyId = 0;
    // Starts as NaN, unlike the ids, which start at 0; an unset price is thereby told from a price
    // of zero. Check both prices with std::isnan before calculating.
    double price = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t anotherCurrencyId = 0;
    double anotherPrice = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = VIPOfferContract;
        namespace r = server::records;
        // Only offerId and days lack the mark for keys that may be absent; the currencies and
        // prices carry it, so a reader must cope with either price being unset.
        return std::tuple{r::field("offerId", &R::offerId),
                          r::field("days", &R::days),
                          r::field("currencyId", &R::currencyId).mayBeAbsent(),
                          r::field("price", &R::price).mayBeAbsent(),
                          r::field("anotherCurrencyId", &R::anotherCurrencyId).mayBeAbsent(),
                          r::field("anotherPrice", &R::anotherPrice).mayBeAbsent()};
    }
};

// What VIP status gives.
struct VIPPrivileges {
    std::uint32_t dailyBonusCurrencyId = 0;
    std::uint32_t dailyBonusAmount = 0;
    std::uint32_t rotateCount = 0;
    std::uint32_t availableProfileCountInVIPStatus = 0;
    static constexpr auto fields() {
        using R = VIPPrivileges;
        namespace r = server::records;
        return std::tuple{
            r::field("dailyBonusCurrencyId", &R::dailyBonusCurrencyId).mayBeAbsent(),
            r::field("dailyBonusAmount", &R::dailyBonusAmount).mayBeAbsent(),
            r::field("rotateCount", &R::rotateCount).mayBeAbsent(),
            r::field("availableProfileCountInVIPStatus", &R::availableProfileCountInVIPStatus).mayBeAbsent()};
    }
};

// The reply of "getVIPOffersList".
struct VIPOffersVectorContract {
    // Both parts are optional, so test each one before use; a set but empty offers list is a
    // separate case.
    std::optional<VIPPrivileges> privileges;
    std::optional<std::vector<VIPOfferContract>> offers;
    static constexpr auto fields() {
        using R = VIPOffersVectorContract;
        namespace r = server::records;
        return std::tuple{r::field("privileges", &R::privileges), r::field("offers", &R::offers)};
    }
};

}  // namespace qx::market
