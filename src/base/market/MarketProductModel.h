#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/market/Currency.h"
#include "base/market/MarketOfferType.h"

namespace qx::app {

// Turns a price into its display text. The store managers set one of two forms:
// one that takes the price, or one that ignores it (both prices then read the same).
struct PriceFormatter {
    std::function<std::string(double)> withPrice;
    std::function<std::string()> withoutPrice;

    explicit operator bool() const { return withPrice || withoutPrice; }
};

// One product of the catalogue (also the base of the advertising products, which
// use only its currency). Numbers that were never set are NaN.
class MarketProductModel {
public:
    using Bonuses = std::vector<Currency>;

    MarketProductModel() = default;
    explicit MarketProductModel(Currency currency) : currency_(currency) {}
    virtual ~MarketProductModel() = default;
    MarketProductModel(const MarketProductModel&) = delete;
    MarketProductModel& operator=(const MarketProductModel&) = delete;

    std::int32_t id() const { return id_; }
    void setId(std::int32_t id) { id_ = id; }
    // The product's id in the device store; empty when unset.
    const std::string& offerId() const { return offerId_; }
    void setOfferId(std::string offerId) { offerId_ = std::move(offerId); }
    const Currency& currency() const { return currency_; }
    Currency& currency() { return currency_; }
    void setCurrency(Currency currency) { currency_ = currency; }
    const std::string& title() const { return title_; }
    void setTitle(std::string value) { title_ = std::move(value); }
    const std::string& description() const { return description_; }
    void setDescription(std::string value) { description_ = std::move(value); }
    const std::string& productUrl() const { return productUrl_; }
    void setProductUrl(std::string value) { productUrl_ = std::move(value); }
    MarketOfferType type() const { return type_; }
    void setType(MarketOfferType type) { type_ = type; }
    double endDateMilliseconds() const { return endDate_; }
    void setEndDateMilliseconds(double ms) { endDate_ = ms; }
    double price() const { return price_; }
    void setPrice(double price) { price_ = price; }
    double oldPrice() const { return oldPrice_; }
    void setOldPrice(double price) { oldPrice_ = price; }
    const PriceFormatter& currencyFormatter() const { return formatter_; }
    void setCurrencyFormatter(PriceFormatter formatter) { formatter_ = std::move(formatter); }

    // Bonuses: none until a list is set or a bonus added.
    const std::optional<Bonuses>& bonusList() const { return bonuses_; }
    void setBonusList(std::optional<Bonuses> list) { bonuses_ = std::move(list); }
    void addBonus(Currency bonus) {
        if (!bonuses_) {
            bonuses_.emplace();
        }
        bonuses_->push_back(bonus);
    }
    // Removes the entry at that index; nothing for a missing list or index.
    void removeBonusAt(std::size_t index) {
        if (bonuses_ && index < bonuses_->size()) {
            bonuses_->erase(bonuses_->begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    const Currency* getBonusByIndex(std::size_t index) const {
        return bonuses_ && index < bonuses_->size() ? &(*bonuses_)[index] : nullptr;
    }
    const Currency* getBonusByCurrencyId(int currencyId) const {
        if (bonuses_) {
            for (const Currency& bonus : *bonuses_) {
                if (bonus.id() == currencyId) {
                    return &bonus;
                }
            }
        }
        return nullptr;
    }
    std::size_t bonusCount() const { return bonuses_ ? bonuses_->size() : 0; }
    bool isBonusAvailable() const { return bonusCount() > 0; }

    // The fourth pack of chips or coins is shown as the hit.
    bool isHit() const {
        return offerId_.find("chips4") != std::string::npos || offerId_.find("coins4") != std::string::npos;
    }
    bool isExpiring() const { return !std::isnan(endDate_) && endDate_ != 0; }
    bool hasOldPrice() const { return !std::isnan(oldPrice_); }
    double howManyPercentHasChanged() const { return (1 - price_ / oldPrice_) * 100; }

    std::string priceToString() const { return priceText(price_); }
    std::string oldPriceToString() const { return priceText(oldPrice_); }

    static int sortCurrencyAscendingFunction(const MarketProductModel& a, const MarketProductModel& b) {
        const double x = a.currency().amount();
        const double y = b.currency().amount();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    static int sortCurrencyDescendingFunction(const MarketProductModel& a, const MarketProductModel& b) {
        return -sortCurrencyAscendingFunction(a, b);
    }

private:
    std::string priceText(double value) const {
        if (formatter_.withPrice) {
            return formatter_.withPrice(value);
        }
        if (formatter_.withoutPrice) {
            return formatter_.withoutPrice();
        }
        std::ostringstream out;
        out << value;
        return out.str();
    }

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    std::int32_t id_ = 0;
    std::string offerId_;
    Currency currency_;
    std::optional<Bonuses> bonuses_;
    std::string title_;
    MarketOfferType type_ = MarketOfferType::DEFAULT;
    double endDate_ = NaN;
    double price_ = NaN;
    double oldPrice_ = NaN;
    std::string description_;
    std::string productUrl_;
    PriceFormatter formatter_;
};

}  // namespace qx::app
