/*
 * Keeps the catalogue in two containers that must change together: a list that holds the order and
 * a map that answers lookups by offer id. Adding checks the map first, and the removals clear
 * both. Filters only decide on one product at a time; the shared walk collects the matches. The
 * price calculation touches no catalogue state and works on the caller's list.
 */
#include "market/model/MarketProducts.h"

#include <algorithm>
#include <cmath>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"

namespace qx::market {

// The result list must not be the source list, since it is emptied before the walk. The return
// value is a copy in either case.
ProductList IMarketProductsFilter::filter(const ProductList& list, ProductList* result) const {
    ProductList own;
    ProductList& out = result != nullptr ? *result : own;
    out.clear();
    for (const ProductPtr& product : list) {
        if (product && passes(*product)) {
            out.push_back(product);
        }
    }
    return out;
}

bool FilterByType::passes(const MarketProductModel& product) const {
    return std::find(types_.begin(), types_.end(), product.type()) != types_.end();
}

bool FilterByCurrencyIdAndType::passes(const MarketProductModel& product) const {
    return product.currency().id() == currencyId_ && byType_.passes(product);
}

void MarketProducts::addProduct(ProductPtr product) {
    if (!product) {
        return;
    }
    if (getProductByOfferId(product->offerId())) {
        throw Error("Product already added");
    }
    // The map copies the pointer before the move below empties it.
    byOfferId_[product->offerId()] = product;
    products_.push_back(std::move(product));
}

void MarketProducts::removeProduct(const ProductPtr& product) {
    if (!product) {
        return;
    }
    // Matches the object, not its offer id: another object with the same id removes nothing from
    // either container.
    std::erase(products_, product);
    std::erase_if(byOfferId_, [&](const auto& entry) { return entry.second == product; });
}

void MarketProducts::removeProductByOfferId(const std::string& offerId) {
    std::erase_if(products_, [&](const ProductPtr& p) { return p->offerId() == offerId; });
    byOfferId_.erase(offerId);
}

ProductPtr MarketProducts::getProductByOfferId(const std::string& offerId) const {
    const auto it = byOfferId_.find(offerId);
    return it != byOfferId_.end() ? it->second : nullptr;
}

// Walks the list, as only offer ids are indexed; if two products share an id, the one added first
// is returned.
ProductPtr MarketProducts::getProductById(std::int32_t id) const {
    for (const ProductPtr& p : products_) {
        if (p->id() == id) {
            return p;
        }
    }
    return nullptr;
}

std::vector<std::string> MarketProducts::getProductOfferIds() const {
    std::vector<std::string> ids;
    ids.reserve(products_.size());
    for (const ProductPtr& p : products_) {
        ids.push_back(p->offerId());
    }
    return ids;
}

ProductPtr MarketProducts::filterOneProduct(const IMarketProductsFilter& filter) const {
    for (const ProductPtr& p : products_) {
        if (filter.passes(*p)) {
            return p;
        }
    }
    return nullptr;
}

// Greedy: each round buys one pack or a run of the largest. With packs of 100 for 1 and 500 for 4,
// an amount of 1250 takes 500 twice (8, rest 250), then 100 three times (rest 150, 50, -50), so
// the price is 11.
double MarketProducts::calculateProductPriceByAmount(ProductList& products, double amount) {
    // A pack of no positive amount would never bring the rest down: the walk would not end.
    std::erase_if(products, [](const ProductPtr& p) {
        return !p || !(p->currency().amount() > 0) || std::isnan(p->currency().amount());
    });
    if (products.empty()) {
        throw ArgumentError("Invalid products list");
    }
    // The walk below relies on rising amounts to find the two neighbours of the rest. Being
    // stable, the sort lets the earlier of two equal packs win an exact match.
    std::stable_sort(products.begin(), products.end(), [](const ProductPtr& a, const ProductPtr& b) {
        return MarketProductModel::sortCurrencyAscendingFunction(*a, *b) < 0;
    });
    double total = 0;
    do {
        const MarketProductModel* taken = nullptr;
        double times = 1;
        for (std::size_t i = 0; i < products.size(); ++i) {
            const MarketProductModel& pack = *products[i];
            const double packAmount = pack.currency().amount();
            if (packAmount > amount) {
                if (i == 0) {
                    taken = &pack;
                } else {
                    const MarketProductModel& smaller = *products[i - 1];
                    // At equal distance the larger pack is taken.
                    taken = packAmount - amount <= amount - smaller.currency().amount() ? &pack : &smaller;
                }
                break;
            }
            if (packAmount == amount) {
                taken = &pack;
                break;
            }
            if (i + 1 == products.size()) {
                taken = &pack;
                times = std::floor(amount / packAmount);
            }
        }
        if (taken == nullptr) {
            break;  // an amount that is no number
        }
        total += taken->price() * times;
        // May go below zero when the larger pack was taken, which ends the loop. The body runs
        // before the test, so an amount of 0 still costs one smallest pack.
        amount -= taken->currency().amount() * times;
    } while (amount > 0);
    return total;
}

}  // namespace qx::market
