#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/market/MarketProductModel.h"

namespace qx::market {

using app::Currency;
using app::MarketOfferType;
using app::MarketProductModel;
using ProductPtr = std::shared_ptr<MarketProductModel>;
using ProductList = std::vector<ProductPtr>;

// A test on products; filter() keeps the ones that pass, in list order.
class IMarketProductsFilter {
public:
    virtual ~IMarketProductsFilter() = default;
    virtual bool passes(const MarketProductModel& product) const = 0;
    // The products that pass; a given result list is emptied first, filled and returned.
    ProductList filter(const ProductList& list, ProductList* result = nullptr) const;
};

class FilterByType final : public IMarketProductsFilter {
public:
    explicit FilterByType(std::vector<MarketOfferType> types) : types_(std::move(types)) {}
    bool passes(const MarketProductModel& product) const override;

private:
    std::vector<MarketOfferType> types_;
};

class FilterByCurrencyIdAndType final : public IMarketProductsFilter {
public:
    FilterByCurrencyIdAndType(int currencyId, std::vector<MarketOfferType> types)
        : currencyId_(currencyId), byType_(std::move(types)) {}
    bool passes(const MarketProductModel& product) const override;

private:
    int currencyId_;
    FilterByType byType_;
};

// The catalogue: products in the order they were added, no two with one offer id. A
// listed product keeps the offer id it was added with.
class MarketProducts {
public:
    // Throws "Product already added" for a second product of an offer id.
    void addProduct(ProductPtr product);
    void removeProduct(const ProductPtr& product);
    void removeProductByOfferId(const std::string& offerId);
    void removeAllProducts() {
        products_.clear();
        byOfferId_.clear();
    }
    ProductPtr getProductByOfferId(const std::string& offerId) const;
    ProductPtr getProductById(std::int32_t id) const;
    std::vector<std::string> getProductOfferIds() const;
    ProductList filterProductsList(const IMarketProductsFilter& filter) const {
        return filter.filter(products_);
    }
    ProductPtr filterOneProduct(const IMarketProductsFilter& filter) const;
    ProductList getAllProducts() const { return products_; }
    std::size_t productsCount() const { return products_.size(); }

    // The price of an amount made up of the packs (the list is sorted by amount in
    // place). Packs of no positive amount are left out; none left throws
    // ArgumentError "Invalid products list".
    static double calculateProductPriceByAmount(ProductList& products, double amount);

private:
    ProductList products_;
    // The products by the offer id they were added with: a catalogue of hundreds of goods
    // is merged one product at a time, each looked up first.
    std::unordered_map<std::string, ProductPtr> byOfferId_;
};

}  // namespace qx::market
