/*
 * Builds the product catalogue from the server's lists and the store's prices, and guards the
 * purchases made from it. initMarket runs the steps as one promise chain and, once the catalogue
 * stands, starts a finishing run for purchases left open, as does a reconnect. Callbacks that
 * outlive a step compare a copied generation number and a weak alive token with the service, so
 * answers from before a dispose do not alter the new state. The purchase work itself is done by
 * the commands, which call back into this service for its settings and its tokens.
 */
#include "market/service/MarketService.h"

#include <cmath>

#include "base/ApplicationEvent.h"
#include "core/errors/Error.h"
#include "market/model/MarketEvent.h"
#include "market/service/MarketCommands.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market {

namespace {

// The error of a chain that a dispose left behind: it settles, and changes nothing.
class StaleChainError final : public Error {
public:
    StaleChainError() : Error("Market disposed") {}
};

}  // namespace

MarketService::MarketService(Services services)
    : s_(std::move(services)), log_(s_.loggerFor(typeid(MarketService))) {
    // Purchases left open (a consume that failed, a sign-out mid-purchase) are finished
    // again once the connection is back.
    listeners_.add(*s_.bus, ApplicationEvent::RECONNECT_COMPLETE, [this](events::Event&) {
        // Before the catalogue is ready nothing needs to be done here, as initMarket starts the
        // same run at its end. After a dispose init_ is null and the reconnect is ignored.
        if (init_ && init_->isResolved()) {
            finishOpenPurchases();
        }
    });
}

MarketService::~MarketService() = default;

// An end date equal to now is already over: with an end of 1000 the product is available at 999
// and no longer at 1000.
bool MarketService::isActionAvailable(const MarketProductModel& product, double serverNow) {
    const double end = product.endDateMilliseconds();
    return std::isnan(end) || end == 0 || end > serverNow;
}

bool MarketService::isActionAvailable(const MarketProductModel& product) const {
    // Without a server clock now is 0, so any positive end date counts as still to come.
    return isActionAvailable(product, s_.serverNow ? s_.serverNow() : 0);
}

bool MarketService::markUnderWay(const std::string& token) {
    // Returns false when the token is already held. An empty token is accepted each time and never
    // stored, so purchases without a token do not block one another.
    return token.empty() || underWay_.insert(token).second;
}

async::Promise<void> MarketService::initMarket(bool fromCache) {
    // A running chain is joined even with fromCache false; that flag restarts a chain only after
    // it has completed.
    if (init_ && (fromCache || !init_->isCompleted())) {
        return init_->promise();
    }
    auto deferred = std::make_shared<CompleteDeferred<void>>(*s_.runtime);
    init_ = deferred;
    const std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    // Each step first checks that no dispose came in between.
    auto current = [this, alive, generation] {
        // The token is tested first because generation_ must not be read through this once the
        // service is destroyed.
        if (alive.expired() || generation != generation_) {
            throw StaleChainError();
        }
    };
    s_.billing->init()
        .then([this, current] {
            current();
            return GetProductsConfigFromServerCommand::run(s_);
        })
        .then([this, current](const std::vector<MarketProductContract>& goods) {
            current();
            // The regular list is merged before the sale list, and merge keeps the first product
            // of an offer id, so a regular product wins over a sale product with the same id.
            merge(goods);
            return GetSaleProductsCommand::run(s_);
        })
        .then([this, current](const std::vector<MarketProductContract>& goods) {
            current();
            merge(goods);
            // With an empty catalogue the store is not asked for prices, and the chain still
            // completes successfully.
            if (products_.productsCount() == 0) {
                return async::Promise<void>::resolved(*s_.runtime);
            }
            // Every chain that gets here made new models: they are priced afresh.
            return s_.billing->getProductsInfo(products_.getAllProducts(), false);
        })
        .then([this, current, deferred] {
            current();
            // Runs after the store's answer, as the comparison is made with the prices of the
            // other packs.
            setOldPrices();
            log_->info("init market complete");
            // Resolved before the open purchases are taken up, so callers get the catalogue
            // without waiting for verifications.
            deferred->resolve();
            finishOpenPurchases();
        })
        .fail([this, alive, generation, deferred](const async::Error& error) {
            // A chain left behind settles its own promise and touches no member, since the service
            // may be gone or hold a newer catalogue.
            if (alive.expired() || generation != generation_) {
                deferred->reject(error);
                return;
            }
            log_->error("init market error: {0}", error);
            // Removes what an earlier step may already have merged, so no half-built catalogue is
            // left.
            products_.removeAllProducts();
            deferred->reject(error);
            // Forgetting the failed chain lets the next call start again. The comparison protects
            // a newer chain that init_ may hold by then.
            if (init_ == deferred) {
                init_.reset();
            }
        });
    return deferred->promise();
}

void MarketService::merge(const std::vector<MarketProductContract>& records) {
    for (const MarketProductContract& record : records) {
        // Stays unset for a missing as well as an empty bonus list, so a product never carries an
        // empty one.
        std::optional<MarketProductModel::Bonuses> bonuses;
        if (record.bonusList && !record.bonusList->empty()) {
            bonuses.emplace();
            for (const CurrencyContract& bonus : *record.bonusList) {
                bonuses->emplace_back(bonus.currencyId, bonus.amount);
            }
        }
        // On iOS the application id "my.app" and the offer "chips1" give "my.app.chips1". The full
        // id is built before the lookup, because products are stored under it.
        const std::string offerId =
            s_.platform == runtime::Platform::IOS ? s_.applicationId + "." + record.offerId : record.offerId;
        if (products_.getProductByOfferId(offerId)) {
            continue;
        }
        auto product = std::make_shared<MarketProductModel>();
        product->setId(record.id);
        product->setOfferId(offerId);
        if (record.product) {
            product->setCurrency(Currency(record.product->currencyId, record.product->amount));
        }
        product->setBonusList(std::move(bonuses));
        product->setProductUrl(record.productUrl);
        product->setEndDateMilliseconds(record.endDateMilliseconds);
        product->setType(app::offer_type::getEnum(record.actionType));
        product->setPrice(record.price);
        products_.addProduct(std::move(product));
    }
}

// Each BENEFIT offer gets as its old price what the DEFAULT packs of the same currency yield for
// its amount.
void MarketService::setOldPrices() {
    for (const ProductPtr& product : products_.filterProductsList(FilterByType({MarketOfferType::BENEFIT}))) {
        ProductList packs = products_.filterProductsList(
            FilterByCurrencyIdAndType(product->currency().id(), {MarketOfferType::DEFAULT}));
        product->setOldPrice(
            MarketProducts::calculateProductPriceByAmount(packs, product->currency().amount()));
    }
}

async::Promise<void> MarketService::purchase(const ProductPtr& product) {
    if (!product) {
        return async::Promise<void>::rejected(*s_.runtime, async::makeError<Error>("Purchase error"));
    }
    // A second tap while the store works would buy twice (or lose the first answer).
    if (purchasing_) {
        log_->warn("purchase refused, another one runs: {0}", product->offerId());
        return async::Promise<void>::rejected(*s_.runtime, async::makeError<Error>("Purchase error"));
    }
    purchasing_ = true;
    auto deferred = std::make_shared<CompleteDeferred<void>>(*s_.runtime);
    const std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    // Reports instead of throwing, as the command and the handlers below each decide for
    // themselves what a dispose means to them.
    auto current = [this, alive, generation] { return !alive.expired() && generation == generation_; };
    StartPurchaseTransactionCommand::run(*this, product, current)
        .then([this, current, deferred, product] {
            if (current()) {
                // Cleared only while current: dispose has already reset the flag, and a purchase
                // of the next sign-in may have set it again. It is cleared before the event goes
                // out, so a listener can start another purchase.
                purchasing_ = false;
                completePurchase(product);
            }
            deferred->resolve();
        })
        .fail([this, current, deferred](const async::Error& error) {
            if (current()) {
                purchasing_ = false;
                try {
                    std::rethrow_exception(error);
                } catch (const PurchaseError& e) {
                    // The store holds an earlier purchase of it: finish that one.
                    if (e.errorID() == PlayMarketBillingResponseCodes::ITEM_ALREADY_OWNED) {
                        finishOpenPurchases();
                    }
                } catch (...) {
                }
            }
            // Callers get one plain error for every failure; the cause has been logged by the
            // command.
            deferred->reject(Error("Purchase error"));
        });
    return deferred->promise();
}

// Buying any DOUBLE or BENEFIT offer removes all offers of both types; other purchases leave the
// catalogue unchanged. The event still carries the bought product, which the shared pointer keeps
// alive after its removal.
void MarketService::completePurchase(const ProductPtr& product) {
    if (product->type() == MarketOfferType::DOUBLE || product->type() == MarketOfferType::BENEFIT) {
        for (const ProductPtr& offer : products_.filterProductsList(
                 FilterByType({MarketOfferType::DOUBLE, MarketOfferType::BENEFIT}))) {
            products_.removeProduct(offer);
        }
    }
    MarketEvent event(MarketEvent::ON_PURCHASE_COMPLETE, product);
    s_.bus->dispatchEvent(event);
}

async::Promise<bool> MarketService::finishOpenPurchases() {
    if (finishing_ && !finishing_->isCompleted()) {
        return finishing_->promise();
    }
    const std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    // Owned by a shared_ptr from the start, as execute calls shared_from_this. The member also
    // lets a second caller join the run until it completes.
    finishing_ = std::make_shared<RestoreTransactionCommandSequence>(
        *this, [this, alive, generation] { return !alive.expired() && generation == generation_; });
    return finishing_->execute();
}

void MarketService::dispose() {
    // Moving the count makes every callback that copied the old value stale: a chain started at 0
    // finds 1 and stops.
    ++generation_;
    init_.reset();
    purchasing_ = false;
    // Drops just the service's hold on the run; its callbacks keep it alive until it ends.
    // underWay_ is not cleared, so a purchase still being verified stays skipped until its own
    // command releases the token.
    finishing_.reset();
    products_.removeAllProducts();
    s_.billing->dispose();
}

}  // namespace qx::market
