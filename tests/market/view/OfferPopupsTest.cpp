// The market's offer popups: the special offer, the offer wall and the VIP offer, with
// the first lobby popups' commands that open the first two.
#include <gtest/gtest.h>

#include <cmath>

#include "MarketViewFixture.h"
#include "device/ads/OfferWall.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"
#include "market/view/popupVipSuperBenefit/PopupVipSuperBenefitView.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/controls/TimerView.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/PopupClass.h"

namespace qx::market::test {
namespace {

using theme::PopupClass;

// Callers that need a running offer pass an absolute server time as endDate, such as now() +
// 90'000. NAN as the end date or as the old price stands for having none. The offer id is the same
// for each product built here, so a test that needs two distinguishable products must change one
// itself.
ProductPtr offer(int currency, double amount, double price, double oldPrice, double endDate = NAN) {
    auto product = std::make_shared<app::MarketProductModel>(app::Currency(currency, amount));
    product->setOfferId("benefit_v");
    product->setType(app::MarketOfferType::BENEFIT);
    product->setPrice(price);
    product->setOldPrice(oldPrice);
    product->setEndDateMilliseconds(endDate);
    return product;
}

// The offer wall, counting its showings.
class CountingWall final : public device::OfferWallAdsServiceBase {
public:
    explicit CountingWall(runtime::IRuntime& runtime) : runtime_(runtime) {}
    // The wall takes over the product and the promise is already resolved, so a test can go on
    // without advancing time.
    async::Promise<void> init(std::unique_ptr<device::OfferWallProduct> offerWall) override {
        product_ = std::move(offerWall);
        return async::Promise<void>::resolved(runtime_);
    }
    void dispose() override { dropProductAndSignal(); }
    async::Promise<void> showOfferWall(const std::optional<std::string>& placement) override {
        // The placement is kept exactly as passed, so nullopt stays distinguishable from an empty
        // name.
        shown.push_back(placement);
        return async::Promise<void>::resolved(runtime_);
    }
    void setLogger(logging::LoggerPtr) override {}
    // This stays false even after a showing; tests read the number of showings from the size of
    // shown.
    bool isShowed() const override { return false; }
    std::vector<std::optional<std::string>> shown;

private:
    runtime::IRuntime& runtime_;
};

// Popups are looked up by class in the fixture's manager, while time and layout move when a test
// calls advance, pass or validate. Expectations on texts and textures therefore belong after a
// validate, once the popup has taken over its data.
class OfferPopupsTest : public ::testing::Test {
protected:
    MarketViewFixture f;

    template <class P>
    P* open() const {
        // The cast of a null result is null again, so one call answers both whether the popup is
        // open and whether it has the expected type.
        return dynamic_cast<P*>(f.popups->getPopup(PopupClass::of<P>()));
    }
    // One millisecond and a validate lie between the request and the lookup, so the returned popup
    // already carries the product's texts. The check inside is an EXPECT because GoogleTest's
    // ASSERT macros need a function returning void.
    PopupBenefitView& showBenefit(const ProductPtr& product) {
        showPopupBenefit(*f.services, product);
        f.advance(1);
        f.validate();
        auto* popup = open<PopupBenefitView>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    std::string amountOf(theme::ImageWithRibbon& block) const {
        // The placeholder equals no amount used in these tests, so a missing amount block fails as
        // a readable mismatch instead of a null dereference.
        return block.amountBlock() ? block.amountBlock()->amount() : std::string("<none>");
    }
    double now() const { return f.clock->getServerDateTime(); }
    // Time passes as the frames pass it to the server clock.
    void pass(std::int64_t ms) {
        // Steps are 250 ms, so 45'000 takes 180 of them. A length that is no multiple of 250 is
        // rounded up: 300 would pass 500.
        for (std::int64_t t = 0; t < ms; t += 250) {
            f.advance(250);
            f.clock->updateTimeTick();
        }
    }
};

TEST_F(OfferPopupsTest, SpecialOfferShowsThePackTheSavingAndTheFirstBonus) {
    struct Case {
        const char* name;
        int currency;
        std::optional<app::Currency> bonus;
        const char* picture;
        const char* bonusPicture;  // none: no "+" and no bonus block
        const char* bonusAmount;
    };
    // The row without a bonus comes last on purpose of order: it follows rows that had one, so a
    // bonus block left over in the reused popup would be caught.
    const Case cases[] = {
        {"chips with VIP days", 0, app::Currency(10, 3), "market_chips_6", "vip_icon", "3 d."},
        {"coins with coins", 3, app::Currency(3, 25), "market_coins_6", "market_coins_6", "25"},
        {"chips with chips", 0, app::Currency(0, 5000), "market_chips_6", "market_coins_6", "5000"},
        {"coins without a bonus", 3, std::nullopt, "market_coins_6", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saving is (40 - 29) / 40 = 27.5 %, a value that tells cutting from rounding, since
        // rounding would give 28.
        auto product = offer(c.currency, 250'000, 29, 40);
        if (c.bonus) {
            product->addBonus(*c.bonus);
        }
        // The same pooled popup serves every case: nothing of the last one may stay.
        auto& popup = showBenefit(product);
        EXPECT_EQ(popup.title(), "Special offer");
        EXPECT_EQ(popup.buyButton().label(), "29");
        EXPECT_EQ(popup.oldPriceLabel().text(), "40");
        EXPECT_EQ(amountOf(popup.packBlock()), "250000");
        EXPECT_EQ(popup.packBlock().saleItem()->text(), "-27%");  // 27.5 cut toward zero
        EXPECT_TRUE(popup.packBlock().isSaleShown());
        // Here the saving stands on the sale item alone; the VIP popup below repeats it on a
        // ribbon.
        EXPECT_FALSE(popup.packBlock().isRibbonShowed());
        EXPECT_EQ(popup.iconTextureName(), c.picture);
        if (c.bonusPicture) {
            // This has to be an ASSERT, as the amount check below dereferences the block.
            ASSERT_NE(popup.bonusBlock(), nullptr);
            EXPECT_EQ(popup.bonusIconTextureName(), c.bonusPicture);
            EXPECT_EQ(amountOf(*popup.bonusBlock()), c.bonusAmount);
        } else {
            EXPECT_EQ(popup.bonusBlock(), nullptr);
        }
        f.popups->closePopup(&popup);
        f.validate();
    }
}

TEST_F(OfferPopupsTest, SpecialOfferCountsDownToTheLastWholeSecondAndStops) {
    // The end is 90 seconds ahead of the server clock, and the timer holds that remainder in
    // milliseconds, not the end date itself.
    auto& popup = showBenefit(offer(0, 1000, 1, 2, now() + 90'000));
    EXPECT_EQ(popup.timer().timeUTC(), 90'000);
    pass(45'000);
    f.validate();
    EXPECT_EQ(popup.timer().shownText(), "00:00:45");
    // Together with the 45 seconds before, 95 seconds have now passed, five more than the offer
    // had. The text still shows one second, not zero.
    pass(50'000);
    f.validate();
    EXPECT_EQ(popup.timer().shownText(), "00:00:01");
    // Stopped there: the last whole second stays.
    const auto last = popup.timer().timeUTC();
    // A lower bound is enough here: the exact remainder depends on the step at which the timer
    // stopped, and the next check compares against whatever it was.
    EXPECT_GE(last, 1000);
    pass(10'000);
    EXPECT_EQ(popup.timer().timeUTC(), last);
    f.popups->closePopup(&popup);

    // Without an end date, or with one already past: zero, and it does not move.
    for (double end : {double(NAN), now() - 1000}) {
        auto& again = showBenefit(offer(0, 1000, 1, 2, end));
        EXPECT_EQ(again.timer().timeUTC(), 0);
        pass(5000);
        EXPECT_EQ(again.timer().timeUTC(), 0);
        f.popups->closePopup(&again);
    }
}

TEST_F(OfferPopupsTest, SpecialOfferBuysAndClosesOnlyOnItsOwnPurchase) {
    // The market is started before the popup opens, because the tap on the buy button is expected
    // to begin a real purchase.
    f.initMarket({goods("chips1", 0, 10'000)});
    auto product = offer(0, 1000, 1, 2);
    auto& popup = showBenefit(product);
    f.tap(popup.buyButton());
    EXPECT_TRUE(f.market->isPurchasing());

    // This purchase differs from the popup's own in currency, amount and offer id. The id is
    // replaced because offer() would give both the same one.
    auto other = offer(3, 10, 1, 2);
    other->setOfferId("coins2");
    MarketEvent elsewhere(MarketEvent::ON_PURCHASE_COMPLETE, other);
    f.bus->dispatchEvent(elsewhere);
    EXPECT_EQ(open<PopupBenefitView>(), &popup);

    // The completion is put on the bus by hand, so the popup's reaction is tested without waiting
    // for the purchase begun by the tap.
    MarketEvent bought(MarketEvent::ON_PURCHASE_COMPLETE, product);
    f.bus->dispatchEvent(bought);
    EXPECT_EQ(open<PopupBenefitView>(), nullptr);
}

TEST_F(OfferPopupsTest, FirstLobbyPopupShowsOnlyARunningSpecialOfferOutsideMaintenance) {
    struct Case {
        const char* name;
        // The value is an offset in milliseconds from the server's present time, except that 0 is
        // sent as a plain 0 and means no end date.
        std::optional<double> endIn;  // none: no special offer in the catalogue
        bool maintenance;
        bool shown;
    };
    const Case cases[] = {
        {"running", 3'600'000, false, true},
        {"without an end date", 0, false, true},
        {"ended", -1000, false, false},
        {"none listed", std::nullopt, false, false},
        {"maintenance popup open", 3'600'000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fixture of its own, since each starts the market with a different
        // catalogue and may leave a popup open. The lookup further down goes through g for the
        // same reason: open() would search f.
        MarketViewFixture g;
        auto sales = nlohmann::json::array();
        if (c.endIn) {
            auto special = sale("benefitchips", 0, 900'000, 2, 4.99);
            // For -1000 the end lies one second in the past; for 3'600'000 it lies an hour ahead.
            special["endDateMilliseconds"] = *c.endIn == 0 ? 0 : g.clock->getServerDateTime() + *c.endIn;
            sales.push_back(special);
        }
        // The maintenance popup has to be open before the command runs, or the case would not
        // differ from the running one.
        if (c.maintenance) {
            g.popups->showPopup(PopupClass::of<theme::PopupTechnicalWorksView>());
        }
        std::optional<bool> done;
        // The command is executed before the market has its goods, so it must wait for the start
        // and then decide. Its result is true in all five cases, also when no popup opens: true
        // means the step is finished, not that something was shown.
        ShowPopupBenefitCommand(g.services).execute([&](bool success) { done = success; });
        g.initMarket({goods("chips1", 0, 10'000, 0, 0.99)}, sales);
        EXPECT_EQ(done, std::optional<bool>(true));
        auto* popup = dynamic_cast<PopupBenefitView*>(g.popups->getPopup(PopupClass::of<PopupBenefitView>()));
        EXPECT_EQ(popup != nullptr, c.shown);
        if (popup) {
            EXPECT_EQ(popup->data().get<ProductPtr>()->get()->offerId(), "benefitchips");
        }
    }
}

TEST_F(OfferPopupsTest, FirstLobbyPopupFailsWhenTheMarketCannotStart) {
    // The rejection is set before the command runs, so the start it waits for meets it.
    f.mock->settings().init_rejected = true;
    std::optional<bool> done;
    ShowPopupBenefitCommand(f.services).execute([&](bool success) { done = success; });
    f.advance(3000);
    // A market that fails to start reports false, unlike the cases above, where a missing or ended
    // offer still reports true.
    EXPECT_EQ(done, std::optional<bool>(false));
    EXPECT_EQ(open<PopupBenefitView>(), nullptr);
}

// A run can end while the server has not listed the goods yet: the waiting first popup
// must not keep the market (whose unsettled start keeps the popup's wait) alive.
TEST_F(OfferPopupsTest, FirstLobbyPopupWaitingForTheMarketLetsTheRunFreeIt) {
    // A weak pointer watches the market without owning it, so it expires as soon as the last owner
    // lets go.
    std::weak_ptr<MarketService> left;
    std::optional<bool> done;
    {
        auto market = std::make_shared<MarketService>(f.marketServices(f.mock));
        // The services are copied so that the market can be exchanged in the copy, while the
        // fixture's own services keep theirs. Both shared pointers end with this block, which
        // leaves the command's pending wait as the owner under test.
        auto services = std::make_shared<MarketViewServices>(*f.services);
        services->market = market;
        left = market;
        ShowPopupBenefitCommand(services).execute([&](bool success) { done = success; });
        f.advance(1000);
        // The request for the goods has gone out and the test gives no answer, so the command
        // really is waiting when the block ends.
        ASSERT_GE(f.client.last("getAllGoods"), 0);
    }
    EXPECT_TRUE(left.expired());
    // Freeing the market must not settle the command either: the callback has been called with
    // neither true nor false.
    EXPECT_FALSE(done.has_value());
}

TEST_F(OfferPopupsTest, OfferWallPopupOpensWhileTheWallIsAvailableAndStaysBehindIt) {
    auto wall = std::make_shared<CountingWall>(f.runtime);
    wall->init(std::make_unique<device::OfferWallProduct>(app::Currency(0, 1'250'000)));
    f.services->offerWall = wall;
    // The unavailable pass comes first because nothing closes the popup between passes, and the
    // one opened in the second pass is used below.
    for (bool available : {false, true}) {
        SCOPED_TRACE(available);
        wall->setIsAvailable(available);
        std::optional<bool> done;
        ShowPopupBenefitOfferWallCommand(f.services).execute([&](bool success) { done = success; });
        EXPECT_EQ(done, std::optional<bool>(true));  // at once, either way
        EXPECT_EQ(open<PopupBenefitOfferWallView>() != nullptr, available);
    }
    f.validate();
    auto& popup = *open<PopupBenefitOfferWallView>();
    EXPECT_EQ(popup.title(), "Free chips");
    // Written out in full, not shortened.
    EXPECT_EQ(popup.secondText().text(), "1250000 chips");
    EXPECT_EQ(amountOf(popup.chipsBlock()), "1250000");
    // Two rounds show that the button works again after the first showing. Each tap adds exactly
    // one entry, and the same popup remains open behind the wall.
    for (std::size_t i = 1; i <= 2; ++i) {
        f.tap(popup.getButton());
        f.advance(10);
        ASSERT_EQ(wall->shown.size(), i);
        EXPECT_EQ(wall->shown.back(), std::nullopt);  // no placement name
        EXPECT_EQ(open<PopupBenefitOfferWallView>(), &popup);
    }
}

TEST_F(OfferPopupsTest, OfferWallPopupIsNotOpenedOverTheMaintenancePopup) {
    auto wall = std::make_shared<CountingWall>(f.runtime);
    // The wall is available, so the maintenance popup is the one thing left that can hold the
    // offer back.
    wall->setIsAvailable(true);
    f.services->offerWall = wall;
    f.popups->showPopup(PopupClass::of<theme::PopupTechnicalWorksView>());
    ShowPopupBenefitOfferWallCommand(f.services).execute([](bool) {});
    EXPECT_EQ(open<PopupBenefitOfferWallView>(), nullptr);
}

TEST_F(OfferPopupsTest, VipOfferShowsTheDaysThePrivilegesAndTheRealSaving) {
    VIPOffersVectorContract config;
    // The 5000 and the 3 come back in the expected privilege texts below. The offer list stays
    // empty, which shows that the popup takes its days and prices from the product it is given.
    config.privileges = VIPPrivileges{0, 5000, 2, 3};
    config.offers = std::vector<VIPOfferContract>{};
    f.vip->setVipConfig(config);
    struct Case {
        const char* name;
        double oldPrice;
        const char* oldShown;
        const char* sale;  // also the ribbon's text; empty: neither
    };
    // The middle row's old price leaves a blank in the label and no sale text. In the last row
    // both prices are 29, which gives "-0%" on the sale item but no ribbon.
    const Case cases[] = {
        {"with an old price", 40, "40", "-27%"},
        {"without an old price", NAN, " ", ""},
        {"old price no higher", 29, "29", "-0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The amount is the number of days, and its fraction is dropped: 30.9 is shown as 30 days.
        auto product = offer(10, 30.9, 29, c.oldPrice, now() + 7'200'000);
        f.popups->showPopup(PopupClass::of<PopupVipSuperBenefitView>(), product);
        f.advance(1);
        f.validate();
        auto& popup = *open<PopupVipSuperBenefitView>();
        EXPECT_EQ(popup.title(), "VIP offer");
        EXPECT_EQ(popup.caption().text(), "30 days of VIP");
        EXPECT_EQ(popup.privileges(),
                  (std::vector<std::string>{"Open 3 profiles", "Daily bonus 5000", "VIP badge"}));
        EXPECT_EQ(popup.buyButton().label(), "29");
        EXPECT_EQ(popup.oldPriceLabel().text(), c.oldShown);
        EXPECT_EQ(popup.vipBlock().saleItem()->text(), std::string(c.sale));
        // The texts are wrapped in std::string because comparing the bare pointers would compare
        // addresses, not characters.
        const bool saves = std::string(c.sale) != "" && std::string(c.sale) != "-0%";
        EXPECT_EQ(popup.vipBlock().isRibbonShowed(), saves);
        if (saves) {
            ASSERT_NE(popup.vipBlock().ribbon(), nullptr);
            EXPECT_EQ(popup.vipBlock().ribbon()->text(), c.sale);
        }
        EXPECT_EQ(popup.timer().timeUTC(), 7'200'000);
        f.popups->closePopup(&popup);
        f.validate();
    }
}

TEST_F(OfferPopupsTest, VipOfferWithoutAnEndDateShowsZeroAndBuysWithoutClosing) {
    f.initMarket({goods("chips1", 0, 10'000)});
    // Both the old price and the end date are NAN here, the latter through the default argument.
    f.popups->showPopup(PopupClass::of<PopupVipSuperBenefitView>(), offer(10, 7, 2.99, NAN));
    f.advance(1000);
    f.validate();
    auto& popup = *open<PopupVipSuperBenefitView>();
    EXPECT_EQ(popup.timer().timeUTC(), 0);
    f.tap(popup.buyButton());
    EXPECT_TRUE(f.market->isPurchasing());
    // Ten seconds after the tap the popup must still be there: beginning a purchase does not close
    // it, and neither does a timer standing at zero.
    f.advance(10'000);
    EXPECT_EQ(open<PopupVipSuperBenefitView>(), &popup);
}

}  // namespace
}  // namespace qx::market::test
