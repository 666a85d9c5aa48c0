/*
 * Builds the requests for price lists and for checking store payments, and one listener for
 * obtained currency. Each request method puts its arguments unchanged into a JSON body under fixed
 * keys and returns the builder from Provider. Nothing is validated or kept here, so calls do not
 * depend on each other.
 */
#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IBillingProvider.h"

namespace qx::server {

class BillingProvider final : public Provider, public IBillingProvider {
public:
    static constexpr const char* NAME = "BillingProvider";
    static constexpr const char* DESTINATION = "billing_provider";

    explicit BillingProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    // Needs an injector that can already supply the runtime, as the pointer is dereferenced before
    // Provider is built.
    explicit BillingProvider(inject::Injector& injector)
        : BillingProvider(*injector.getInstance<runtime::IRuntime>()) {}

    RequestBuilder getProductsConfig(const std::string& socialNetType) override {
        // The double braces make a list of one key and value pair, which becomes a JSON object:
        // "ok" gives {"socialNetType": "ok"}.
        return request("getAllGoods", {{"socialNetType", socialNetType}});
    }
    // The sale list comes from "getSaleGoodsNew"; the method below asks for "getSaleGoods", so the
    // two names must not be swapped.
    RequestBuilder getSaleProductsConfig(const std::string& socialNetType) override {
        return request("getSaleGoodsNew", {{"socialNetType", socialNetType}});
    }
    RequestBuilder getOldSaleProductsConfig(const std::string& socialNetType) override {
        return request("getSaleGoods", {{"socialNetType", socialNetType}});
    }
    RequestBuilder getCurrentActions() override { return request("getCurrentAction"); }
    RequestBuilder verifyGooglePayment(const std::string& packageName, const std::string& productId,
                                       const std::string& token, const std::string& orderId) override {
        return request(
            "verifyGooglePayment",
            {{"packageName", packageName}, {"productId", productId}, {"token", token}, {"orderId", orderId}});
    }
    RequestBuilder verifyIosPayment(const std::string& receipt) override {
        return request("verifyIosPayment", {{"receipt", receipt}});
    }
    RequestBuilder verifyAmazonPayment(const std::string& receiptId, const std::string& userId) override {
        return request("verifyAmazonPayment", {{"receiptId", receiptId}, {"userId", userId}});
    }
    RequestBuilder verifySamsungPayment(const std::string& purchaseId) override {
        // The key ends in a capital "ID", unlike the other keys here.
        return request("verifySamsungPayment", {{"purchaseID", purchaseId}});
    }
    RequestBuilder verifyPayment(const std::string& signedRequest) override {
        return request("verifyPayment", {{"signedRequest", signedRequest}});
    }

    ListenerBuilder currencyObtainListener() override { return getListener(CURRENCY_OBTAIN); }

private:
    // The key getListener is given; it must stay equal to the number the server pushes under.
    static constexpr std::int32_t CURRENCY_OBTAIN = 1;
};

}  // namespace qx::server
