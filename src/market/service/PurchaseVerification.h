#pragma once

#include <memory>
#include <string>

#include "core/errors/CompleteDeferred.h"
#include "core/logging/NullLogger.h"
#include "market/service/billing/QxPurchase.h"
#include "platform/runtime/IRuntime.h"
#include "server/IResponder.h"
#include "server/providers/IBillingProvider.h"

namespace qx::market {

// Why a verification failed: the server refused the purchase (final), or no
// answer came (the same record may be sent again).
class VerificationError : public Error {
public:
    VerificationError(const std::string& message, bool refused) : Error(message), refused_(refused) {}
    bool isRefused() const { return refused_; }

private:
    bool refused_;
};

// Has the game server verify one store purchase; resolved means it may be consumed.
// One object per purchase. On iOS the receipt goes to "verifyIosPayment"; every
// other platform (the desktop's mock store too) sends "verifyGooglePayment".
class PurchaseVerification final : public server::IResponder,
                                   public std::enable_shared_from_this<PurchaseVerification> {
public:
    static constexpr const char* ALREADY_CHARGED_BUT_NOT_CONSUMED_ERROR = "PAYMENT_ERROR";

    PurchaseVerification(runtime::IRuntime& runtime, std::shared_ptr<server::IBillingProvider> provider,
                         runtime::Platform platform, std::string packageName);

    void setLogger(logging::LoggerPtr logger) {
        logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
    }
    async::Promise<void> verify(const QxPurchase& purchase);
    bool isVerificationStatusOk() const { return deferred_ && deferred_->isResolved(); }

    void resultHandler(const server::Result& data) override;
    void errorHandler(const server::OperationError& error) override;
    void timeOutHandler() override;

private:
    runtime::IRuntime& runtime_;
    std::shared_ptr<server::IBillingProvider> provider_;
    runtime::Platform platform_;
    std::string packageName_;
    QxPurchase purchase_;
    std::shared_ptr<CompleteDeferred<void>> deferred_;
    logging::LoggerPtr logger_ = logging::NullLogger::shared();
};

}  // namespace qx::market
