/*
 * Fetches the two server product lists and carries store purchases through verification and
 * consumption. Each command answers with a promise backed by a CompleteDeferred, and the
 * multi-step ones live on through the shared pointers their callbacks capture. New and restored
 * purchases both pass verifyWithRetry before they are consumed. They also share the service's set
 * of tokens under way, so a finishing run leaves alone a purchase that another command still
 * holds. The stillCurrent callback is asked again between steps, because the market may be
 * disposed while an answer is awaited.
 */
#include "market/service/MarketCommands.h"

#include "core/errors/Error.h"
#include "market/service/PurchaseVerification.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market {

namespace {

// A missing socialNetType callback counts as "GUEST" and "LOCAL" is replaced by it, so both list
// requests name the same realm for such players.
std::string realmOf(const MarketService::Services& s) {
    std::string realm = s.socialNetType ? s.socialNetType() : std::string("GUEST");
    return realm == "LOCAL" ? "GUEST" : realm;
}

template <class T>
std::shared_ptr<CompleteDeferred<T>> deferredOf(const MarketService::Services& s) {
    // Shared, because the success, error and time-out callbacks of one request each hold the
    // deferred after run has returned.
    return std::make_shared<CompleteDeferred<T>>(*s.runtime);
}

// Runs work after ms, unless the owner is gone by then.
void after(runtime::IRuntime& runtime, std::int64_t ms, std::weak_ptr<bool> owner,
           std::function<void()> work) {
    // The token is tested when the timer fires, not when it is set. The work of an expired owner
    // is dropped without being called, so it may use references into that owner.
    runtime.setTimeout(ms, [owner = std::move(owner), work = std::move(work)] {
        if (!owner.expired()) {
            work();
        }
    });
}

}  // namespace

// Rejects with a fixed text of its own for each kind of failure. The server's error object is not
// passed on, unlike in GetSaleProductsCommand.
async::Promise<std::vector<MarketProductContract>> GetProductsConfigFromServerCommand::run(
    const MarketService::Services& s) {
    auto deferred = deferredOf<std::vector<MarketProductContract>>(s);
    auto log = s.loggerFor(typeid(GetProductsConfigFromServerCommand));
    s.provider->getProductsConfig(realmOf(s))
        .addResponder(server::Responder::make(
            [deferred, log](const server::Result& data) {
                const auto* record = data.get<MarketProductsContract>();
                // A missing goods list is an error here, while an empty one passes and resolves
                // with an empty vector.
                if (record == nullptr || !record->goods) {
                    log->error("Invalid data: {0}", data.toString());
                    deferred->reject(Error("Invalid data"));
                    return;
                }
                std::vector<MarketProductContract> kept;
                // Copied on purpose: the received record is const, and the product is written into
                // the copy before it is moved to the result.
                for (MarketProductContract goods : *record->goods) {
                    if (!MarketProductContract::filterActualProducts(goods)) {
                        continue;
                    }
                    goods.product = CurrencyContract{goods.currency, goods.amount};
                    kept.push_back(std::move(goods));
                }
                log->debug("result: {0}", kept.size());
                deferred->resolve(std::move(kept));
            },
            [deferred](const server::OperationError&) { deferred->reject(Error("Get products error")); },
            [deferred] { deferred->reject(Error("Get products time out")); }))
        .setResultClassType<MarketProductsContract>()
        .timeOut(TIME_OUT_SECONDS)
        .execute();
    return deferred->promise();
}

// Builds each sale product in the order currency, VIP bonus, currency bonus. A failed request
// still rejects, which ends the whole market start, while a missing list does not.
async::Promise<std::vector<MarketProductContract>> GetSaleProductsCommand::run(
    const MarketService::Services& s) {
    auto deferred = deferredOf<std::vector<MarketProductContract>>(s);
    auto log = s.loggerFor(typeid(GetSaleProductsCommand));
    s.provider->getSaleProductsConfig(realmOf(s))
        .addResponder(server::Responder::make(
            [deferred, log](const server::Result& data) {
                const auto* record = data.get<MarketProductsContract>();
                // Having no sales is a normal state, so a missing record, a missing list and an
                // empty list all resolve with nothing and let the caller's chain go on.
                if (record == nullptr || !record->goods || record->goods->empty()) {
                    log->warn("list is empty");
                    deferred->resolve({});
                    return;
                }
                std::vector<MarketProductContract> kept;
                for (MarketProductContract goods : *record->goods) {
                    if (!MarketProductContract::filterActualProducts(goods)) {
                        continue;
                    }
                    goods.product = CurrencyContract{goods.currency, static_cast<double>(goods.totalAmount)};
                    // VIP days replace whatever bonus list the record brought along. With
                    // bonusDaysVip 3 and bonusAmount 500 the result is two entries: VIP with 3,
                    // then bonusCurrency with 500.
                    if (goods.bonusDaysVip > 0) {
                        goods.bonusList = std::vector<CurrencyContract>{CurrencyContract{
                            ProductCurrencyType::VIP, static_cast<double>(goods.bonusDaysVip)}};
                    }
                    // Appends to the VIP entry or to a list the record already had. The list is
                    // created first when there is none, since an empty optional must not be
                    // dereferenced. With both bonuses at 0 the list stays as it came.
                    if (goods.bonusAmount > 0) {
                        if (!goods.bonusList) {
                            goods.bonusList.emplace();
                        }
                        goods.bonusList->push_back(
                            CurrencyContract{goods.bonusCurrency, static_cast<double>(goods.bonusAmount)});
                    }
                    kept.push_back(std::move(goods));
                }
                log->debug("result: {0}", kept.size());
                deferred->resolve(std::move(kept));
            },
            [deferred](const server::OperationError& error) { deferred->reject(error); },
            [deferred] { deferred->reject(Error("time out")); }))
        .setResultClassType<MarketProductsContract>()
        .timeOut(TIME_OUT_SECONDS)
        .execute();
    return deferred->promise();
}

namespace {

// One verification with its retries.
class VerifyRetry final : public std::enable_shared_from_this<VerifyRetry> {
public:
    // Takes the purchase by value, as later attempts run from timers when the caller's object may
    // be gone. The service is held by reference, which is why the timer checks its alive token.
    VerifyRetry(MarketService& service, QxPurchase purchase)
        : service_(service), purchase_(std::move(purchase)), deferred_(*service.services().runtime) {}

    // Has to be called on an object already owned by a shared_ptr, because attempt uses
    // shared_from_this.
    async::Promise<void> start() {
        attempt();
        return deferred_.promise();
    }

private:
    void attempt() {
        const auto& s = service_.services();
        // Every attempt gets a fresh PurchaseVerification, so no state of a failed one is carried
        // into the next.
        auto verification =
            std::make_shared<PurchaseVerification>(*s.runtime, s.provider, s.platform, s.packageName);
        verification->setLogger(s.loggerFor(typeid(PurchaseVerification)));
        verification->verify(purchase_)
            .then([self = shared_from_this()] { self->deferred_.resolve(); })
            .fail([self = shared_from_this()](const async::Error& error) { self->failed(error); });
    }

    void failed(const async::Error& error) {
        // Starts as true so that an error of any type other than VerificationError is final. Only
        // a VerificationError that is not a refusal leads to another attempt.
        bool refused = true;
        try {
            std::rethrow_exception(error);
        } catch (const VerificationError& e) {
            refused = e.isRefused();
        } catch (...) {
        }
        // With the delays 5000 and 15000 there are at most three attempts: the first failure waits
        // 5000 ms, the second 15000 ms, and at the third retries_ is 2, the size of the table, so
        // that last error is passed on. The size test also keeps the index below in range.
        if (refused || retries_ >= std::size(MarketService::VERIFY_RETRY_MS)) {
            deferred_.reject(error);
            return;
        }
        const std::int64_t delay = MarketService::VERIFY_RETRY_MS[retries_++];
        after(*service_.services().runtime, delay, service_.aliveToken(),
              [self = shared_from_this()] { self->attempt(); });
    }

    MarketService& service_;
    QxPurchase purchase_;
    CompleteDeferred<void> deferred_;
    std::size_t retries_ = 0;
};

}  // namespace

async::Promise<void> verifyWithRetry(MarketService& service, const QxPurchase& purchase) {
    // Kept alive by the callbacks of its request, and by its timer between attempts.
    return std::make_shared<VerifyRetry>(service, purchase)->start();
}

StartPurchaseTransactionCommand::StartPurchaseTransactionCommand(MarketService& service, ProductPtr product,
                                                                 std::function<bool()> stillCurrent)
    : service_(service),
      product_(std::move(product)),
      stillCurrent_(std::move(stillCurrent)),
      log_(service.services().loggerFor(typeid(StartPurchaseTransactionCommand))),
      deferred_(*service.services().runtime) {}

async::Promise<void> StartPurchaseTransactionCommand::run(MarketService& service, ProductPtr product,
                                                          std::function<bool()> stillCurrent) {
    // Built with new because the constructor is private and std::make_shared could not reach it.
    // The shared_ptr must exist before execute, which calls shared_from_this.
    std::shared_ptr<StartPurchaseTransactionCommand> command(
        new StartPurchaseTransactionCommand(service, std::move(product), std::move(stillCurrent)));
    // The callbacks of the store's answer keep it alive.
    command->execute();
    return command->deferred_.promise();
}

void StartPurchaseTransactionCommand::execute() {
    const std::string offerId = product_->offerId();
    log_->info("purchase: {0}", offerId);
    // Set before the store answers, so that the log of a pending or failed purchase can name the
    // product.
    transaction_.productId = offerId;
    auto self = shared_from_this();
    auto billing = service_.services().billing;
    auto asked = billing->purchase(offerId);
    // The Windows desktop turns the rewarded video and the offer wall off while the store answers.
    if (service_.services().windowsDesktop && service_.services().adsOff) {
        service_.services().adsOff();
    }
    asked
        .then([self](const QxPurchase& bought) {
            if (!self->stillCurrent_()) {
                // Signed out meanwhile: the store keeps it for the next sign-in's finishing run.
                throw Error("Market disposed");
            }
            // From here on the record carries the store's own values. The token and the store
            // purchase are what the verification and the consume below work with.
            self->transaction_.productId = bought.productId;
            self->transaction_.purchaseToken = bought.purchaseToken;
            self->transaction_.orderId = bought.orderId;
            self->transaction_.storePurchase = bought.storePurchase;
            // Marked before the verification starts: a finishing run that finds the same token in
            // the store's lists then skips it instead of verifying it in parallel.
            self->service_.markUnderWay(bought.purchaseToken);
            // Returning the promise makes the next step wait for the verification, including the
            // pauses between its retries.
            return verifyWithRetry(self->service_, self->transaction_);
        })
        .then([self] {
            // Checked again because the verification can take many seconds. After a dispose
            // nothing is consumed here, and the purchase stays with the store.
            if (!self->stillCurrent_()) {
                throw Error("Market disposed");
            }
            self->log_->debug("consume, {0}", self->transaction_.productId);
            // The consume is started but not returned, so done runs without waiting for it and a
            // failed consume cannot turn a verified purchase into an error. The token stays marked
            // until the consume has answered, which keeps a finishing run away from it in the
            // meantime.
            self->service_.services()
                .billing->consume(self->transaction_)
                .fail([self](const async::Error& e) {
                    // Credited by the server: the next finishing run consumes it.
                    self->log_->error("consume error: {0}, {1}", self->transaction_.toString(), e);
                })
                .always([self] { self->service_.clearUnderWay(self->transaction_.purchaseToken); });
            self->done();
        })
        .fail([self](const async::Error& error) {
            // Gives the token back after a failure, otherwise later finishing runs of this service
            // would keep skipping the purchase. When the store itself refused, the token is still
            // empty and nothing is erased.
            self->service_.clearUnderWay(self->transaction_.purchaseToken);
            self->fail(error);
        });
}

// Under Windows this is the second adsOff call for one purchase, the first having come while the
// store was asked, so the callback has to bear repetition.
void StartPurchaseTransactionCommand::done() {
    log_->info("purchase complete: {0}", transaction_.toString());
    if (service_.services().adsOff) {
        service_.services().adsOff();
    }
    deferred_.resolve();
}

// The error is rethrown just to pick the log level and text: cancelled and pending purchases are
// warnings, the rest errors. The deferred gets the original error, because MarketService::purchase
// reads the store's error code from it.
void StartPurchaseTransactionCommand::fail(const async::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const PurchaseError& e) {
        if (e.isCanceled()) {
            log_->warn("purchase canceled");
        } else if (e.isPending()) {
            log_->warn("purchase pending: {0}", transaction_.productId);
        } else {
            log_->error("purchase error: {0}", e);
        }
    } catch (const std::exception& e) {
        log_->error("purchase error: {0}", e);
    } catch (...) {
        log_->error("purchase error: {0}", "unknown");
    }
    deferred_.reject(error);
}

// Unlike a new purchase, this one is complete only when the consume has succeeded; a failed
// consume rejects, and the finishing run then reports false.
async::Promise<void> ConsumeRestoredPurchaseCommand::run(MarketService& service, const QxPurchase& purchase) {
    auto log = service.services().loggerFor(typeid(ConsumeRestoredPurchaseCommand));
    log->debug("execute, {0}", purchase.productId);
    auto deferred = std::make_shared<CompleteDeferred<void>>(*service.services().runtime);
    auto billing = service.services().billing;
    // The callbacks copy the purchase and hold the billing manager themselves, so the later steps
    // depend neither on the caller's reference nor on the service.
    verifyWithRetry(service, purchase)
        .then([billing, purchase, log] {
            log->debug("consume, {0}", purchase.productId);
            return billing->consume(purchase);
        })
        .then([deferred, purchase, log] {
            log->debug("complete, {0}", purchase.productId);
            deferred->resolve();
        })
        .fail([deferred, purchase, log](const async::Error& error) {
            log->error("error, {0}, error: {1}", purchase.productId, error);
            deferred->reject(error);
        });
    return deferred->promise();
}

RestoreTransactionCommandSequence::RestoreTransactionCommandSequence(MarketService& service,
                                                                     std::function<bool()> stillCurrent)
    : service_(service),
      stillCurrent_(std::move(stillCurrent)),
      log_(service.services().loggerFor(typeid(RestoreTransactionCommandSequence))),
      deferred_(*service.services().runtime) {}

// Work on the restored purchases begins before the pending list is requested, so the queue may run
// dry in between. listsIn_ stays false until both lists are in and keeps such a pause from being
// taken for the end.
async::Promise<bool> RestoreTransactionCommandSequence::execute() {
    log_->debug("execute");
    auto self = shared_from_this();
    service_.restore()
        .then([self](const PurchaseList& restored) {
            // Set first, so that the shared fail handler below can tell which of the two requests
            // went wrong.
            self->restoreAnswered_ = true;
            if (restored.empty()) {
                self->log_->debug("restore purchases not found");
            }
            self->add(restored);
            return self->service_.pending();
        })
        .then([self](const PurchaseList& pending) {
            if (pending.empty()) {
                self->log_->debug("pending purchases not found");
            }
            self->add(pending);
            self->listsIn_ = true;
            // Needed although add may already have called next: at that moment listsIn_ was still
            // false. Without this call two empty lists would leave the promise open.
            self->finishIfDone();
        })
        .fail([self](const async::Error& error) {
            self->log_->error(
                self->restoreAnswered_ ? "pending purchase error: {0}" : "restore purchase error: {0}",
                error);
            self->listsIn_ = true;
            // Purchases not yet started are dropped, while one already running goes on to its end.
            // When it then calls next, the deferred is already settled and finishIfDone leaves it
            // alone.
            self->queue_.clear();
            self->deferred_.reject(error);
        });
    return deferred_.promise();
}

void RestoreTransactionCommandSequence::add(const PurchaseList& list) {
    if (!list.empty()) {
        log_->debug("execute, count: {0}", list.size());
    }
    for (const QxPurchase& purchase : list) {
        queue_.push_back(purchase);
    }
    // While a purchase is being worked on, its completion callback takes up the new entries.
    // Calling next here as well would run two at once.
    if (!working_) {
        next();
    }
}

// Starts at most one purchase and returns; its completion calls next again. The loop turns only
// for skipped entries, and an empty queue falls through to finishIfDone.
void RestoreTransactionCommandSequence::next() {
    while (!queue_.empty()) {
        QxPurchase purchase = queue_.front();
        queue_.pop_front();
        // Asked before each purchase, so after a dispose the rest of the queue is discarded and no
        // further verification starts.
        if (!stillCurrent_()) {
            queue_.clear();
            break;
        }
        // A purchase being finished elsewhere (the purchase that bought it) is left to that.
        if (!service_.markUnderWay(purchase.purchaseToken)) {
            log_->debug("under way, skipped: {0}", purchase.productId);
            continue;
        }
        // Set before the command runs, so that add does not start a second one beside it.
        working_ = true;
        auto self = shared_from_this();
        ConsumeRestoredPurchaseCommand::run(service_, purchase)
            .fail([self](const async::Error&) { self->allFinished_ = false; })
            .always([self, token = purchase.purchaseToken] {
                // The token and the flag are released before next: with working_ still true,
                // finishIfDone would never resolve after the last purchase.
                self->service_.clearUnderWay(token);
                self->working_ = false;
                self->next();
            });
        return;
    }
    finishIfDone();
}

// Resolves once at most, when both lists are in, nothing runs and the queue is empty. The value is
// false if a purchase that was run failed; skipped ones do not change it.
void RestoreTransactionCommandSequence::finishIfDone() {
    if (listsIn_ && !working_ && queue_.empty() && !deferred_.isCompleted()) {
        log_->debug("complete, success: {0}", allFinished_);
        deferred_.resolve(allFinished_);
    }
}

}  // namespace qx::market
