/*
 * Gives the purchase side of the server as builders: catalogue requests chosen by a social network
 * type, verification requests that each take a different store's proof of purchase, and a listener
 * for obtained currency. Verification yields a request builder, while the currency notice is a
 * separate push, so a caller that needs both has to set up both.
 */
#pragma once

#include <string>

#include "server/provider/IProvider.h"

namespace qx::server {

// Product catalogues, verification of store purchases and obtained currency;
// "billing_provider".
class IBillingProvider : public virtual IProvider {
public:
    virtual RequestBuilder getProductsConfig(const std::string& socialNetType) = 0;
    virtual RequestBuilder getSaleProductsConfig(const std::string& socialNetType) = 0;
    virtual RequestBuilder getOldSaleProductsConfig(const std::string& socialNetType) = 0;
    virtual RequestBuilder getCurrentActions() = 0;
    // The four arguments are all strings, so the compiler accepts them in any order; keep package,
    // product, token, order.
    virtual RequestBuilder verifyGooglePayment(const std::string& packageName, const std::string& productId,
                                               const std::string& token, const std::string& orderId) = 0;
    virtual RequestBuilder verifyIosPayment(const std::string& receipt) = 0;
    virtual RequestBuilder verifyAmazonPayment(const std::string& receiptId, const std::string& userId) = 0;
    virtual RequestBuilder verifySamsungPayment(const std::string& purchaseId) = 0;
    virtual RequestBuilder verifyPayment(const std::string& signedRequest) = 0;

    // Push 1: currency obtained.
    virtual ListenerBuilder currencyObtainListener() = 0;
};

}  // namespace qx::server
