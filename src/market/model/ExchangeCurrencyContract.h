/*
 * Carries the two sides of a currency exchange as plain data; the reply's fields() binds each
 * member to its record key.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::market {

// The reply of "exchangeCurrency"; no one reads it.
struct ExchangeCurrencyContract {
    // NaN until a value is set, so an unset amount can't be taken for zero coins spent.
    double coinsSpent = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::map<std::string, double>> currencies;
    static constexpr auto fields() {
        using R = ExchangeCurrencyContract;
        namespace r = server::records;
        return std::tuple{r::field("coinsSpent", &R::coinsSpent).mayBeAbsent(),
                          r::field("currencies", &R::currencies)};
    }
};

// {coinsAmount, currencyId} of "exchange_currency".
struct ExchangeCurrencyData {
    double coinsAmount = 0;
    std::int32_t currencyId = 0;
};

}  // namespace qx::market
