// The market's pages drawn at the three texture scales, compared with their golden pictures.
#include <gtest/gtest.h>

#include <cstdio>

#include "MarketViewFixture.h"
#include "device/ads/OfferWall.h"
#include "market/model/VIPOffersVectorContract.h"
#include "market/view/exchange/PageExchange.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"
#include "market/view/vip/VIPView.h"
#include "platform/ui/controls/TabBar.h"
#include "theme/popups/PopupClass.h"

namespace qx::market::test {
namespace {

// The parameter is the texture scale. The fixture is a member built from it, so every test draws
// in a fresh world of its own scale.
class MarketGoldenTest : public ::testing::TestWithParam<int> {
protected:
    MarketViewFixture f{GetParam()};

    // Lays the stage out before taking the picture. The scale becomes part of the name:
    // "market_chips" at scale 2 is compared with "market_chips_2x".
    void expectGolden(const std::string& name) {
        f.validate();
        qx::testing::expectMatchesGolden(f.world->snapshot(), MarketViewFixture::kGoldenDir,
                                         name + "_" + std::to_string(GetParam()) + "x");
    }
};

TEST_P(MarketGoldenTest, ChipsPageWithTheOfferWallAndTheSpecialOffer) {
    auto wall = std::make_shared<device::MockOfferWallAdsService>(f.runtime);
    // The wall is filled, made available and handed to the services before the page is shown, so
    // the page finds it there when it is built.
    wall->init(std::make_unique<device::OfferWallProduct>(app::Currency(0, 25'000)));
    wall->setIsAvailable(true);
    f.services->offerWall = wall;
    f.setBalances(125'000, 40);
    auto special = sale("benefitchips", 0, 900'000, 2, 4.99);
    // An hour and a half ahead (5,400,000 ms), measured from the fixture's clock so that the offer
    // is still running when the picture is taken.
    special["endDateMilliseconds"] = f.clock->getServerDateTime() + 5'400'000;
    special["bonusDaysVip"] = 3;
    f.screen->show("chips");
    f.initMarket({goods("chips1", 0, 10'000, 0, 0.99), goods("chips2", 0, 55'000, 0, 4.99),
                  goods("chips3", 0, 120'000, 0, 9.99), goods("chips4", 0, 260'000, 0, 19.99)},
                 {special});
    expectGolden("market_chips");
}

TEST_P(MarketGoldenTest, CoinsPageWithDoubleOffers) {
    f.setBalances(5'000, 12);
    f.screen->show("coins");
    // The ordinary pack is listed beside two running double offers, which take its place on the
    // page.
    f.initMarket({goods("coins1", 3, 10, 0, 0.99)},
                 {sale("doublecoins1", 3, 40, 1, 1.99), sale("doublecoins4", 3, 400, 1, 14.99)});
    expectGolden("market_coins_double");
}

TEST_P(MarketGoldenTest, VipPageRedThenGreen) {
    VIPOffersVectorContract config;
    config.privileges = VIPPrivileges{0, 5000, 2, 3};
    // A zero currency with a NAN amount stands for no second price, so each offer is sold for
    // coins alone.
    config.offers = std::vector<VIPOfferContract>{
        {11, 30, 3, 100, 0, NAN}, {12, 7, 3, 30, 0, NAN}, {13, 90, 3, 250, 0, NAN}};
    f.vip->setVipConfig(config);
    // Ten coins are below even the cheapest offer at 30, which gives the red button. The 500 set
    // later cover all three prices and turn it green.
    f.setBalances(0, 10);
    f.screen->show("vip");
    f.initMarket({goods("coins1", 3, 10)});
    expectGolden("market_vip_red");
    f.me()->updateCurrency(3, 500);
    expectGolden("market_vip_green");
}

TEST_P(MarketGoldenTest, ExchangeEnabledThenShort) {
    // 250,000 chips and 25 coins are enough to exchange in either direction.
    f.setBalances(250'000, 25, 3);
    f.screen->show("exchange");
    f.validate();
    expectGolden("market_exchange");
    // The balance pushes refresh the page (a list load does not).
    f.me()->updateCurrency(0, 99'999);
    // Now both sides fall short: 99,999 chips are one below the smallest exchange of 100,000, and
    // there is no coin left to give.
    f.me()->updateCurrency(3, 0);
    f.validate();
    expectGolden("market_exchange_scarcity");
}

// Builds a special offer by hand, so that the popup tests need neither the catalogue nor the
// store.
ProductPtr popupOffer(int currency, double amount, double price, double oldPrice, double endDate) {
    auto product = std::make_shared<app::MarketProductModel>(app::Currency(currency, amount));
    product->setOfferId("benefit_v");
    product->setType(app::MarketOfferType::BENEFIT);
    product->setPrice(price);
    product->setOldPrice(oldPrice);
    product->setEndDateMilliseconds(endDate);
    app::PriceFormatter dollars;
    // Prices are written with two decimals, 4.99 becoming "$4.99". The size passed to snprintf
    // keeps the text inside the buffer.
    dollars.withPrice = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", v);
        return std::string(text);
    };
    product->setCurrencyFormatter(dollars);
    return product;
}

TEST_P(MarketGoldenTest, SpecialOfferPopupWithVipDays) {
    auto product = popupOffer(0, 900'000, 4.99, 9.99, f.clock->getServerDateTime() + 5'400'000);
    // Currency 10 counts VIP days, so this adds three days to the 900,000 chips.
    product->addBonus(app::Currency(10, 3));
    showPopupBenefit(*f.services, product);
    f.advance(1);
    expectGolden("popup_special_offer");
}

TEST_P(MarketGoldenTest, OfferWallPopup) {
    auto wall = std::make_shared<device::MockOfferWallAdsService>(f.runtime);
    wall->init(std::make_unique<device::OfferWallProduct>(app::Currency(0, 25'000)));
    wall->setIsAvailable(true);
    f.services->offerWall = wall;
    // The command's result is ignored, since only the picture matters here.
    ShowPopupBenefitOfferWallCommand(f.services).execute([](bool) {});
    expectGolden("popup_offer_wall");
}

TEST_P(MarketGoldenTest, VipOfferPopup) {
    VIPOffersVectorContract config;
    config.privileges = VIPPrivileges{0, 5000, 2, 3};
    // The list of offers is left empty: the popup gets its product directly, and the configuration
    // only supplies the privileges.
    config.offers = std::vector<VIPOfferContract>{};
    f.vip->setVipConfig(config);
    // Opened by its class through the popup manager. The product is 30 days of VIP that end in two
    // hours (7,200,000 ms).
    f.popups->showPopup(theme::PopupClass::of<PopupVipSuperBenefitView>(),
                        popupOffer(10, 30, 14.99, 19.99, f.clock->getServerDateTime() + 7'200'000));
    f.advance(1);
    expectGolden("popup_vip_offer");
}

// Runs each test at scales 1, 2 and 3. The generator ends the test names in 1x, 2x or 3x, matching
// the endings of the golden pictures.
INSTANTIATE_TEST_SUITE_P(Scales, MarketGoldenTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& scale) {
                             return std::to_string(scale.param) + "x";
                         });

}  // namespace
}  // namespace qx::market::test
