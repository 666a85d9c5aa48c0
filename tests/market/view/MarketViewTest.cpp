// The market screen and its pages driven by their mediators over the real services.
#include <gtest/gtest.h>

#include "MarketViewFixture.h"
#include "base/ApplicationEvent.h"
#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "core/format/NumberFormatter.h"
#include "market/model/ExchangeCurrencyContract.h"
#include "market/model/VIPOffersVectorContract.h"
#include "market/service/billing/BillingErrors.h"
#include "market/view/exchange/PageExchange.h"
#include "market/view/products/BenefitMarketItemRenderer.h"
#include "market/view/products/ProductsView.h"
#include "market/view/vip/VIPView.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/scene/BitmapText.h"
#include "platform/ui/controls/Check.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/lists/List.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "users/UserEvent.h"

namespace qx::market::test {
namespace {

// Searches depth first, starting with the node itself, and returns the first bitmap text found or
// null. The result still belongs to the tree.
const scene::BitmapText* bitmapTextIn(const scene::Node& node) {
    if (const auto* text = dynamic_cast<const scene::BitmapText*>(&node)) {
        return text;
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (const auto* text = bitmapTextIn(*node.childAt(i))) {
            return text;
        }
    }
    return nullptr;
}

class MarketViewTest : public MarketViewFixture, public ::testing::Test {
protected:
    std::vector<std::string> sent;  // "type {data}" of the requests the pages raise
    // Declared after sent, so it is destroyed before the vector that its callbacks write to.
    events::ListenerGroup listeners;

    MarketViewTest() {
        // Requests are noted as short text, for example "exchange 200000 3" for the amount given
        // and the currency wanted. An event with other data is ignored.
        listeners.add(*bus, UserEvent::EXCHANGE_CURRENCY, [this](events::Event& e) {
            if (const auto* d = dataOf<ExchangeCurrencyData>(e)) {
                // The amount is a double, and the cast keeps std::to_string from adding decimals
                // to it.
                sent.push_back("exchange " + std::to_string(static_cast<long long>(d->coinsAmount)) + " " +
                               std::to_string(d->currencyId));
            }
        });
        listeners.add(*bus, UserEvent::BECOME_VIP, [this](events::Event& e) {
            if (const auto* d = dataOf<BecomeVIPData>(e)) {
                sent.push_back("becomeVIP " + std::to_string(d->offerId) + " " +
                               std::to_string(d->currencyId));
            }
        });
    }

    // Lists the cards in page order as kind and offer id, for example "regular-item:chips1", so
    // one comparison covers filtering, sorting and kind.
    std::vector<std::string> cardOffers() {
        std::vector<std::string> out;
        for (const auto& p : page<ProductsView>().products()) {
            out.push_back(ProductsView::kindOf(*p) + std::string(":") + p->offerId());
        }
        return out;
    }
    // Null when the list has no renderer at that index, so tests check the result before using it.
    MarketItemRenderer* card(std::size_t index) {
        auto* renderer = page<ProductsView>().list().rendererForIndex(index);
        return renderer ? dynamic_cast<MarketItemRenderer*>(&renderer->control()) : nullptr;
    }
    void loadVip() {
        VIPOffersVectorContract config;
        config.privileges = VIPPrivileges{0, 5000, 2, 3};
        // The offers are out of order by days (30, 7, 90, 3), and the last one is priced only in
        // currency 6, so that sorting and filtering both show.
        config.offers = std::vector<VIPOfferContract>{{11, 30, 3, 100, 0, NAN},
                                                      {12, 7, 3, 30, 0, NAN},
                                                      {13, 90, 3, 250, 0, NAN},
                                                      {14, 3, 6, 5, 0, NAN}};
        vip->setVipConfig(config);
    }
};

TEST_F(MarketViewTest, ShowOpensTheChipsPageAndShowingAgainOnlyBringsItToTheFront) {
    setBalances(1234, 56);
    screen->show("chips");
    validate();
    ASSERT_TRUE(screen->isShowed());
    EXPECT_EQ(view().header().selectedIndex(), 0);
    ASSERT_NE(dynamic_cast<ChipsView*>(view().currentView()), nullptr);
    // initMarket() has not been called, so no goods have arrived and the bar must be there.
    EXPECT_TRUE(view().isLoadingBarShown());  // the market still loads

    // The market is already open, so the requested page and its data are both passed over and the
    // chips page stays.
    screen->show("exchange", MarketPageData{5});
    validate();
    ASSERT_NE(dynamic_cast<ChipsView*>(view().currentView()), nullptr);

    screen->close();
    validate();
    EXPECT_FALSE(screen->isShowed());
    EXPECT_FALSE(view().isLoadingBarShown());
    // The same call as before, this time on a closed market, does open the exchange. Data 5, the
    // currency of messages, selects the messages type.
    screen->show("exchange", MarketPageData{5});
    validate();
    auto& exchange = page<PageExchange>();
    EXPECT_EQ(exchange.exchangeType(), PageExchange::EXCHANGE_TYPE_MESSAGES);
    EXPECT_EQ(view().header().selectedIndex(), 3);
    // A page name the market does not know is rejected with an exception rather than replaced by a
    // default page.
    EXPECT_THROW(screen->show("shop"), std::invalid_argument);
}

TEST_F(MarketViewTest, TheFooterShowsChipsCoinsAndTheRespectsLeftToGive) {
    setBalances(1500, 7, 40);
    // The respects in the footer come from the amount still available to give, which is kept apart
    // from the currency balances.
    me()->updateAvailableRespectsAmount(9);
    screen->show("exchange");
    validate();
    auto& footer = view().footer();
    ASSERT_EQ(footer.containerCount(), 3u);
    EXPECT_EQ(footer.container("chip_currency")->label().text(),
              format::NumberFormatter::shared().format(1500));
    EXPECT_EQ(footer.container("coins_currency")->label().text(), "7");
    EXPECT_EQ(footer.container("respect_currency")->label().text(), "9");
    me()->updateCurrency(5, 99);  // messages: not in the footer
    // No validate() between the updates and the checks: the labels have to follow the change of
    // balance at once.
    me()->updateCurrency(3, 12);
    me()->updateAvailableRespectsAmount(4);
    EXPECT_EQ(footer.container("coins_currency")->label().text(), "12");
    EXPECT_EQ(footer.container("respect_currency")->label().text(), "4");
    EXPECT_EQ(footer.containerCount(), 3u);
}

TEST_F(MarketViewTest, PageEventsBackKeyAndTheCloseButton) {
    setBalances(0, 0);
    openPage("vip");  // off the screen: nothing
    EXPECT_EQ(screen->view(), nullptr);

    // Data 6 selects the respects type. It also gives the page something that can later be kept or
    // cleared.
    screen->show("exchange", MarketPageData{6});
    validate();
    EXPECT_EQ(page<PageExchange>().exchangeType(), PageExchange::EXCHANGE_TYPE_RESPECTS);
    openPage("coins");
    ASSERT_NE(dynamic_cast<CoinsView*>(view().currentView()), nullptr);
    EXPECT_EQ(view().header().selectedIndex(), 1);
    // A tab keeps the page's data; the event clears it.
    view().header().tabBar().setSelectedIndex(3);
    validate();
    ASSERT_NE(dynamic_cast<PageExchange*>(view().currentView()), nullptr);
    EXPECT_TRUE(view().currentView()->additionalData().has_value());
    // The exchange is already open, so this event changes nothing but its data.
    openPage("exchange");
    EXPECT_FALSE(view().currentView()->additionalData().has_value());
    // The exchange was opened three times and the coins once, yet only two pages are counted, so a
    // page is reused when it comes back.
    EXPECT_EQ(view().shownPages().size(), 2u);

    // A Back key a later listener already took does not close the market.
    int later = 0;
    // Added after the market's own key listener. The address of later is the key under which it is
    // removed again below.
    keys->addEventListener(&later, [&later](KeyboardEvent& e) {
        ++later;
        e.preventDefault();
    });
    // The market may decide only once all listeners have had the key. Closing at its own turn
    // would miss the preventDefault() that follows.
    keys->onKeyDown(KeyboardEvent::BACK);
    validate();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(screen->isShowed());
    keys->removeEventListener(&later);
    keys->onKeyDown(KeyboardEvent::BACK);
    validate();
    EXPECT_FALSE(screen->isShowed());
    // Closing takes the market's own key listener away too, so nothing is left on the dispatcher.
    EXPECT_EQ(keys->numListeners(), 0u);

    screen->show("chips");
    validate();
    tap(view().header().closeButton());
    validate();
    EXPECT_FALSE(screen->isShowed());
}

TEST_F(MarketViewTest, TheChipsPageListsSpecialOfferThenTheDefaultPacksSmallestFirstWithRankedPictures) {
    nlohmann::json main = nlohmann::json::array();
    // The packs are listed from largest to smallest, the opposite of the expected order, so the
    // sorting is really tested.
    for (int i = 7; i >= 1; --i) {
        main.push_back(goods("chips" + std::to_string(i), 0, i * 1000.0));
    }
    // A coin pack in the same catalogue must not turn up among the chips.
    main.push_back(goods("coins1", 3, 10));
    // The first DOUBLE offer has ended: every DOUBLE offer goes.
    auto ended = sale("doublechips1", 0, 2000, 1);
    ended["endDateMilliseconds"] = 1'600'000'000'000.0;
    screen->show("chips");
    // The second double offer has no end date and would be running by itself, but it goes along
    // with the ended one. The special offer is of another kind and stays at the top.
    initMarket(main, {ended, sale("doublechips2", 0, 4000, 1), sale("benefitchips", 0, 9000, 2, 2)});
    EXPECT_FALSE(view().isLoadingBarShown());
    EXPECT_EQ(cardOffers(), (std::vector<std::string>{
                                "benefit-action-item:benefitchips", "regular-item:chips1",
                                "regular-item:chips2", "regular-item:chips3", "regular-item:chips4",
                                "regular-item:chips5", "regular-item:chips6", "regular-item:chips7"}));
    // Compares textures by pointer, which works because the cards take them from the same set the
    // test asks.
    const auto pictureOf = [this](std::size_t index) {
        auto* c = card(index);
        return c ? c->platform().product().texture() : nullptr;
    };
    // Index 0 is the special offer, so the packs start at 1. There are six pictures, and std::min
    // gives the seventh pack the sixth one again.
    for (std::size_t i = 1; i <= 7; ++i) {
        ASSERT_NE(card(i), nullptr) << i;
        EXPECT_EQ(pictureOf(i), world->sets.market().getTexture("market_chips_" +
                                                                std::to_string(std::min<std::size_t>(i, 6))))
            << i;
    }
    // The Hit caption belongs to the fourth card, chips4, and the smallest pack has none.
    EXPECT_EQ(card(4)->headerText(), "Hit");
    EXPECT_EQ(card(1)->headerText(), "");

    openPage("coins");
    EXPECT_EQ(cardOffers(), (std::vector<std::string>{"regular-item:coins1"}));
}

// The caption is one band of its colour: the header picture glosses it, never hides it.
TEST_F(MarketViewTest, AHitCaptionReadsInItsColourAcrossTheWholeBand) {
    screen->show("coins");
    initMarket({goods("coins1", 3, 10)},
               {sale("doublecoins1", 3, 40, 1, 1.99), sale("doublecoins4", 3, 400, 1, 14.99)});
    validate();
    const MarketItemRenderer* hit = nullptr;
    // The position of the hit card is left open. Indexes without a card give null and are skipped.
    for (std::size_t i = 0; i < 4 && !hit; ++i) {
        if (card(i) != nullptr && card(i)->headerText() == "Hit") {
            hit = card(i);
        }
    }
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(hit->header(), nullptr);
    // The bounds are in stage coordinates. The fixture runs at scale 1 here, so they can be used
    // directly as pixel positions in the snapshot.
    const auto band = hit->header()->bounds(nullptr);
    const auto picture = world->snapshot();
    const auto caption = scene::Color::rgb(MarketItemRenderer::HIT_COLOR);
    // Near the left end, in the middle and near the right end, so a picture covering only part of
    // the band would be noticed.
    for (const double at : {0.05, 0.5, 0.95}) {
        SCOPED_TRACE(at);
        // Off the label: a third of the way down.
        const auto pixel = picture.pixel(int(band.x + band.width * at), int(band.y + band.height / 3));
        // The gloss shifts the colour, so the check allows a wide margin, widest for blue.
        EXPECT_NEAR(pixel.r, caption.r, 60);
        EXPECT_NEAR(pixel.g, caption.g, 60);
        EXPECT_NEAR(pixel.b, caption.b, 90);
    }
}

TEST_F(MarketViewTest, ARunningDoubleOfferReplacesTheDefaultPacks) {
    screen->show("coins");
    // The larger double offer is listed first and the amounts lie far apart, which lets the
    // expected order show that the offers are sorted.
    initMarket({goods("coins1", 3, 10)},
               {sale("doublecoins2", 3, 2'000'000, 1), sale("doublecoins1", 3, 400, 1)});
    EXPECT_EQ(cardOffers(), (std::vector<std::string>{"double-action-item:doublecoins1",
                                                      "double-action-item:doublecoins2"}));
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->amountText(), format::NumberFormatter::shared().format(2'000'000, 10));
    // The old amount is half of the doubled total: 2,000,000 on offer means 1,000,000 before.
    EXPECT_EQ(card(1)->oldAmountText(), format::NumberFormatter::shared().format(1'000'000, 10));
    EXPECT_EQ(card(1)->headerText(), "Double");
}

TEST_F(MarketViewTest, ATappedCardIsBoughtVerifiedAndThePageRebuilt) {
    setBalances(100, 0);
    screen->show("chips");
    initMarket({goods("chips1", 0, 1000), goods("chips2", 0, 5000)});
    ASSERT_NE(card(1), nullptr);
    // With no special offer on the page the packs start at index 0, so index 1 is chips2.
    tap(*card(1));
    validate();
    advance(3000);  // the mock store's purchase
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    // last() gives the position of the newest request of that name, and bodies runs parallel to
    // it.
    const auto body = client.bodies.at(static_cast<std::size_t>(client.last("verifyGooglePayment")));
    EXPECT_EQ(body.value("productId", ""), "chips2");
    // A second tap while the purchase runs reaches no store.
    tap(*card(0));
    advance(3000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
}

TEST_F(MarketViewTest, AFailedInitialisationShowsTheStoreErrorInTheMiddle) {
    screen->show("chips");
    market->initMarket();
    advance(1000);
    // The goods list is answered with an error status, so the initialisation cannot finish.
    answer("getAllGoods", nlohmann::json::object(), "error");
    advance(30000);
    validate();
    EXPECT_FALSE(view().isLoadingBarShown());
    ASSERT_NE(view().infoLabel(), nullptr);
    EXPECT_EQ(view().infoLabel()->text(), "The store is not available");
    openPage("coins");
    // The coins page may either be loading again or already show the error. Both count, an empty
    // page does not.
    EXPECT_TRUE(view().isLoadingBarShown() || view().infoLabel() != nullptr);
}

// A page's failed initialisation: only the store's own error is tried again, at each
// return to the application while the store still cannot sell.
TEST_F(MarketViewTest, AStoreErrorIsTriedAgainOnReturnWhileTheStoreCannotSell) {
    // An error, whether the store can sell, and how many retries two returns to the application
    // should cause.
    struct Case {
        const char* name;
        async::Error error;
        bool storeReady;
        int retries;
    };
    const std::vector<Case> cases = {
        {"store error", std::make_exception_ptr(PlayMarketBillingError()), false, 2},
        {"other error", std::make_exception_ptr(Error("no server")), false, 0},
        {"no error", nullptr, false, 0},
        {"store error, store ready", std::make_exception_ptr(PlayMarketBillingError()), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The market is shared by all cases and stays available once initialised, so the case with
        // a ready store has to be the last.
        if (c.storeReady && !market->isAvailable()) {
            initMarket({goods("chips1", 0, 100)});
        }
        BaseMarketView page(services->context);
        // Switched on first, so that the check below shows the failure really takes the bar away.
        page.setIsShowLoadingBar(true);
        // Holds the subscription to the activation signal. Being local to the loop, it ends with
        // its case, and later signals do not reach an earlier page.
        inject::ScopedConnection activation;
        int retries = 0;
        showMarketFailure(page, *services, c.error, activation, [&retries] { ++retries; });
        EXPECT_FALSE(page.isShowLoadingBar());
        EXPECT_EQ(page.infoText(), "The store is not available");
        // Emitted twice to show that the subscription outlives the first retry: a store error
        // gives two retries, not one.
        runtime.activated().emit();
        runtime.activated().emit();
        EXPECT_EQ(retries, c.retries);
    }
}

TEST_F(MarketViewTest, TheSpecialOfferCardShowsItsCutBonusAndCountdown) {
    auto benefit = sale("benefit_coins_v", 3, 900, 2, 6.61);
    // A whole day plus 93 seconds. Even after the roughly three seconds that initMarket() lets
    // pass, about 90 remain beyond the day, so the countdown starts with "00:01" and the day
    // itself is not shown.
    const double end = clock->getServerDateTime() + 90'000 + 86'400'000.0 + 3000;
    benefit["endDateMilliseconds"] = end;
    benefit["bonusDaysVip"] = 3;
    screen->show("coins");
    initMarket({goods("coins1", 3, 100, 0, 1)}, {benefit});
    ASSERT_NE(card(0), nullptr);
    auto* offer = dynamic_cast<BenefitMarketItemRenderer*>(card(0));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->headerText(), "Special offer");
    EXPECT_TRUE(offer->isBorderEnabled());
    EXPECT_TRUE(offer->isTimerShown());
    // A whole day and more shows only the day's part.
    EXPECT_EQ(offer->timerText(), formatTimeOfDayUTC(end - clock->getServerDateTime()));
    EXPECT_EQ(offer->timerText().substr(0, 5), "00:01");
    EXPECT_EQ(offer->ribbonText(), "+3 VIP days");
    const auto product = market->getProductByOfferId("benefit_coins_v");
    // The cut is taken from the product's own figure, and the cast drops the fraction, so a change
    // of 33.9 percent would read "-33%".
    const std::string cut = "-" + std::to_string(static_cast<int>(product->howManyPercentHasChanged())) + "%";
    EXPECT_EQ(offer->saleText(), cut);
}

// The client's scene goes with the market in it while something still holds the
// screen: the countdown must stop with its card, and the screen shows nothing more.
TEST_F(MarketViewTest, ADisposedScreenStopsItsCountdownsAndShowsNothingMore) {
    auto benefit = sale("benefit_coins_v", 3, 900, 2, 6.61);
    // Ninety seconds outlast the loading, so the countdown is running when the screen is disposed.
    benefit["endDateMilliseconds"] = clock->getServerDateTime() + 90'000;
    screen->show("coins");
    initMarket({goods("coins1", 3, 100, 0, 1)}, {benefit});
    ASSERT_NE(dynamic_cast<BenefitMarketItemRenderer*>(card(0)), nullptr);
    const std::size_t ticking = runtime.pendingTimers();
    // A second owner keeps the screen object alive past its disposal, which is the situation under
    // test.
    const auto holder = screen;
    holder->dispose();
    EXPECT_FALSE(holder->isShowed());
    EXPECT_EQ(holder->view(), nullptr);
    // Only a drop is required, not zero, because other timers may be pending in the same runtime.
    EXPECT_LT(runtime.pendingTimers(), ticking);
    // Long enough for a countdown left behind to fire several times on a card that is gone.
    runtime.advance(3000);
    // Showing a disposed screen is quietly ignored, even for a valid page.
    holder->show("chips");
    EXPECT_EQ(holder->view(), nullptr);
}

TEST_F(MarketViewTest, TheVipPageSortsTheOffersByDaysAndBuysOrSendsToTheCoins) {
    loadVip();
    // Fifty coins cover the 7-day offer at 30, but neither the 30-day one at 100 nor the 90-day
    // one at 250. This decides the button colours below.
    setBalances(0, 50);
    screen->show("vip");
    initMarket({goods("coins1", 3, 10)});
    auto& vipPage = page<VIPView>();
    ASSERT_TRUE(vipPage.isContentShown());
    ASSERT_EQ(vipPage.tabBar().numTabs(), 3u);  // the respects-only offer gets no tab
    EXPECT_EQ(vipPage.tabBar().tabAt(0)->label(), "7");
    EXPECT_EQ(vipPage.tabBar().tabAt(1)->label(), "30");
    EXPECT_EQ(vipPage.tabBar().tabAt(2)->label(), "90");
    EXPECT_EQ(vipPage.days(), "7 days");
    EXPECT_EQ(vipPage.priceAmount(), "30");
    EXPECT_EQ(vipPage.buyButtonStyleName(), VIPView::GREEN);
    // One text from the locale, filled with the 3 profiles and the bonus of 5000 and split at each
    // ##.
    EXPECT_EQ(vipPage.privileges(),
              (std::vector<std::string>{"Open 3 profiles", "Daily bonus 5000", "VIP badge"}));

    vipPage.tabBar().setSelectedIndex(2);
    validate();
    EXPECT_EQ(vipPage.days(), "90 days");
    EXPECT_EQ(vipPage.buyButtonStyleName(), VIPView::RED);
    // A tap on the red button sends no request and leads to the coins page, where the missing
    // coins can be bought.
    tap(vipPage.buyButton());
    validate();
    EXPECT_TRUE(sent.empty());
    ASSERT_NE(dynamic_cast<CoinsView*>(view().currentView()), nullptr);

    openPage("vip");
    EXPECT_EQ(page<VIPView>().days(), "7 days");  // the fewest days again
    page<VIPView>().tabBar().setSelectedIndex(2);
    validate();
    // 300 coins now cover the price of 250. The button has to turn green while the page stays open
    // and the 90-day tab stays selected.
    me()->updateCurrency(3, 300);
    EXPECT_EQ(page<VIPView>().buyButtonStyleName(), VIPView::GREEN);
    tap(page<VIPView>().buyButton());
    // Offer 13 is the 90-day one, paid in currency 3. The earlier tap left nothing behind.
    EXPECT_EQ(sent, std::vector<std::string>{"becomeVIP 13 3"});
}

TEST_F(MarketViewTest, TheExchangePageFollowsItsTypesRulesAndBalances) {
    // Balances and exchange type go in; scarcity, slider range and the two texts come out. Type 0
    // gives coins for chips, 2 coins for messages, and 3 chips for coins.
    struct Case {
        const char* name;
        double chips, coins;
        int type;
        bool scarce;
        double minimum, maximum;
        const char* give;
        const char* get;
    };
    // One coin buys 10K chips or 10 messages, and 100K chips buy one coin. The top of the range is
    // the largest full step: 250,000 chips allow 200,000. When the balance is too small, minimum
    // and maximum are equal.
    for (const Case& c : {
             Case{"no coins", 500, 0, 0, true, 1, 1, "1", "10K"},
             Case{"five coins for chips", 0, 5, 0, false, 1, 5, "1", "10K"},
             Case{"coins for messages", 0, 5, 2, false, 1, 5, "1", "10"},
             Case{"too few chips", 99'999, 5, 3, true, 100'000, 100'000, "100K", "1"},
             Case{"chips for coins", 250'000, 0, 3, false, 100'000, 200'000, "100K", "1"},
         }) {
        setBalances(c.chips, c.coins);
        screen->show("exchange");
        validate();
        auto& exchange = page<PageExchange>();
        exchange.setCurrentExchangeType(c.type);
        validate();
        EXPECT_EQ(exchange.isScarcityShown(), c.scarce) << c.name;
        EXPECT_EQ(exchange.buttonStyleName(), c.scarce ? PageExchange::RED : PageExchange::GREEN) << c.name;
        EXPECT_EQ(exchange.slider().minimum(), c.minimum) << c.name;
        EXPECT_EQ(exchange.slider().maximum(), c.maximum) << c.name;
        EXPECT_EQ(exchange.giveText(), c.give) << c.name;
        EXPECT_EQ(exchange.getText(), c.get) << c.name;
        if (c.scarce) {
            EXPECT_EQ(exchange.scarcityText(), c.type == 3 ? "Not enough chips" : "Not enough coins")
                << c.name;
        }
        // The market must be closed before the next case, because showing it again while open
        // would keep the page of this one.
        screen->close();
        validate();
    }

    setBalances(250'000, 3);
    screen->show("exchange");
    validate();
    auto& exchange = page<PageExchange>();
    exchange.setCurrentExchangeType(PageExchange::EXCHANGE_TYPE_COINS);
    // Two steps of 100,000 chips, hence two coins on the other side.
    exchange.slider().setValue(200'000);
    validate();
    EXPECT_EQ(exchange.getText(), "2");
    tap(exchange.button());
    exchange.setCurrentExchangeType(PageExchange::EXCHANGE_TYPE_RESPECTS);
    exchange.slider().setValue(2);
    tap(exchange.button());
    // The first number is the amount given and the second the currency wanted: 200,000 chips for
    // coins (3), then 2 coins for respects (6).
    EXPECT_EQ(sent, (std::vector<std::string>{"exchange 200000 3", "exchange 2 6"}));
    // A balance update puts the slider back to its minimum.
    me()->updateCurrency(3, 4);
    // The slider stood at 2, which 4 coins would still allow, so it is the update itself that
    // resets it.
    EXPECT_EQ(exchange.sliderValue(), 1);

    setBalances(0, 0);
    // With nothing to give, the button sends no third request and opens the coins page instead.
    tap(exchange.button());
    validate();
    EXPECT_EQ(sent.size(), 2u);
    ASSERT_NE(dynamic_cast<CoinsView*>(view().currentView()), nullptr);
}

// The amounts read in the middle of their boxes, whatever the box's height.
TEST_F(MarketViewTest, TheExchangeAmountsSitInTheMiddleOfTheirBoxes) {
    setBalances(250'000, 3);
    screen->show("exchange");
    validate();
    const auto& exchange = page<PageExchange>();
    // Finds the rectangle that the visible glyphs cover on the stage, so that the empty space of
    // the font's line does not count towards the middle.
    const auto inkOf = [](const ui::Label& label) {
        const auto* text = bitmapTextIn(label);
        EXPECT_NE(text, nullptr);
        // The glyphs alone: the text's own box is as tall as the font's line.
        scene::Rect ink{};
        // The first glyph replaces the empty rectangle. Uniting with it would stretch the ink to
        // the text's origin.
        bool first = true;
        for (const auto& g : text->layout().glyphs) {
            const scene::Rect glyph{g.x, g.y, g.glyph->texture->width() * g.scale,
                                    g.glyph->texture->height() * g.scale};
            ink = first ? glyph : ink.united(glyph);
            first = false;
        }
        // Both corners are converted, so scaling between the text and the stage is included in the
        // size.
        const auto top = text->localToGlobal({ink.x, ink.y});
        const auto bottom = text->localToGlobal({ink.x + ink.width, ink.y + ink.height});
        return scene::Rect{top.x, top.y, bottom.x - top.x, bottom.y - top.y};
    };
    const std::pair<const char*, const ui::Label*> boxes[] = {
        {"give", &exchange.giveLabel()},
        {"get", &exchange.getLabel()},
    };
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        const auto outer = box->bounds(nullptr);
        const auto ink = inkOf(*box);
        // A label without glyphs would give an ink of zero height, and measuring its middle would
        // mean nothing.
        ASSERT_GT(ink.height, 0);
        EXPECT_GT(outer.height, ink.height);
        // The middles may differ by 8 percent of the box, so a box 50 high allows 4. The margin
        // grows with the box and needs no fixed pixel value.
        EXPECT_NEAR(ink.y + ink.height / 2, outer.y + outer.height / 2, outer.height * 0.08);
        EXPECT_NEAR(ink.x + ink.width / 2, outer.x + outer.width / 2, outer.width * 0.08);
    }
}

}  // namespace
}  // namespace qx::market::test
