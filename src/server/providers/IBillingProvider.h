#pragma once

#include <string>

#include "server/provider/IProvider.h"

namespace qx::server {

// Product catalogues, verification of store purchases and obtained currency;
// "billing_provider".
class IBillingProvider : public virtual IProvider {
public:
    virtual IRequestBuilder& getProductsConfig(const std::string& socialNetType) = 0;
    virtual IRequestBuilder& getSaleProductsConfig(const std::string& socialNetType) = 0;
    virtual IRequestBuilder& getOldSaleProductsConfig(const std::string& socialNetType) = 0;
    virtual IRequestBuilder& getCurrentActions() = 0;
    virtual IRequestBuilder& verifyGooglePayment(const std::string& packageName, const std::string& productId,
                                                 const std::string& token, const std::string& orderId) = 0;
    virtual IRequestBuilder& verifyIosPayment(const std::string& receipt) = 0;
    virtual IRequestBuilder& verifyAmazonPayment(const std::string& receiptId, const std::string& userId) = 0;
    virtual IRequestBuilder& verifySamsungPayment(const std::string& purchaseId) = 0;
    virtual IRequestBuilder& verifyPayment(const std::string& signedRequest) = 0;

    // Push 1: currency obtained.
    virtual IListenerBuilder& currencyObtainListener() = 0;
};

}  // namespace qx::server
