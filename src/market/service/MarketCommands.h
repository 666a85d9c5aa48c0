#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/errors/CompleteDeferred.h"
#include "market/model/MarketProductContract.h"
#include "market/service/MarketService.h"

namespace qx::market {

// The commands of the catalogue and of the purchases, run directly by
// MarketService. Each keeps itself alive until its promise settles.

// "getAllGoods": the current offers, each product made of `currency` and `amount`.
class GetProductsConfigFromServerCommand final
    : public std::enable_shared_from_this<GetProductsConfigFromServerCommand> {
public:
    static constexpr double TIME_OUT_SECONDS = 10;
    static async::Promise<std::vector<MarketProductContract>> run(const MarketService::Services& s);
};

// "getSaleGoodsNew": the current offers, each product made of `currency` and
// `totalAmount`, the VIP days and the bonus as its bonus list. No list is no error.
class GetSaleProductsCommand final {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    static async::Promise<std::vector<MarketProductContract>> run(const MarketService::Services& s);
};

// Verifies one record; when no answer came (time-out, transport error) the same
// record is sent again after each of VERIFY_RETRY_MS. A refusal is final.
async::Promise<void> verifyWithRetry(MarketService& service, const QxPurchase& purchase);

// One purchase: the store takes the payment, the server verifies it, the store
// consumes it. Verified but not consumed counts as done: the next finishing run
// consumes it (the server then answers "PAYMENT_ERROR", which is accepted).
class StartPurchaseTransactionCommand final
    : public std::enable_shared_from_this<StartPurchaseTransactionCommand> {
public:
    // Resolves when the purchase is verified; rejects with the store's or the
    // verification's error.
    static async::Promise<void> run(MarketService& service, ProductPtr product,
                                    std::function<bool()> stillCurrent);

private:
    StartPurchaseTransactionCommand(MarketService& service, ProductPtr product,
                                    std::function<bool()> stillCurrent);
    void execute();
    void fail(const async::Error& error);
    void done();

    MarketService& service_;
    ProductPtr product_;
    std::function<bool()> stillCurrent_;
    logging::LoggerPtr log_;
    QxPurchase transaction_;
    CompleteDeferred<void> deferred_;
};

// Verifies and consumes one purchase the store still held.
class ConsumeRestoredPurchaseCommand final {
public:
    static async::Promise<void> run(MarketService& service, const QxPurchase& purchase);
};

// Asks the store for the restored, then for the pending purchases, and finishes
// them one after another. Resolves with whether every one was finished; rejects
// when the store's restore or pending request failed.
class RestoreTransactionCommandSequence final
    : public std::enable_shared_from_this<RestoreTransactionCommandSequence> {
public:
    RestoreTransactionCommandSequence(MarketService& service, std::function<bool()> stillCurrent);
    async::Promise<bool> execute();
    bool isCompleted() const { return deferred_.isCompleted(); }
    async::Promise<bool> promise() const { return deferred_.promise(); }

private:
    void add(const PurchaseList& list);
    void next();
    void finishIfDone();

    MarketService& service_;
    std::function<bool()> stillCurrent_;
    logging::LoggerPtr log_;
    CompleteDeferred<bool> deferred_;
    std::deque<QxPurchase> queue_;
    bool working_ = false;
    bool listsIn_ = false;
    // Whether the restore request has answered: a later failure is the pending request's.
    bool restoreAnswered_ = false;
    bool allFinished_ = true;
};

}  // namespace qx::market
