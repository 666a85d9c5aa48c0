/*
 * Sends one store purchase to the game server and turns the reply into a promise. verify picks the
 * request by platform and registers the object itself as responder; one of the three handlers then
 * settles the shared deferred. A rejection carries a flag that tells a final refusal from a
 * failure that may be tried again.
 */
#include "market/service/PurchaseVerification.h"

#include <nlohmann/json.hpp>

namespace qx::market {

PurchaseVerification::PurchaseVerification(runtime::IRuntime& runtime,
                                           std::shared_ptr<server::IBillingProvider> provider,
                                           runtime::Platform platform, std::string packageName)
    : runtime_(runtime),
      provider_(std::move(provider)),
      platform_(platform),
      packageName_(std::move(packageName)) {}

// Call it once, on an object owned by a shared_ptr: shared_from_this needs that owner, and
// provider_ is empty afterwards. The purchase is copied because the handlers still log it when the
// reply comes.
async::Promise<void> PurchaseVerification::verify(const QxPurchase& purchase) {
    purchase_ = purchase;
    // Created before the request is executed, since the handlers use it without a null check.
    deferred_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    auto promise = deferred_->promise();
    auto request = platform_ == runtime::Platform::IOS
                       ? provider_->verifyIosPayment(purchase.orderId)
                       : provider_->verifyGooglePayment(packageName_, purchase.productId,
                                                        purchase.purchaseToken, purchase.orderId);
    request.addResponder(shared_from_this()).execute();
    // The provider holds the request, which holds this object: no way back to it.
    provider_.reset();
    return promise;
}

void PurchaseVerification::resultHandler(const server::Result& data) {
    const auto* json = data.get<nlohmann::json>();
    if (json == nullptr) {
        // A reply of two characters or fewer ("{}") carries no data, and no error code either.
        if (!data.hasValue()) {
            logger_->debug("data: {0}", "{}");
            deferred_->resolve();
            return;
        }
        // Content that is not JSON counts as a refusal, so it is final.
        deferred_->reject(VerificationError("Data is invalid", true));
        return;
    }
    logger_->debug("data: {0}", json->dump());
    // Only an object can carry an error code. An array, an object without the field and
    // {"error_code": null} all resolve; the is_object test comes first so that the end iterator is
    // never dereferenced.
    const auto code = json->is_object() ? json->find("error_code") : json->end();
    if (!json->is_object() || code == json->end() || code->is_null()) {
        deferred_->resolve();
        return;
    }
    // A string is taken without its JSON quotes, which dump would keep and so break the comparison
    // below; a numeric code 7 becomes "7".
    const std::string text = code->is_string() ? code->get<std::string>() : code->dump();
    logger_->error("result error: {0}, transactionPurchase: {1}", text, purchase_.toString());
    // This code counts as success, which lets the caller go on to consume the purchase.
    if (text == ALREADY_CHARGED_BUT_NOT_CONSUMED_ERROR) {
        deferred_->resolve();
        return;
    }
    deferred_->reject(VerificationError("Verify purchase error", true));
}

void PurchaseVerification::errorHandler(const server::OperationError& error) {
    logger_->error("error {0}, transactionPurchase: {1}", error.what(), purchase_.toString());
    // An error status is the server's refusal; a transport failure may be sent again.
    const bool refused = error.errorID() == server::OperationError::ERROR_STATUS;
    deferred_->reject(VerificationError("Verify purchase error", refused));
}

// Silence says nothing about the purchase, so the rejection is not marked as refused.
void PurchaseVerification::timeOutHandler() {
    logger_->error("time out, transactionPurchase: {0}", purchase_.toString());
    deferred_->reject(VerificationError("Verify purchase time out", false));
}

}  // namespace qx::market
