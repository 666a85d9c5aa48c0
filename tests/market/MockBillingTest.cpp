/*
 * Pins down how the mock store behaves, since the market tests rely on its delays, scripted
 * outcomes and kept purchases. settlesAfter drives the fixture's clock until a promise settles,
 * and the tests use it both to measure a delay and simply to let time pass. Purchases live outside
 * the manager object, so a second mock from the same fixture sees what the first one left.
 * Settings can be changed while a mock is in use and take effect on its next request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MarketFixture.h"
#include "market/service/billing/BillingErrors.h"

namespace qx::market::test {
namespace {

class MockBillingTest : public MarketFixture, public ::testing::Test {
protected:
    std::shared_ptr<MockBillingManager> mock = makeMock();

    // The moment (ms from now) each promise settles, 10 ms steps.
    template <class P>
    std::int64_t settlesAfter(const P& promise) {
        // Checks before it advances, so a promise that is already settled gives 0 and a delay
        // between two steps is rounded up. One that stays pending gives -1, which also fails a
        // comparison with an expected delay. The clock is shared: other open promises move forward
        // as well.
        for (std::int64_t t = 0; t <= 10'000; t += 10) {
            if (!promise.isPending()) {
                return t;
            }
            runtime.advance(10);
        }
        return -1;
    }
};

TEST_F(MockBillingTest, DefaultsAnswerAfterTheirDelays) {
    EXPECT_EQ(mock->currencyCode(), "DEV");
    EXPECT_TRUE(mock->isSupported());
    auto init = mock->init();
    // A second call during the set-up joins the first one.
    EXPECT_TRUE(init.isSameAs(mock->init()));
    // The tolerance of 20 ms leaves room for the 10 ms steps.
    EXPECT_NEAR(settlesAfter(init), 1000, 20);
    EXPECT_TRUE(mock->hasMarketAccess());
    auto product = std::make_shared<MarketProductModel>(Currency(0, 100));
    product->setOfferId("chips1");
    product->setPrice(1.5);
    EXPECT_NEAR(settlesAfter(mock->getProductsInfo({product})), 1000, 20);
    EXPECT_EQ(product->priceToString(), "$150");  // the server's price, in the default format
    auto bought = mock->purchase("chips1");
    EXPECT_NEAR(settlesAfter(bought), 3000, 20);
    ASSERT_TRUE(bought.isResolved());
    EXPECT_EQ(bought.value().productId, "chips1");
    // rfind with position 0 matches at the start only, so this is a test for the prefix.
    EXPECT_EQ(bought.value().purchaseToken.rfind("mock-", 0), 0u);
    EXPECT_EQ(bought.value().toString(), "QxPurchase{productId=chips1}");
    auto restored = mock->restorePurchases();
    EXPECT_NEAR(settlesAfter(restored), 1000, 20);
    // The purchase made above is owned until it is consumed, so a restore hands it back.
    EXPECT_EQ(restored.value().size(), 1u);
    auto consumed = mock->consume(bought.value());
    EXPECT_NEAR(settlesAfter(consumed), 3000, 20);
    EXPECT_TRUE(mock->owned().empty());
    auto pending = mock->pendingPurchases();
    EXPECT_NEAR(settlesAfter(pending), 1000, 20);
    EXPECT_TRUE(pending.value().empty());
}

TEST_F(MockBillingTest, ScriptedPurchasesAnswerAsAStore) {
    using O = MockBillingManager::PurchaseOutcome;
    // A plain failure has id 0, so it can't be mistaken for a cancel, a pending payment or an
    // owned product.
    const std::vector<std::pair<O, int>> rows = {
        {O::Cancel, PurchaseError::CANCEL},
        {O::Failure, 0},
        {O::Pending, PurchaseError::PENDING},
        {O::AlreadyOwned, PlayMarketBillingResponseCodes::ITEM_ALREADY_OWNED}};
    for (const auto& [outcome, id] : rows) {
        mock->scriptPurchase(outcome);
        auto bought = mock->purchase("coins2");
        // Used for its side effect of moving the clock; the delay is not checked.
        settlesAfter(bought);
        ASSERT_TRUE(bought.isRejected());
        try {
            std::rethrow_exception(bought.error());
        } catch (const PurchaseError& e) {
            EXPECT_EQ(e.errorID(), id);
        }
    }
    // Of the four outcomes, only Pending leaves a record behind.
    EXPECT_EQ(mock->pending().size(), 1u);
}

TEST_F(MockBillingTest, OwnedAndPendingPurchasesSurviveARestartAndAnOwnedOneIsNotSoldTwice) {
    auto bought = mock->purchase("chips1");
    mock->scriptPurchase(MockBillingManager::PurchaseOutcome::Pending);
    auto pending = mock->purchase("chips2");
    // Both purchases started at the same moment, so waiting for the second one settles the first
    // as well.
    settlesAfter(pending);
    // Drops the mock, so whatever the next one knows must come from what the fixture keeps.
    mock.reset();

    auto again = makeMock();
    ASSERT_EQ(again->owned().size(), 1u);
    ASSERT_EQ(again->pending().size(), 1u);
    EXPECT_EQ(again->pending()[0].productId, "chips2");
    auto second = again->purchase("chips1");
    settlesAfter(second);
    EXPECT_TRUE(second.isRejected());
    // The product can be sold again only after this consume has run its 3000 ms.
    again->consume(again->owned()[0]);
    runtime.advance(3000);
    auto third = again->purchase("chips1");
    settlesAfter(third);
    EXPECT_TRUE(third.isResolved());
    // Tokens stay distinct across the restart, so two purchases of one product can be told apart.
    EXPECT_NE(third.value().purchaseToken, bought.value().purchaseToken);
}

TEST_F(MockBillingTest, RejectedSettingsAndTheProductCache) {
    MockBillingManager::Settings settings;
    settings.init_rejected = true;
    auto failing = makeMock(settings);
    auto first = failing->init();
    settlesAfter(first);
    EXPECT_TRUE(first.isRejected());
    // Changes the running mock. The refused promise is not reused, so the next init can succeed.
    failing->settings().init_rejected = false;
    auto second = failing->init();
    EXPECT_FALSE(second.isSameAs(first));
    settlesAfter(second);
    EXPECT_TRUE(second.isResolved());

    auto p1 = std::make_shared<MarketProductModel>();
    auto p2 = std::make_shared<MarketProductModel>();
    auto look = failing->getProductsInfo({p1});
    settlesAfter(look);
    // The second call gets the first look-up's promise although it names another product, and p2
    // is left without a formatter. Passing false goes round this cache, and p2 then has its
    // formatter at once, with no time advanced.
    EXPECT_TRUE(look.isSameAs(failing->getProductsInfo({p2})));
    EXPECT_FALSE(p2->currencyFormatter());
    EXPECT_FALSE(look.isSameAs(failing->getProductsInfo({p2}, false)));
    EXPECT_TRUE(p2->currencyFormatter());
}

// A restore or pending request hands back the purchases its setting names, in place
// of the kept ones; an empty setting hands back none, even with purchases kept.
TEST_F(MockBillingTest, RestoreAndPendingSettingsNameWhatComesBack) {
    // Gives the store something to hand back, so that a setting left unset and an empty list lead
    // to different results.
    auto kept = mock->purchase("chips1");
    settlesAfter(kept);
    ASSERT_EQ(mock->owned().size(), 1u);
    QxPurchase restored;
    restored.productId = "coins5";
    QxPurchase pending;
    pending.productId = "vip7";
    // nullopt means that nothing is set and the kept purchases are returned, while an empty list
    // is a real setting that returns none.
    struct Case {
        std::optional<PurchaseList> restore;
        std::optional<PurchaseList> pending;
        std::vector<std::string> restoredIds;
        std::vector<std::string> pendingIds;
    };
    // In the first row the pending side is empty because no purchase was left pending. The
    // repeated "vip7" must come back twice: a set list is not stripped of duplicates.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, {"chips1"}, {}},
        {PurchaseList{restored}, PurchaseList{pending, pending}, {"coins5"}, {"vip7", "vip7"}},
        {PurchaseList{}, PurchaseList{}, {}, {}},
    };
    const auto ids = [](const PurchaseList& list) {
        std::vector<std::string> out;
        for (const auto& p : list) {
            out.push_back(p.productId);
        }
        return out;
    };
    for (const Case& c : cases) {
        mock->settings().restore_purchases = c.restore;
        mock->settings().pending_purchases = c.pending;
        auto r = mock->restorePurchases();
        auto p = mock->pendingPurchases();
        // Both requests were started together, so this wait brings the pending one forward too.
        settlesAfter(r);
        settlesAfter(p);
        ASSERT_TRUE(r.isResolved());
        ASSERT_TRUE(p.isResolved());
        EXPECT_EQ(ids(r.value()), c.restoredIds);
        EXPECT_EQ(ids(p.value()), c.pendingIds);
    }
    // A rejection still wins over the list.
    mock->settings().restore_purchases = PurchaseList{restored};
    mock->settings().restore_rejected = true;
    auto refused = mock->restorePurchases();
    settlesAfter(refused);
    EXPECT_TRUE(refused.isRejected());
}

}  // namespace
}  // namespace qx::market::test
