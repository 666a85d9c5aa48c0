/*
 * Simulates a store in memory, with its state written to a secure store. Each request makes a
 * deferred and hands later() the work that settles it, so the answer comes from a timer and not
 * from the call itself. The purchase and consume work changes the owned and pending lists, saves
 * them and only then resolves or rejects, while restore and pending requests read those lists. The
 * constructor loads the saved state, so the lists are filled before init() is called.
 */
#include "market/service/billing/MockBillingManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/errors/Error.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market {

namespace {

// Only these three fields are kept; the other three of a record come back empty after a restart.
// Starting from array() makes an empty list dump as [] and not as null.
nlohmann::json toJson(const PurchaseList& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const QxPurchase& p : list) {
        out.push_back(
            {{"productId", p.productId}, {"purchaseToken", p.purchaseToken}, {"orderId", p.orderId}});
    }
    return out;
}

// Anything but an array, including the null that load() passes for an absent key, gives an empty
// list, and entries that are not objects are skipped. A field of the wrong type, such as a number
// as productId, throws, and load() catches it.
PurchaseList fromJson(const nlohmann::json& list) {
    PurchaseList out;
    if (!list.is_array()) {
        return out;
    }
    for (const auto& item : list) {
        if (item.is_object()) {
            out.push_back(QxPurchase{item.value("productId", ""),
                                     item.value("purchaseToken", ""),
                                     item.value("orderId", ""),
                                     {},
                                     {},
                                     {}});
        }
    }
    return out;
}

// The order of arguments matters: a, the purchase asked for, decides the comparison. With token
// "mock-token-3" it matches that one record; with no token and product "gold" it matches all
// records of "gold".
bool samePurchase(const QxPurchase& a, const QxPurchase& b) {
    return a.purchaseToken.empty() ? a.productId == b.productId : a.purchaseToken == b.purchaseToken;
}

}  // namespace

MockBillingManager::MockBillingManager(runtime::IRuntime& runtime,
                                       std::shared_ptr<storage::ISecureStore> store,
                                       std::function<std::string(double)> priceText)
    : MockBillingManager(runtime, std::move(store), std::move(priceText), Settings{}) {}

MockBillingManager::MockBillingManager(runtime::IRuntime& runtime,
                                       std::shared_ptr<storage::ISecureStore> store,
                                       std::function<std::string(double)> priceText, Settings settings)
    : BaseBillingManager(runtime),
      store_(std::move(store)),
      priceText_(std::move(priceText)),
      settings_(std::move(settings)) {
    // Runs in the body because it needs store_ to be set already.
    load();
}

MockBillingManager::~MockBillingManager() = default;

void MockBillingManager::later(double seconds, std::function<void()> work) {
    // Fractions of a millisecond are cut: 1.5 seconds gives 1500, 0.0015 gives 1.
    const auto ms = static_cast<std::int64_t>(seconds * 1000);
    // A timer outliving the manager finds it gone and does nothing.
    runtime_.setTimeout(ms, [alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
        if (!alive.expired()) {
            work();
        }
    });
}

void MockBillingManager::load() {
    if (!store_ || !store_->isSupported()) {
        return;
    }
    try {
        const auto bytes = store_->read(STORE_KEY);
        // Nothing has been written yet: the lists stay empty and the numbering starts from 0.
        if (!bytes) {
            return;
        }
        // With the last argument false a malformed text does not throw but yields a discarded
        // value, which the object test below turns away.
        const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (!json.is_object()) {
            logger_->warn("stored purchases unreadable");
            return;
        }
        owned_ = fromJson(json.value("owned", nlohmann::json()));
        pending_ = fromJson(json.value("pending", nlohmann::json()));
        serial_ = json.value("serial", std::int64_t{0});
    } catch (const std::exception& e) {
        // Covers a failing read as well as fields of the wrong type. Whatever was assigned before
        // the throw stays, so a broken "pending" still leaves "owned" loaded.
        logger_->warn("stored purchases not read: {0}", e.what());
    }
}

void MockBillingManager::save() {
    if (!store_ || !store_->isSupported()) {
        return;
    }
    // The whole state is rewritten on each save, the serial included, so token numbers go on after
    // a restart.
    const std::string text =
        nlohmann::json{{"owned", toJson(owned_)}, {"pending", toJson(pending_)}, {"serial", serial_}}.dump();
    try {
        store_->write(STORE_KEY, storage::Bytes(text.begin(), text.end()));
    } catch (const std::exception& e) {
        // A failed write is only logged: the lists in memory stay changed and the purchase or
        // consume still gets its answer.
        logger_->error("purchases not kept: {0}", e.what());
    }
}

async::Promise<void> MockBillingManager::init() {
    if (initStands()) {
        return init_->promise();
    }
    // The timer holds its own reference to the deferred, so the promise still settles when
    // dispose() has reset init_ in the meantime.
    auto deferred = std::make_shared<CompleteDeferred<void>>(runtime_);
    init_ = deferred;
    later(settings_.init_delay_seconds, [this, deferred] {
        // Read when the timer fires, so a setting changed during the delay counts for a request
        // already made.
        if (settings_.init_rejected) {
            deferred->reject(Error("Simulate error"));
        } else {
            deferred->resolve();
        }
    });
    return deferred->promise();
}

// Owned and pending purchases, the scripts and running timers are untouched; only the answers kept
// for reuse are dropped.
void MockBillingManager::dispose() {
    init_.reset();
    products_.reset();
}

async::Promise<void> MockBillingManager::getProductsInfo(ProductList products, bool fromCache) {
    // An open request is shared whatever fromCache says; a completed one only when fromCache is
    // true.
    if (products_ && (!products_->isCompleted() || fromCache)) {
        return products_->promise();
    }
    auto deferred = std::make_shared<CompleteDeferred<void>>(runtime_);
    products_ = deferred;
    app::PriceFormatter formatter = settings_.currency_formatter;
    if (!formatter) {
        formatter.withPrice = priceText_;
    }
    // Only the formatter is set, and at once, before the delay. No price is assigned, so products
    // keep the one they came with.
    for (const ProductPtr& p : products) {
        p->setCurrencyFormatter(formatter);
    }
    later(settings_.get_products_delay_seconds, [this, deferred] {
        if (settings_.get_products_rejected) {
            deferred->reject(Error("Simulate get products error"));
        } else {
            deferred->resolve();
        }
    });
    return deferred->promise();
}

async::Promise<QxPurchase> MockBillingManager::purchase(const std::string& productId) {
    auto deferred = std::make_shared<CompleteDeferred<QxPurchase>>(runtime_);
    PurchaseOutcome outcome =
        settings_.purchase_rejected ? PurchaseOutcome::Failure : PurchaseOutcome::Success;
    // The outcome is fixed at the call, not when the timer fires, so overlapping purchases take
    // script entries in call order. With only Cancel scripted and purchase_rejected false, the
    // first purchase is cancelled and the second succeeds.
    if (!purchaseScript_.empty()) {
        outcome = purchaseScript_.front();
        purchaseScript_.pop_front();
    }
    later(settings_.purchase_delay_seconds, [this, deferred, productId, outcome] {
        // Checked at answer time and ahead of the scripted outcome: of two overlapping purchases
        // of one product, the first to succeed makes the second "already owned", even if that one
        // was scripted to cancel.
        const bool owned = std::any_of(owned_.begin(), owned_.end(),
                                       [&](const QxPurchase& p) { return p.productId == productId; });
        if (owned || outcome == PurchaseOutcome::AlreadyOwned) {
            deferred->reject(
                PurchaseError("Item already owned", PlayMarketBillingResponseCodes::ITEM_ALREADY_OWNED));
            return;
        }
        if (outcome == PurchaseOutcome::Cancel) {
            deferred->reject(PurchaseError("Simulate purchase cancel", PurchaseError::CANCEL));
            return;
        }
        if (outcome == PurchaseOutcome::Failure) {
            deferred->reject(PurchaseError("Simulate purchase error"));
            return;
        }
        // Advanced only for Success and Pending. A stored serial of 4 becomes 5 and gives
        // "mock-token-5" and "mock-order-5".
        ++serial_;
        // Numbered on from the store's last, so a test scenario can answer each by its token.
        const std::string n = std::to_string(serial_);
        QxPurchase record{productId, "mock-token-" + n, "mock-order-" + n, {}, {}, {}};
        // The promise rejects although a record is kept. Pending records are not part of the owned
        // check, so the same product can be bought again meanwhile.
        if (outcome == PurchaseOutcome::Pending) {
            pending_.push_back(record);
            save();
            deferred->reject(PurchaseError("Purchase is pending", PurchaseError::PENDING));
            return;
        }
        owned_.push_back(record);
        // Saved before the promise settles, so code reacting to it meets the new state.
        save();
        deferred->resolve(record);
    });
    return deferred->promise();
}

async::Promise<PurchaseList> MockBillingManager::restorePurchases() {
    auto deferred = std::make_shared<CompleteDeferred<PurchaseList>>(runtime_);
    later(settings_.restore_delay_seconds, [this, deferred] {
        if (settings_.restore_rejected) {
            deferred->reject(Error("Simulate restore error"));
        } else {
            // An override that is set but empty still wins and restores nothing; owned_ is read
            // when the timer fires, so purchases made during the delay are included.
            deferred->resolve(settings_.restore_purchases.value_or(owned_));
        }
    });
    return deferred->promise();
}

async::Promise<PurchaseList> MockBillingManager::pendingPurchases() {
    auto deferred = std::make_shared<CompleteDeferred<PurchaseList>>(runtime_);
    later(settings_.pending_delay_seconds, [this, deferred] {
        if (settings_.pending_rejected) {
            deferred->reject(Error("Simulate pending error"));
        } else {
            deferred->resolve(settings_.pending_purchases.value_or(pending_));
        }
    });
    return deferred->promise();
}

async::Promise<void> MockBillingManager::consume(const QxPurchase& purchase) {
    auto deferred = std::make_shared<CompleteDeferred<void>>(runtime_);
    ConsumeOutcome outcome = settings_.consume_rejected ? ConsumeOutcome::Failure : ConsumeOutcome::Success;
    // As with purchases, the script entry is used up at the call and goes ahead of the setting.
    if (!consumeScript_.empty()) {
        outcome = consumeScript_.front();
        consumeScript_.pop_front();
    }
    later(settings_.consume_delay_seconds, [this, deferred, purchase, outcome] {
        // A simulated failure leaves both lists as they were, so the same purchase can be consumed
        // again.
        if (outcome == ConsumeOutcome::Failure) {
            deferred->reject(Error("Simulate consume error"));
            return;
        }
        // Both lists are searched, so a pending purchase can be consumed too. A purchase found in
        // neither still resolves.
        std::erase_if(owned_, [&](const QxPurchase& p) { return samePurchase(purchase, p); });
        std::erase_if(pending_, [&](const QxPurchase& p) { return samePurchase(purchase, p); });
        save();
        deferred->resolve();
    });
    return deferred->promise();
}

}  // namespace qx::market
