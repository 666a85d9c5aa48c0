/*
 * Drives the Play billing kit and turns its events into promise results. Setup, products,
 * purchase, restore and consume each keep one deferred; the public call creates it and starts the
 * kit, and onEvent passes the answer to a handler that settles it. Handlers ignore events when
 * their deferred is absent or completed, so late and repeated answers do no harm to a finished
 * request. Purchase updates feed two requests at once: the running purchase and the list a restore
 * is collecting. Calls the kit refuses outright are rejected on the spot, since no event is
 * awaited for them.
 */
#include "market/service/billing/PlayMarketBillingManager.h"

#include "core/errors/Error.h"
#include "core/utils/StringUtil.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market {

namespace {

using Event = sdk::PlayBillingEvent;
using State = sdk::StorePurchase::State;

// States on which onPurchaseUpdate finishes the store's entry and rejects a purchase waiting for
// it. Purchased, Restored and Deferred must stay out of this list, or their entries would be
// finished before they are handed on.
bool tookNoMoney(State state) {
    return state == State::Failed || state == State::Cancelled || state == State::Refunded ||
           state == State::Removed || state == State::NotAllowed;
}

// std::stoi throws on an empty or non-numeric text, which becomes 0, and stops at the first
// character that is no digit: "-1005" gives -1005, "12abc" gives 12, "abc" gives 0.
int codeOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

PlayMarketBillingManager::PlayMarketBillingManager(runtime::IRuntime& runtime,
                                                   std::shared_ptr<sdk::IPlayBillingKit> kit,
                                                   std::string storePublicKey, bool rejectIfProductNotFound)
    : StoreBillingManager(runtime),
      kit_(std::move(kit)),
      key_(std::move(storePublicKey)),
      rejectIfNotFound_(rejectIfProductNotFound) {
    events_ = kit_->events().connect([this](const Event& event) { onEvent(event); });
}

PlayMarketBillingManager::~PlayMarketBillingManager() {
    // The slot holds a raw this and the kit is shared, so it may signal after the manager is gone;
    // a sigc::connection does not disconnect by itself.
    events_.disconnect();
}

// The product id stays the store's own, because consume() passes it to consumePurchase. The whole
// store purchase travels along as the last field.
QxPurchase PlayMarketBillingManager::recordOf(const sdk::StorePurchase& purchase) {
    // The transaction id is the token, the receipt the order id, as the verification sends them.
    return QxPurchase{
        purchase.productId, purchase.transactionId, purchase.transactionReceipt, {}, {}, purchase};
}

async::Promise<void> PlayMarketBillingManager::init() {
    if (initStands()) {
        return init_->promise();
    }
    init_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    // Taken once up front: each failure below rejects the same deferred, so callers see errors
    // through the promise and not as exceptions.
    auto promise = init_->promise();
    // Checked before the kit is touched.
    if (!StringUtil::isTextValid(key_)) {
        init_->reject(Error("GooglePlayLicenseKey is not valid: " + key_));
        return promise;
    }
    try {
        supported_ = kit_->init();
        if (!supported_) {
            logger_->error("Billing is not supported");
            init_->reject(
                PlayMarketBillingError("Billing not supported", PlayMarketBillingError::IS_NOT_SUPPORTED));
            return promise;
        }
        logger_->debug("Trying setup service...");
        kit_->releaseSetup();
        // True only means that setup has started. The promise stays open after it and is settled
        // by onSetup when the setup event arrives.
        if (!kit_->setup(key_)) {
            logger_->error("Setup market fail");
            init_->reject(PlayMarketBillingError("Setup market fail",
                                                 PlayMarketBillingResponseCodes::BILLING_UNAVAILABLE));
            return promise;
        }
        logger_->debug("Setup market success");
    } catch (const std::exception& e) {
        logger_->error("Billing setup error: {0}", e);
        // Passes on the caught exception itself, so its type and message reach the caller.
        init_->reject(std::current_exception());
    }
    return promise;
}

void PlayMarketBillingManager::onEvent(const Event& event) {
    // The last value logged is a count, purchases plus products, not the data itself.
    logger_->debug("type: {0}, message: {1}, errorCode: {2}, data: {3}", event.type, event.message,
                   event.errorCode, event.purchases.size() + event.products.size());
    if (event.type == Event::SETUP_SUCCESS || event.type == Event::SETUP_FAILED) {
        onSetup(event);
    } else if (event.type == Event::PRODUCTS_LOADED || event.type == Event::PRODUCTS_FAILED ||
               event.type == Event::PRODUCT_INVALID) {
        onProducts(event);
    } else if (event.type == Event::PURCHASE_UPDATE) {
        onPurchaseUpdate(event);
    } else if (event.type == Event::PURCHASE_FAILED) {
        onPurchaseFailed(event);
    } else if (event.type == Event::RESTORE_SUCCESS || event.type == Event::RESTORE_FAILED) {
        onRestoreDone(event);
    } else if (event.type == Event::CONSUME_SUCCESS || event.type == Event::CONSUME_FAILED) {
        onConsume(event);
    }
}

void PlayMarketBillingManager::onSetup(const Event& event) {
    // Only the first setup result counts; a later one cannot change an init that has already been
    // answered.
    if (!init_ || init_->isCompleted()) {
        return;
    }
    if (event.type == Event::SETUP_SUCCESS) {
        init_->resolve();
    } else {
        // The store sends its code as text. "3" is passed on as 3, and a text that is no number as
        // 0.
        init_->reject(
            PlayMarketBillingError("Handle setup market fail: " + event.message, codeOf(event.errorCode)));
    }
}

void PlayMarketBillingManager::dispose() {
    try {
        kit_->dispose();
    } catch (const std::exception&) {
        // The store's own teardown failing changes nothing here.
    }
    init_.reset();
    products_.reset();
    restore_.reset();
    restored_.clear();
    kept_.clear();
    // The string is emptied but the pointer stays, since onProducts writes through it on the next
    // load.
    currencyCode_->clear();
}

// The cache flag is left unnamed because it is ignored: a call with a filled list asks the store
// again even if an earlier answer is there.
async::Promise<void> PlayMarketBillingManager::getProductsInfo(ProductList products, bool) {
    products_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    auto promise = products_->promise();
    if (products.empty()) {
        products_->reject(PlayMarketBillingError("list is empty"));
        return promise;
    }
    // Kept until the answer, because onProducts matches the store's list against these objects and
    // writes the prices into them.
    kept_ = std::move(products);
    if (!kit_->getProducts(offerIds(kept_))) {
        logger_->error("request is unsuccessful");
        // A refused request brings no answer to match, so the list is dropped at once.
        kept_.clear();
        products_->reject(PlayMarketBillingError("request is unsuccessful"));
    }
    return promise;
}

void PlayMarketBillingManager::onProducts(const Event& event) {
    if (!products_ || products_->isCompleted()) {
        return;
    }
    if (event.type == Event::PRODUCT_INVALID) {
        // For this event errorCode carries an offer id, not a number. With rejectIfNotFound_ off,
        // or an id that was not asked for, the event is passed over and the request goes on
        // waiting for the loaded list.
        if (rejectIfNotFound_ && holdsOfferId(kept_, event.errorCode)) {
            products_->reject(
                PlayMarketBillingError("Invalid product: " + event.message + " " + event.errorCode));
            kept_.clear();
        }
        return;
    }
    if (event.type == Event::PRODUCTS_FAILED) {
        products_->reject(
            PlayMarketBillingError("get products failed: " + event.message + " " + event.errorCode));
        kept_.clear();
        return;
    }
    // Must precede front() below, which needs at least one product.
    if (event.products.empty()) {
        products_->reject(PlayMarketBillingError("Invalid products list"));
        kept_.clear();
        return;
    }
    *currencyCode_ = StringUtil::trim(event.products.front().currencyCode);
    for (const ProductPtr& product : kept_) {
        const sdk::StoreProduct* found = nullptr;
        for (const auto& store : event.products) {
            if (store.id == product->offerId()) {
                found = &store;
                break;
            }
        }
        // With products A and B asked for and only A returned, the strict setting rejects the
        // request; otherwise it resolves with A priced and B left with the price and formatter it
        // had.
        if (found == nullptr) {
            if (rejectIfNotFound_) {
                products_->reject(
                    PlayMarketBillingError("Products info not found, offerId: " + product->offerId()));
                kept_.clear();
                return;
            }
            continue;
        }
        product->setCurrencyFormatter(formatter());
        product->setPrice(found->price);
    }
    products_->resolve();
    kept_.clear();
}

async::Promise<QxPurchase> PlayMarketBillingManager::purchase(const std::string& productId) {
    // Events are matched to one purchase_ and one purchasing_, so a second purchase may only start
    // when the first has been settled.
    if (purchase_ && !purchase_->isCompleted()) {
        logger_->warn("Too many purchases requests");
        return async::Promise<QxPurchase>::rejected(runtime_,
                                                    async::makeError<Error>("Too many purchases requests"));
    }
    purchase_ = std::make_shared<CompleteDeferred<QxPurchase>>(runtime_);
    // Set before makePurchase, so an update raised inside that call can already be matched to the
    // product.
    purchasing_ = productId;
    auto promise = purchase_->promise();
    const bool started = kit_->makePurchase(productId);
    logger_->debug("makePurchase, productId: {0}, success: {1}", productId, started);
    if (!started) {
        // The rejection also frees the slot: the next purchase() finds a completed deferred and
        // goes ahead.
        purchase_->reject(PlayMarketBillingError("Make purchase is unsuccessful: " + productId));
    }
    return promise;
}

void PlayMarketBillingManager::onPurchaseUpdate(const Event& event) {
    // Logged only; the loop below then has nothing to do and the purchase or restore stays open.
    if (event.purchases.empty()) {
        logger_->warn("restorePurchasesUpdatedHandler, list is empty");
    }
    for (const sdk::StorePurchase& entry : event.purchases) {
        // Collected whether or not the entry also belongs to the running purchase, so one
        // Purchased entry can both join the restore and resolve the purchase.
        if (restore_ && !restore_->isCompleted() &&
            (entry.state == State::Restored || entry.state == State::Purchased)) {
            restored_.push_back(recordOf(entry));
        }
        // Worked out anew for each entry, because an earlier entry may have settled the purchase:
        // of two entries for the same product, only the first can answer it.
        const bool own = purchase_ && !purchase_->isCompleted() && entry.productId == purchasing_;
        if (tookNoMoney(entry.state)) {
            // Finished even when no purchase is waiting, so entries for other products are closed
            // as well.
            kit_->finishPurchase(entry);
            if (own) {
                purchase_->reject(PurchaseError(event.message));
            }
            continue;
        }
        // From here on only the running purchase is concerned; paid entries of other products are
        // left unfinished.
        if (!own) {
            continue;
        }
        if (entry.state == State::Purchased) {
            purchase_->resolve(recordOf(entry));
        } else if (entry.state == State::Deferred) {
            // The payment comes later; waiting for it would hold every later purchase.
            logger_->warn("purchase deferred: {0}", entry.productId);
            purchase_->reject(PurchaseError("Purchase is pending", PurchaseError::PENDING));
        }
    }
}

void PlayMarketBillingManager::onPurchaseFailed(const Event& event) {
    // The event's product is not compared. As only one purchase runs at a time, a failure is taken
    // to belong to it.
    if (!purchase_ || purchase_->isCompleted()) {
        return;
    }
    // Codes are compared as text. "7" maps to already owned, "1" and "-1005" to a cancel, and
    // other codes stay in the message of a plain PurchaseError.
    if (event.errorCode == "7") {
        purchase_->reject(PurchaseError(event.message + " " + event.errorCode,
                                        PlayMarketBillingResponseCodes::ITEM_ALREADY_OWNED));
    } else if (event.errorCode == "1" || event.errorCode == "-1005") {
        purchase_->reject(PurchaseError(event.message, PurchaseError::CANCEL));
    } else {
        // A purchase the event carries may be paid: the restore and the server settle it.
        purchase_->reject(PurchaseError(event.message + " " + event.errorCode));
    }
}

async::Promise<PurchaseList> PlayMarketBillingManager::restorePurchases() {
    // Overlapping calls share one promise, since they would also share the single list restored_.
    if (restore_ && !restore_->isCompleted()) {
        return restore_->promise();
    }
    restore_ = std::make_shared<CompleteDeferred<PurchaseList>>(runtime_);
    // Cleared before the kit starts, so entries collected for this restore cannot mix with
    // leftovers.
    restored_.clear();
    auto promise = restore_->promise();
    kit_->restorePurchases();
    return promise;
}

void PlayMarketBillingManager::onRestoreDone(const Event& event) {
    if (!restore_ || restore_->isCompleted()) {
        return;
    }
    if (event.type == Event::RESTORE_SUCCESS) {
        // The entries came earlier, in purchase updates; this event only closes the list. Updates
        // with A and then B followed by success give [A, B], and success with no updates gives an
        // empty list, not an error.
        restore_->resolve(std::exchange(restored_, {}));
    } else {
        // A partial list is thrown away when the restore fails.
        restored_.clear();
        restore_->reject(PlayMarketBillingError(event.message + " " + event.errorCode));
    }
}

async::Promise<PurchaseList> PlayMarketBillingManager::pendingPurchases() {
    PurchaseList list;
    // The kit answers directly, so no deferred or event is involved and an empty list is a normal
    // result.
    for (const sdk::StorePurchase& entry : kit_->pendingPurchases()) {
        // Named as a purchase is, so the verification and the consume find it.
        list.push_back(recordOf(entry));
    }
    return async::Promise<PurchaseList>::resolved(runtime_, std::move(list));
}

async::Promise<void> PlayMarketBillingManager::consume(const QxPurchase& purchase) {
    // The consume events are not matched to a product, so with two running at once the first
    // answer could settle the wrong one.
    if (consume_ && !consume_->isCompleted()) {
        return async::Promise<void>::rejected(runtime_, async::makeError<Error>("Consume already running"));
    }
    consume_ = std::make_shared<CompleteDeferred<void>>(runtime_);
    auto promise = consume_->promise();
    // Consumption goes by product id, not by token. False means the kit did not start it, so the
    // deferred is rejected here and a new consume can follow.
    if (!kit_->consumePurchase(purchase.productId)) {
        logger_->error("consumePurchase operation failed: {0}", purchase.toString());
        consume_->reject(PlayMarketBillingError("consumePurchase operation failed"));
    }
    return promise;
}

void PlayMarketBillingManager::onConsume(const Event& event) {
    if (!consume_ || consume_->isCompleted()) {
        return;
    }
    if (event.type == Event::CONSUME_SUCCESS) {
        consume_->resolve();
    } else {
        consume_->reject(PlayMarketBillingError(event.message + " " + event.errorCode));
    }
}

}  // namespace qx::market
