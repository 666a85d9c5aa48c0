/*
 * Checks the plain model code beneath the market: pricing an amount from packs, the product's
 * bonuses and price texts, the catalogue and the offer types. No clock, server or store is
 * involved, so the results can be read straight after the calls. The catalogue tests cover the
 * list and the look-up by offer id together, since a removal has to show in both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors/ArgumentError.h"
#include "market/model/MarketProductContract.h"
#include "market/model/MarketProducts.h"

namespace qx::market::test {
namespace {

ProductPtr pack(const std::string& offerId, int currency, double amount, double price,
                MarketOfferType type = MarketOfferType::DEFAULT) {
    auto p = std::make_shared<MarketProductModel>(Currency(currency, amount));
    p->setOfferId(offerId);
    p->setPrice(price);
    p->setType(type);
    return p;
}

TEST(PackPricing, TheNearerPackIsTakenAndTiesGoToTheLarger) {
    // Worked through with the packs 100 for 1, 500 for 4 and 1000 for 7: 1200 is one 1000 and two
    // 100s, so 7 + 2 = 9. 700 is nearer to 500 than to 1000, which gives 4 + 2 = 6. 750 lies
    // halfway, so the larger pack covers it for 7, and 300 takes the 500 for 4 in the same way.
    // 2500 is 7 + 7 + 4 = 18. Even an amount of 0 costs one smallest pack.
    const std::vector<std::pair<double, double>> rows = {{1200, 9},  {700, 6}, {750, 7}, {300, 4},
                                                         {2500, 18}, {50, 1},  {0, 1},   {1000, 7}};
    for (const auto& [amount, price] : rows) {
        // The packs are listed out of order, so the price must not depend on their order.
        ProductList packs = {pack("c3", 0, 1000, 7), pack("c1", 0, 100, 1), pack("c2", 0, 500, 4)};
        EXPECT_DOUBLE_EQ(MarketProducts::calculateProductPriceByAmount(packs, amount), price) << amount;
    }
}

TEST(PackPricing, PacksWithoutAPositiveAmountAreLeftOutAndNoneLeftIsRefused) {
    ProductList packs = {pack("z", 0, 0, 5), pack("n", 0, std::nan(""), 5), pack("c1", 0, 100, 1)};
    // Only the pack of 100 is usable. 250 needs two of them and a third for the remaining 50,
    // which makes 3.
    EXPECT_DOUBLE_EQ(MarketProducts::calculateProductPriceByAmount(packs, 250), 3);
    ProductList none = {pack("z", 0, 0, 5)};
    EXPECT_THROW(MarketProducts::calculateProductPriceByAmount(none, 100), ArgumentError);
    ProductList empty;
    EXPECT_THROW(MarketProducts::calculateProductPriceByAmount(empty, 100), ArgumentError);
}

TEST(ProductModel, BonusesFlagsAndPriceTexts) {
    MarketProductModel p;
    EXPECT_EQ(p.bonusCount(), 0u);
    EXPECT_FALSE(p.isBonusAvailable());
    EXPECT_EQ(p.getBonusByIndex(0), nullptr);
    EXPECT_EQ(p.getBonusByCurrencyId(3), nullptr);
    // Removing at a position that doesn't exist does nothing, both on an empty list and past the
    // end of a filled one.
    p.removeBonusAt(0);
    p.addBonus(Currency(10, 3));
    p.addBonus(Currency(3, 100));
    EXPECT_EQ(p.getBonusByCurrencyId(3)->amount(), 100);
    p.removeBonusAt(5);
    EXPECT_EQ(p.bonusCount(), 2u);

    EXPECT_FALSE(p.isExpiring());
    // An end date of 0 means no end, the same as one that was never set.
    p.setEndDateMilliseconds(0);
    EXPECT_FALSE(p.isExpiring());
    p.setEndDateMilliseconds(5);
    EXPECT_TRUE(p.isExpiring());
    EXPECT_FALSE(p.hasOldPrice());

    EXPECT_FALSE(p.isHit());
    // "chips4" or "coins4" may stand anywhere in the id, so a prefix, a suffix or a further digit
    // as in "achips45" still makes a hit.
    for (const char* id : {"chips4", "x.coins4_v", "achips45"}) {
        p.setOfferId(id);
        EXPECT_TRUE(p.isHit()) << id;
    }
    p.setPrice(29);
    p.setOldPrice(40);
    // (40 - 29) / 40 is 27.5 percent, and the cast cuts it to 27.
    EXPECT_EQ(static_cast<int>(p.howManyPercentHasChanged()), 27);
    EXPECT_EQ(p.priceToString(), "29");
    // The formatter has two parts: the first formats a given number and the second returns a
    // finished text. With just the second set, the price and the old price read the same; with
    // just the first, each shows its own number.
    p.setCurrencyFormatter({{}, [] { return std::string("same"); }});
    EXPECT_EQ(p.priceToString(), "same");
    EXPECT_EQ(p.oldPriceToString(), "same");
    p.setCurrencyFormatter({[](double v) { return "$" + std::to_string(static_cast<int>(v)); }, {}});
    EXPECT_EQ(p.oldPriceToString(), "$40");
}

TEST(Catalogue, OfferIdsAreUniqueAndFiltersKeepTheOrder) {
    MarketProducts catalogue;
    auto a = pack("a", 0, 100, 1);
    auto b = pack("b", 3, 10, 1, MarketOfferType::DOUBLE);
    auto c = pack("c", 0, 50, 1, MarketOfferType::BENEFIT);
    catalogue.addProduct(a);
    catalogue.addProduct(b);
    catalogue.addProduct(c);
    // The refused product leaves the catalogue as it was, with three entries.
    EXPECT_THROW(catalogue.addProduct(pack("a", 0, 1, 1)), Error);
    EXPECT_EQ(catalogue.productsCount(), 3u);
    // Removal compares the object and not its offer id, so a different product called "a" takes
    // nothing out. Null is ignored.
    catalogue.removeProduct(pack("a", 0, 1, 1));
    catalogue.removeProduct(nullptr);
    EXPECT_EQ(catalogue.getProductOfferIds(), (std::vector<std::string>{"a", "b", "c"}));

    // Starts with an entry to show that filter replaces the list's contents and does not add to
    // them.
    ProductList result = {b};
    FilterByCurrencyIdAndType chips(0, {MarketOfferType::DEFAULT, MarketOfferType::BENEFIT});
    chips.filter(catalogue.getAllProducts(), &result);
    EXPECT_EQ(result, (ProductList{a, c}));
    EXPECT_EQ(catalogue.filterOneProduct(FilterByType({MarketOfferType::DOUBLE})), b);
    catalogue.removeProductByOfferId("b");
    EXPECT_EQ(catalogue.getProductByOfferId("b"), nullptr);
    EXPECT_EQ(catalogue.getProductByOfferId("a"), a);

    // What left the catalogue is neither found nor in the way of its next listing.
    catalogue.removeProduct(c);
    EXPECT_EQ(catalogue.getProductByOfferId("c"), nullptr);
    auto newB = pack("b", 3, 20, 2);
    auto newC = pack("c", 0, 60, 2);
    catalogue.addProduct(newB);
    catalogue.addProduct(newC);
    EXPECT_EQ(catalogue.getProductByOfferId("b"), newB);
    EXPECT_EQ(catalogue.getProductByOfferId("c"), newC);
    // Clears the look-up along with the list, otherwise adding "a" again would be refused as a
    // duplicate.
    catalogue.removeAllProducts();
    EXPECT_EQ(catalogue.getProductByOfferId("a"), nullptr);
    catalogue.addProduct(a);
    EXPECT_EQ(catalogue.getAllProducts(), (ProductList{a}));
}

TEST(Catalogue, OfferTypesAndActualOffers) {
    // 3 lies just past the highest type, BENEFIT with value 2. getEnum throws for it, while
    // isValid reports it without throwing.
    EXPECT_THROW(app::offer_type::getEnum(3), EnumError);
    EXPECT_FALSE(app::offer_type::isValid(3));
    EXPECT_EQ(app::offer_type::toString(MarketOfferType::BENEFIT), "MarketOfferType{_value=2}");
    // An "_old" ending marks a record that is no longer offered; other endings such as "_v30" and
    // "_v" stay.
    const std::vector<std::pair<std::string, bool>> rows = {
        {"chips1", true}, {"chips_old", false}, {"coins_v30", true}, {"a_b_v", true}};
    for (const auto& [id, actual] : rows) {
        MarketProductContract record;
        record.offerId = id;
        EXPECT_EQ(MarketProductContract::filterActualProducts(record), actual) << id;
    }
}

}  // namespace
}  // namespace qx::market::test
