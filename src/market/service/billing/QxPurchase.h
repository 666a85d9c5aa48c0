#pragma once

#include <any>
#include <string>

namespace qx::market {

// One purchase of the device store. The verification reads productId,
// purchaseToken and orderId; the consume productId. Its text form names the
// product only: the token and the order id are secrets of the purchase.
struct QxPurchase {
    std::string productId;
    std::string purchaseToken;
    std::string orderId;
    std::string receipt;
    std::string userId;
    // The store kit's own purchase object, on the phones only.
    std::any storePurchase;

    std::string toString() const { return "QxPurchase{productId=" + productId + "}"; }
};

}  // namespace qx::market
