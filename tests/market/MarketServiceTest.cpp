/*
 * Checks how MarketService loads its catalogue, sells a product and finishes purchases left in the
 * store, using a hand-driven clock, a scripted server and a mock store. Timed steps move on when a
 * test calls advance, and a server request stays open until answer replies to it, so the calls
 * must follow the chain: store set-up, main list, sale list, prices. A purchase then passes
 * through the store, a server verification and a consume, and the tests look at the state between
 * those steps. A bus listener gathers the completed products, and PurchaseTest starts from a
 * catalogue that is already loaded.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "market/model/MarketEvent.h"
#include "market/model/MarketProductContract.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market::test {
namespace {

// The id is just the length of the offer id, so "chips1" and "chips2" both get 6. Tests have to
// tell products apart by offer id.
nlohmann::json goods(const std::string& offerId, int currency, double amount, int actionType = 0,
                     double price = 1) {
    return {{"id", static_cast<int>(offerId.size())},
            {"offerId", offerId},
            {"actionType", actionType},
            {"currency", currency},
            {"amount", amount},
            {"price", price}};
}
// A sale record gives its quantity as totalAmount, where a main list record uses amount. The old
// price of a new sale offer is worked out from the main list's packs, so a test needs a pack of
// the same currency there or the whole chain is rejected.
nlohmann::json sale(const std::string& offerId, int currency, int total, int actionType = 2,
                    double price = 1) {
    return {{"id", 90},
            {"offerId", offerId},
            {"actionType", actionType},
            {"currency", currency},
            {"totalAmount", total},
            {"price", price}};
}

class MarketServiceTest : public MarketFixture, public ::testing::Test {
protected:
    // Must stay declared above market, whose initializer passes this mock on; members are built in
    // the order of their declaration.
    std::shared_ptr<MockBillingManager> mock = makeMock();
    std::shared_ptr<MarketService> market = std::make_shared<MarketService>(marketServices(mock));
    std::vector<ProductPtr> completed;
    events::ListenerGroup listeners;

    MarketServiceTest() {
        listeners.add(*bus, MarketEvent::ON_PURCHASE_COMPLETE, [this](events::Event& e) {
            // An event without a ProductPtr payload is skipped, so completed grows by one entry
            // for each purchase event that carries a product.
            if (const auto* p = dataOf<ProductPtr>(e)) {
                completed.push_back(*p);
            }
        });
    }

    // Runs the chain with these lists; the store answers after its delays.
    async::Promise<void> init(nlohmann::json main, nlohmann::json saleList = nlohmann::json::array()) {
        // The first 1000 ms cover the mock store's set-up, after which the main list request is
        // open and can be answered. The 10 ms let the chain move on and ask for the sale list, and
        // the last 2000 ms leave room for the 1000 ms price look-up. The promise is returned
        // unchecked, as some tests expect it to be rejected.
        auto p = market->initMarket();
        advance(1000);
        answer("getAllGoods", {{"goods", main}});
        advance(10);
        answer("getSaleGoodsNew", {{"goods", saleList}});
        advance(2000);
        return p;
    }
    ProductPtr product(const std::string& offerId) { return market->getProductByOfferId(offerId); }
    void acceptLastVerification() {
        // An object without an error_code counts as an acceptance. The 10 ms are enough for the
        // purchase to complete but not for the mock's consume, which takes 3000 ms, so the
        // purchase is still owned when this returns.
        answer("verifyGooglePayment", nlohmann::json::object());
        advance(10);
    }
};

TEST_F(MarketServiceTest, CallersDuringTheChainShareItAndEachListIsAskedOnce) {
    auto a = market->initMarket();
    auto b = market->initMarket();
    auto c = market->initMarket();
    EXPECT_TRUE(a.isSameAs(b));
    EXPECT_TRUE(a.isSameAs(c));
    advance(1000);
    answer("getAllGoods", {{"goods", {goods("chips1", 0, 1000)}}});
    advance(10);
    answer("getSaleGoodsNew", {{"goods", nlohmann::json::array()}});
    advance(2000);
    EXPECT_TRUE(a.isResolved());
    EXPECT_EQ(client.count("getAllGoods"), 1);
    EXPECT_EQ(client.count("getSaleGoodsNew"), 1);
    EXPECT_TRUE(market->isAvailable());
    // Once the market is ready a further call gets a resolved promise and sends no request, so the
    // count below stays at 1.
    EXPECT_TRUE(market->initMarket().isResolved());
    EXPECT_EQ(client.count("getAllGoods"), 1);
}

TEST_F(MarketServiceTest, MainListFirstThenNewSaleOffersAndTheLocalRealmGoesAsGuest) {
    // The realm must be set before the chain runs, because both list requests carry the
    // socialNetType that follows from it.
    realm = "LOCAL";
    auto saleB = sale("b", 0, 100, 1);
    // The bonus arrives in flat fields here, while the main list uses a bonusList array. The VIP
    // days and the bonus amount become two separate bonuses, with the VIP one first.
    auto withVip = sale("c_v", 3, 100);
    withVip["bonusDaysVip"] = 3;
    withVip["bonusAmount"] = 100;
    withVip["bonusCurrency"] = 3;
    auto main = nlohmann::json::array(
        {goods("a", 0, 100), goods("b", 0, 500), goods("d_old", 0, 1), goods("e", 3, 10)});
    // The outer braces make an array that holds one object, so product "a" ends up with one bonus.
    main[0]["bonusList"] = {{{"currencyId", 3}, {"amount", 2}}};
    auto p = init(main, {saleB, withVip});
    ASSERT_TRUE(p.isResolved());
    EXPECT_EQ(client.bodies[0], (nlohmann::json{{"socialNetType", "GUEST"}}));
    EXPECT_EQ(client.bodies[1], (nlohmann::json{{"socialNetType", "GUEST"}}));
    // "d_old" is dropped for its ending, and the sale's "b" is dropped because the main list
    // already has that offer id. The entry that stays keeps the main list's amount of 500, not the
    // sale's 100.
    EXPECT_EQ(market->products().getProductOfferIds(), (std::vector<std::string>{"a", "b", "e", "c_v"}));
    EXPECT_EQ(product("b")->currency().amount(), 500);
    EXPECT_EQ(product("b")->bonusCount(), 0u);
    EXPECT_EQ(product("a")->bonusCount(), 1u);
    ASSERT_EQ(product("c_v")->bonusCount(), 2u);
    EXPECT_EQ(product("c_v")->getBonusByIndex(0)->id(), ProductCurrencyType::VIP);
    EXPECT_EQ(product("c_v")->getBonusByIndex(0)->amount(), 3);
    EXPECT_EQ(product("c_v")->getBonusByIndex(1)->amount(), 100);
    // The special offer is priced from the coins packs: one pack of 10 ten times.
    EXPECT_EQ(product("c_v")->oldPrice(), 10);
    // The default text shows the price times 100, so a price of 1 reads "$100".
    EXPECT_EQ(product("e")->priceToString(), "$100");
}

TEST_F(MarketServiceTest, IosOfferIdsBeginWithTheApplicationId) {
    auto services = marketServices(mock);
    services.platform = runtime::Platform::IOS;
    // The helpers read the market member, so replacing it points init and product at the new
    // service.
    market = std::make_shared<MarketService>(services);
    init({goods("a", 0, 100)});
    // The server's "a" is stored under its prefixed id, so on this platform a look-up has to use
    // the prefixed form.
    EXPECT_NE(product("com.qx.poker.a"), nullptr);
}

TEST_F(MarketServiceTest, AFailureEmptiesTheCatalogueAndTheNextCallRunsAgain) {
    // A special offer of a currency without packs cannot be priced.
    auto failed = init({goods("a", 0, 100)}, {sale("s", 3, 50)});
    ASSERT_TRUE(failed.isRejected());
    EXPECT_EQ(market->products().productsCount(), 0u);
    EXPECT_FALSE(market->isAvailable());
    auto again = market->initMarket();
    // A rejected promise is not shared with later callers, unlike one that is pending.
    EXPECT_FALSE(again.isSameAs(failed));
    // 10 ms are enough for the request here, since the store was set up by the first run.
    advance(10);
    EXPECT_EQ(client.count("getAllGoods"), 2);

    // A sale list that does not come in time fails the chain too; an empty one does not.
    answer("getAllGoods", {{"goods", {goods("a", 0, 100)}}});
    // No sale answer is given, and the wait for it runs out within these 6000 ms.
    advance(6000);
    EXPECT_TRUE(again.isRejected());
    EXPECT_TRUE(init({goods("a", 0, 100)}).isResolved());
}

TEST_F(MarketServiceTest, AChainAliveAtDisposeSettlesAndAddsNothing) {
    auto stale = market->initMarket();
    advance(1000);
    // The main list request is still open at this point, so the answer below reaches a chain that
    // has already been stopped. It must not fill the catalogue or go on to the sale list.
    market->dispose();
    answer("getAllGoods", {{"goods", {goods("a", 0, 100)}}});
    advance(3000);
    // Callers that still hold the promise must not hang. Whether it resolves or rejects is left
    // open here.
    EXPECT_FALSE(stale.isPending());
    EXPECT_EQ(market->products().productsCount(), 0u);
    EXPECT_EQ(client.count("getSaleGoodsNew"), 0);
}

TEST_F(MarketServiceTest, OfferAvailability) {
    auto p = std::make_shared<MarketProductModel>();
    const double now = clock->getServerDateTime();
    // An offer with no end date is available, and an end date of 0 means the same. The end itself
    // is exclusive: an offer that ends exactly now is over, and one that ends 1 ms later can still
    // be bought.
    EXPECT_TRUE(MarketService::isActionAvailable(*p, now));
    p->setEndDateMilliseconds(0);
    EXPECT_TRUE(MarketService::isActionAvailable(*p, now));
    p->setEndDateMilliseconds(now);
    EXPECT_FALSE(MarketService::isActionAvailable(*p, now));
    p->setEndDateMilliseconds(now + 1);
    EXPECT_TRUE(MarketService::isActionAvailable(*p, now));
}

// The Windows desktop turns the ads off as soon as the store is asked; elsewhere only a
// completed purchase does, and a cancel leaves them as they were.
TEST_F(MarketServiceTest, TheAdsGoOffEarlyOnlyOnTheWindowsDesktop) {
    // whileAsked is the count straight after purchase returns, before any time passes, and
    // atTheEnd is the running total. A completed purchase on the Windows desktop therefore gives 1
    // and then 2, as the completion turns the ads off once more.
    struct Case {
        bool windows;
        bool cancel;
        int whileAsked;
        int atTheEnd;
    };
    for (const Case c : {Case{true, false, 1, 2}, Case{false, false, 0, 1}, Case{false, true, 0, 0},
                         Case{true, true, 1, 1}}) {
        SCOPED_TRACE(std::string(c.windows ? "windows" : "elsewhere") + (c.cancel ? ", cancel" : ""));
        auto services = marketServices(mock);
        services.windowsDesktop = c.windows;
        // The old market is disposed before its replacement starts on the same mock store.
        market->dispose();
        market = std::make_shared<MarketService>(std::move(services));
        init({goods("chips1", 0, 1000)});
        advance(5000);  // the finishing run
        // Reset after the finishing run, so that the count covers this purchase alone.
        adsOffCount = 0;
        if (c.cancel) {
            mock->scriptPurchase(MockBillingManager::PurchaseOutcome::Cancel);
        }
        auto bought = market->purchase(market->getProductByOfferId("chips1"));
        EXPECT_EQ(adsOffCount, c.whileAsked);
        advance(3000);
        if (!c.cancel) {
            acceptLastVerification();
            // Leaves time for the consume. If "chips1" stayed owned, the store would refuse to
            // sell it in the next case.
            advance(3000);
        }
        EXPECT_EQ(bought.isResolved(), !c.cancel);
        EXPECT_EQ(adsOffCount, c.atTheEnd);
    }
}

// The finishing run after the market is ready: each list found is counted, and a failed
// request names the request that failed; a failed restore never asks for the pending list.
TEST_F(MarketServiceTest, TheFinishingRunLogsEachListAndNamesTheRequestThatFailed) {
    QxPurchase one;
    one.productId = "chips1";
    one.purchaseToken = "t1";
    QxPurchase two = one;
    // Same product with another token: these are two purchases, and the log line must count 2.
    two.purchaseToken = "t2";
    // error is the text expected at error level, or null when no failure is scripted. absent must
    // be missing at both levels; in the last case "purchase error" is the part shared by both
    // failure messages, so it rules out either one.
    struct Case {
        bool restoreRejected;
        bool pendingRejected;
        const char* error;
        const char* absent;
    };
    for (const Case c : {Case{true, false, "restore purchase error: ", "pending purchases not found"},
                         Case{false, true, "pending purchase error: ", "restore purchase error"},
                         Case{false, false, nullptr, "purchase error"}}) {
        SCOPED_TRACE(c.error ? c.error : "no error");
        log->clear();
        market->dispose();
        // Set before init, because the finishing run starts by itself once the market is ready and
        // reads what the store returns then.
        mock->settings().restore_rejected = c.restoreRejected;
        mock->settings().pending_rejected = c.pendingRejected;
        mock->settings().restore_purchases = PurchaseList{one, two};
        mock->settings().pending_purchases = PurchaseList{};
        init({goods("chips1", 0, 1000)});
        advance(3000);
        if (c.error) {
            EXPECT_TRUE(log->contains(logging::LogLevel::Error, c.error));
        }
        EXPECT_FALSE(log->contains(logging::LogLevel::Error, c.absent));
        EXPECT_FALSE(log->contains(logging::LogLevel::Debug, c.absent));
        // The restored list is counted even when the pending request fails afterwards, so this
        // depends on the restore alone.
        EXPECT_EQ(log->contains(logging::LogLevel::Debug, "execute, count: 2"), !c.restoreRejected);
        EXPECT_EQ(log->contains(logging::LogLevel::Debug, "pending purchases not found"),
                  !c.restoreRejected && !c.pendingRejected);
    }
}

class PurchaseTest : public MarketServiceTest {
protected:
    PurchaseTest() {
        // Leaves four products: two regular packs, one of action type 1 and one of type 2. The
        // regular packs of currency 0 also give "benefit1" something to be priced from.
        init({goods("chips1", 0, 1000), goods("chips2", 0, 5000), goods("double1", 0, 2000, 1)},
             {sale("benefit1", 0, 3000)});
    }
    async::Promise<void> buy(const std::string& offerId) { return market->purchase(product(offerId)); }
};

TEST_F(PurchaseTest, ADoubleTapBuysOnceAndOneVerificationGoesOut) {
    auto first = buy("chips1");
    auto second = buy("chips1");
    // The rejection of the second tap arrives through the clock, long before the store answers the
    // first purchase at 3000 ms.
    advance(1);
    EXPECT_TRUE(second.isRejected());
    EXPECT_NE(async::describe(second.error()).find("Purchase error"), std::string::npos);
    advance(3000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    const auto body = client.bodies[static_cast<std::size_t>(client.last("verifyGooglePayment"))];
    EXPECT_EQ(body["productId"], "chips1");
    EXPECT_EQ(body["packageName"], "air.com.qx.poker");
    acceptLastVerification();
    // Resolved 10 ms after the acceptance, while the consume is still running: the buyer does not
    // wait for it.
    EXPECT_TRUE(first.isResolved());
    ASSERT_EQ(completed.size(), 1u);
    // Compares pointers, so the event must carry the catalogue's own object and not a copy.
    EXPECT_EQ(completed[0], product("chips1"));
    EXPECT_EQ(adsOffCount, 1);
    advance(3000);
    EXPECT_TRUE(mock->owned().empty());
}

TEST_F(PurchaseTest, NoAnswerIsSentAgainAfterFiveAndFifteenSeconds) {
    auto bought = buy("chips2");
    // The store answers at 3 s and the first verification goes out. It gets 30 s to be answered,
    // then a 5 s pause leads to the second one; another 30 s and a 15 s pause lead to the third.
    advance(3000);
    advance(30'000);  // no answer
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    advance(5000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 2);
    advance(30'000);
    // Stops 1 s short of the 15 s pause, which shows that the second pause is longer than the
    // first.
    advance(14'000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 2);
    advance(1000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 3);
    // The repeated request names the token of the purchase held by the store, so sending it again
    // does not stand for a new purchase.
    EXPECT_EQ(client.bodies[static_cast<std::size_t>(client.last("verifyGooglePayment"))]["token"],
              mock->owned().at(0).purchaseToken);
    acceptLastVerification();
    advance(3000);
    EXPECT_TRUE(bought.isResolved());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(mock->owned().empty());  // one consume
}

TEST_F(PurchaseTest, ARefusalIsFinalAndThePurchaseStaysInTheStore) {
    auto bought = buy("chips1");
    advance(3000);
    // An answer with an error code is still an answer, so it is not sent again as silence would
    // be. Nothing is consumed, no completion is raised and the ads stay on.
    answer("verifyGooglePayment", {{"error_code", "INVALID"}});
    advance(60'000);
    EXPECT_TRUE(bought.isRejected());
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(mock->owned().size(), 1u);
    EXPECT_EQ(adsOffCount, 0);
}

TEST_F(PurchaseTest, AFailedConsumeStillCompletesAndTheNextInitFinishesIt) {
    // Affects the next consume only; the one made by the later finishing run succeeds without
    // being scripted.
    mock->scriptConsume(MockBillingManager::ConsumeOutcome::Failure);
    auto bought = buy("chips1");
    advance(3000);
    acceptLastVerification();
    advance(3000);
    EXPECT_TRUE(bought.isResolved());
    EXPECT_EQ(completed.size(), 1u);
    ASSERT_EQ(mock->owned().size(), 1u);

    // Disposing first makes init run the whole chain again, and with it the finishing run that
    // finds the purchase still owned.
    market->dispose();
    init({goods("chips1", 0, 1000)});
    advance(1000);  // the store's restore answer
    ASSERT_EQ(client.count("verifyGooglePayment"), 2);
    // In this run the purchase is consumed even though the server answers with PAYMENT_ERROR. The
    // wait below covers the 3000 ms consume.
    answer("verifyGooglePayment", {{"error_code", "PAYMENT_ERROR"}});
    advance(5000);
    EXPECT_TRUE(mock->owned().empty());
    EXPECT_EQ(completed.size(), 1u);  // a finished purchase raises nothing
}

TEST_F(PurchaseTest, AnOwnedProductIsFinishedAndThenSoldAgain) {
    mock->scriptConsume(MockBillingManager::ConsumeOutcome::Failure);
    buy("chips1");
    advance(3000);
    acceptLastVerification();
    advance(3000);
    ASSERT_EQ(mock->owned().size(), 1u);
    // The store refuses because the product is still owned. That refusal itself starts a finishing
    // run, with no new init and no reconnect.
    auto again = buy("chips1");
    advance(3000);
    EXPECT_TRUE(again.isRejected());
    advance(1000);  // the finishing run's restore
    answer("verifyGooglePayment", {{"error_code", "PAYMENT_ERROR"}});
    advance(5000);
    EXPECT_TRUE(mock->owned().empty());
    auto third = buy("chips1");
    advance(3000);
    acceptLastVerification();
    EXPECT_TRUE(third.isResolved());
}

TEST_F(PurchaseTest, ASignOutMidPurchaseLeavesItToTheNextSignIn) {
    auto bought = buy("chips1");
    // The market goes away before the store has answered, but the store still records the purchase
    // at 3000 ms. No verification may go out for it until the next init.
    market->dispose();
    advance(3000);
    EXPECT_FALSE(bought.isPending());
    EXPECT_EQ(client.count("verifyGooglePayment"), 0);
    ASSERT_EQ(mock->owned().size(), 1u);
    init({goods("chips1", 0, 1000)});
    // The finishing run after the new init finds the owned purchase and sends the verification
    // that was left out.
    advance(1000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    acceptLastVerification();
    advance(3000);
    EXPECT_TRUE(mock->owned().empty());
}

TEST_F(PurchaseTest, PendingPurchasesAreFinishedAfterTheRestoredOnes) {
    mock->scriptPurchase(MockBillingManager::PurchaseOutcome::Pending);
    auto bought = buy("chips1");
    advance(3000);
    // The buyer gets a rejection although the purchase lives on in the store's pending list, with
    // nothing owned yet.
    EXPECT_TRUE(bought.isRejected());
    ASSERT_EQ(mock->pending().size(), 1u);
    // The reconnect runs the finishing again.
    bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::RECONNECT_COMPLETE);
    // The restore takes 1000 ms and the pending request follows it with another 1000 ms. The
    // restore brings nothing back, so the one verification comes from the pending list.
    advance(2000);
    EXPECT_EQ(client.count("verifyGooglePayment"), 1);
    acceptLastVerification();
    advance(3000);
    EXPECT_TRUE(mock->pending().empty());
}

TEST_F(PurchaseTest, BuyingADoubleOrSpecialOfferRemovesThemAll) {
    auto regular = buy("chips1");
    advance(3000);
    acceptLastVerification();
    // Buying a regular pack leaves the special offers in place.
    EXPECT_EQ(market->products().productsCount(), 4u);
    advance(3000);
    auto special = buy("double1");
    advance(3000);
    acceptLastVerification();
    // "benefit1" goes too, although it was not the one bought.
    EXPECT_EQ(market->products().getProductOfferIds(), (std::vector<std::string>{"chips1", "chips2"}));
    ASSERT_EQ(completed.size(), 2u);
    // The product is still readable after leaving the catalogue, because the listener's shared
    // pointer keeps it alive.
    EXPECT_EQ(completed[1]->offerId(), "double1");
}

}  // namespace
}  // namespace qx::market::test
