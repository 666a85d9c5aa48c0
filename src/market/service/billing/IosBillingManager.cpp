/*
 * Turns App Store requests into promises that are mostly settled later by store events. Product,
 * purchase and consume calls first keep a deferred in the manager and then call the kit; the kit's
 * signal comes back through onEvent, which finds the waiting deferred by event type and settles
 * it. Initialisation, restore and the pending list are answered at once, with no event involved. A
 * deferred has to be stored before its kit call, since onEvent drops answers nobody waits for.
 */
#include "market/service/billing/IosBillingManager.h"

#include "core/errors/Error.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market {

namespace {

using StoreEvent = sdk::AppStoreEvent;

// "en_US@currency=EUR" -> "EUR": from the first equals sign up to a second one.
std::string isoCodeOfLocale(const std::string& locale) {
    // A locale without an equals sign, such as "en_US", gives an empty code.
    const auto first = locale.find('=');
    if (first == std::string::npos) {
        return {};
    }
    const auto second = locale.find('=', first + 1);
    // For "x=EUR=y" the signs stand at 1 and 5, so the length is 5 - 1 - 1 = 3 and the result is
    // "EUR".
    return locale.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

IosBillingManager::IosBillingManager(runtime::IRuntime& runtime, std::shared_ptr<sdk::IAppStoreKit> kit)
    : StoreBillingManager(runtime), kit_(std::move(kit)) {
    // The parameter was moved from above, so only the member kit_ may be used here.
    events_ = kit_->events().connect([this](const StoreEvent& event) { onEvent(event); });
}

IosBillingManager::~IosBillingManager() {
    // A sigc::connection does not disconnect when it is destroyed, and the shared kit may outlive
    // the manager; the slot would then run on a dead this.
    events_.disconnect();
}

// The transaction id must stand in the product id field: consume() passes that field to
// finishTransaction and compares it with the ids in the finish event.
QxPurchase IosBillingManager::recordOf(const sdk::AppStoreTransaction& transaction) {
    return QxPurchase{transaction.identifier, transaction.identifier, transaction.receipt, "", "", {}};
}

async::Promise<void> IosBillingManager::init() {
    if (initStands()) {
        return init_->promise();
    }
    if (!kit_->isSupported()) {
        // Nothing kept: the next call tries again.
        return async::Promise<void>::rejected(
            runtime_, async::makeError<Error>("The App Store is not supported on this platform"));
    }
    // No store answer is awaited: the deferred is resolved at once and kept for later calls.
    init_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    init_->resolve();
    return init_->promise();
}

void IosBillingManager::dispose() {
    // Product and purchase events arriving after this find no deferred and change no product.
    // consumes_ is left alone, so an open consume still ends on its finish event or its timer.
    kept_.clear();
    init_.reset();
    products_.reset();
    purchase_.reset();
}

async::Promise<void> IosBillingManager::getProductsInfo(ProductList products, bool fromCache) {
    // A request in flight is shared even when fromCache is false; a completed one is reused only
    // when it is true. Either way the new list is not looked at.
    if (products_ && (!products_->isCompleted() || fromCache)) {
        return products_->promise();
    }
    products_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    kept_ = std::move(products);
    const app::PriceFormatter prices = formatter();
    for (const ProductPtr& p : kept_) {
        p->setCurrencyFormatter(prices);
    }
    kit_->requestProductsDetails(offerIds(kept_));
    return products_->promise();
}

async::Promise<QxPurchase> IosBillingManager::purchase(const std::string& productId) {
    if (purchase_ && !purchase_->isCompleted()) {
        // A second request would take the first one's answer.
        return async::Promise<QxPurchase>::rejected(runtime_,
                                                    async::makeError<Error>("Too many purchases requests"));
    }
    // Switched off again in onEvent, on success, cancel or failure alike.
    kit_->setRunInBackground(true);
    purchase_ = std::make_shared<CompleteDeferred<QxPurchase>>(runtime_);
    auto promise = purchase_->promise();
    kit_->requestPurchaseTransaction(productId);
    return promise;
}

async::Promise<PurchaseList> IosBillingManager::restorePurchases() {
    PurchaseList list;
    for (const auto& transaction : kit_->pendingTransactions()) {
        list.push_back(recordOf(transaction));
    }
    // Nothing to restore is a rejection here, not an empty list.
    if (list.empty()) {
        return async::Promise<PurchaseList>::rejected(
            runtime_, async::makeError<Error>("There are no purchases for restoration"));
    }
    return async::Promise<PurchaseList>::resolved(runtime_, std::move(list));
}

// Resolves with an empty list; the kit's pending transactions are handed out by restorePurchases()
// instead.
async::Promise<PurchaseList> IosBillingManager::pendingPurchases() {
    return async::Promise<PurchaseList>::resolved(runtime_, {});
}

async::Promise<void> IosBillingManager::consume(const QxPurchase& purchase) {
    auto entry = std::make_unique<Consume>();
    entry->transactionId = purchase.productId;
    entry->deferred = std::make_shared<CompleteDeferred<void>>(runtime_);
    auto promise = entry->deferred->promise();
    // The timer holds the entry's raw address. It stays valid while the vector grows, because
    // growth moves the unique_ptrs and not the entries.
    Consume* raw = entry.get();
    entry->wait = runtime::ScopedTimer(runtime_, runtime_.setTimeout(CONSUME_WAIT_MS, [this, raw] {
        raw->deferred->reject(Error("Finish transaction time out"));
        std::erase_if(consumes_, [raw](const auto& c) { return c.get() == raw; });
    }));
    consumes_.push_back(std::move(entry));
    kit_->finishTransaction(purchase.productId);
    return promise;
}

void IosBillingManager::onEvent(const StoreEvent& event) {
    if (event.type == StoreEvent::PRODUCT_DETAILS_SUCCESS || event.type == StoreEvent::PRODUCT_DETAILS_FAIL) {
        if (!products_ || products_->isCompleted()) {
            return;
        }
        // Emptied once here, so each exit below leaves no products behind for a later answer.
        auto kept = std::exchange(kept_, {});
        if (event.type == StoreEvent::PRODUCT_DETAILS_FAIL) {
            products_->reject(Error(event.error));
            return;
        }
        // Has to come before front(), which is undefined on an empty list.
        if (event.products.empty()) {
            products_->reject(Error("Invalid products"));
            return;
        }
        *currencyCode_ = isoCodeOfLocale(event.products.front().priceLocale);
        for (const ProductPtr& p : kept) {
            const sdk::AppStoreProduct* found = nullptr;
            for (const auto& store : event.products) {
                if (store.identifier == p->offerId()) {
                    found = &store;
                    break;
                }
            }
            // One missing product rejects the whole request, though products earlier in the list
            // already carry their new price.
            if (found == nullptr) {
                products_->reject(Error("Products info not found, offerId: " + p->offerId()));
                return;
            }
            p->setPrice(found->price);
        }
        products_->resolve();
        return;
    }
    if (event.type == StoreEvent::PURCHASE_SUCCESS || event.type == StoreEvent::PURCHASE_CANCEL ||
        event.type == StoreEvent::PURCHASE_FAIL) {
        // Done before the check below, so the flag is also cleared when dispose() has dropped the
        // purchase.
        kit_->setRunInBackground(false);
        if (!purchase_ || purchase_->isCompleted()) {
            return;
        }
        // Only the first transaction counts. A success without transactions fails this test and
        // ends in the last branch as a plain PurchaseError.
        if (event.type == StoreEvent::PURCHASE_SUCCESS && !event.transactions.empty()) {
            purchase_->resolve(recordOf(event.transactions.front()));
        } else if (event.type == StoreEvent::PURCHASE_CANCEL) {
            purchase_->reject(PurchaseError("Purchase transaction cancel", PurchaseError::CANCEL));
        } else {
            purchase_->reject(PurchaseError());
        }
        return;
    }
    if (event.type == StoreEvent::FINISH_SUCCESS) {
        // Matched by transaction id: overlapping consumes each settle on their own finish.
        for (const auto& transaction : event.transactions) {
            for (auto it = consumes_.begin(); it != consumes_.end(); ++it) {
                if ((*it)->transactionId == transaction.identifier) {
                    (*it)->deferred->resolve();
                    // The erase invalidates the iterator, so the search must stop here.
                    consumes_.erase(it);
                    break;
                }
            }
        }
    }
}

}  // namespace qx::market
