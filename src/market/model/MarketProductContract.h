/*
 * Describes the catalogue replies as records and holds two small rules about them. fields() ties
 * each member to its key in the reply and marks the keys that may be missing, so a new member
 * needs an entry there to be read. The filter then judges a record by its offer id alone, and the
 * currency ids name what a product sells or gives.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

namespace qx::market {

// One goods record of the two catalogue replies. `product` is never sent: the
// catalogue loading fills it from `currency` with `amount` or `totalAmount`.
struct MarketProductContract {
    std::int32_t id = 0;
    std::string offerId;
    std::int32_t actionType = 0;
    std::optional<CurrencyContract> product;
    std::optional<std::vector<CurrencyContract>> bonusList;
    // NaN stands for "no value" here and in price and amount. It compares unequal to everything,
    // itself included, so test it with std::isnan and not with ==.
    double endDateMilliseconds = std::numeric_limits<double>::quiet_NaN();
    double price = std::numeric_limits<double>::quiet_NaN();
    std::string productUrl;
    std::string title;
    std::int32_t currency = 0;
    double amount = std::numeric_limits<double>::quiet_NaN();
    std::int32_t bonusAmount = 0;
    std::int32_t bonusCurrency = 0;
    std::int32_t bonusDaysVip = 0;
    std::int32_t bonusPercent = 0;
    std::int32_t totalAmount = 0;

    static constexpr auto fields() {
        using R = MarketProductContract;
        namespace r = server::records;
        return std::tuple{r::field("id", &R::id),
                          r::field("offerId", &R::offerId),
                          r::field("actionType", &R::actionType).mayBeAbsent(),
                          r::field("product", &R::product),
                          r::field("bonusList", &R::bonusList),
                          r::field("endDateMilliseconds", &R::endDateMilliseconds).mayBeAbsent(),
                          r::field("price", &R::price),
                          r::field("productUrl", &R::productUrl).mayBeAbsent(),
                          r::field("title", &R::title).mayBeAbsent(),
                          r::field("currency", &R::currency),
                          r::field("amount", &R::amount).mayBeAbsent(),
                          r::field("bonusAmount", &R::bonusAmount).mayBeAbsent(),
                          r::field("bonusCurrency", &R::bonusCurrency).mayBeAbsent(),
                          r::field("bonusDaysVip", &R::bonusDaysVip).mayBeAbsent(),
                          r::field("bonusPercent", &R::bonusPercent).mayBeAbsent(),
                          r::field("totalAmount", &R::totalAmount).mayBeAbsent()};
    }

    // The records the catalogue keeps: no underscore in the offer id, or "_v" in it.
    static bool filterActualProducts(const MarketProductContract& record) {
        // Both tests look anywhere in the id: "chips100" is kept for having no underscore,
        // "chips_100" is dropped, and "chips_100_v2" is kept because it contains "_v".
        return record.offerId.find('_') == std::string::npos ||
               record.offerId.find("_v") != std::string::npos;
    }
};

// The reply of "getAllGoods" and "getSaleGoodsNew".
struct MarketProductsContract {
    // Unset and empty are two different states, so check the optional before walking the list.
    std::optional<std::vector<MarketProductContract>> goods;
    static constexpr auto fields() {
        using R = MarketProductsContract;
        return std::tuple{server::records::field("goods", &R::goods)};
    }
};

// The currency ids a product sells or gives; VIP 10 counts VIP days.
struct ProductCurrencyType {
    static constexpr int CHIPS = 0;
    static constexpr int COINS = 3;
    static constexpr int RESPECTS = 6;
    static constexpr int VIP = 10;
    // An id added above must be added to this test too, or it is refused: 3 passes, 4 doesn't.
    static constexpr bool isValid(int id) {
        return id == CHIPS || id == COINS || id == RESPECTS || id == VIP;
    }
};

}  // namespace qx::market
