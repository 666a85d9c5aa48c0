/*
 * Plays App Store events through a scripted kit and checks how the billing manager settles its
 * promises for set-up, product look-up, purchase, restore and consume. A call returns a promise at
 * once, an event from the kit or the passing of time settles it, and the clock has to be advanced
 * before the result can be read. The kit is shared by the test and the manager, so changing its
 * fields changes what the manager sees.
 */
#include <gtest/gtest.h>

#include "market/service/billing/BillingErrors.h"
#include "market/service/billing/IosBillingManager.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::market::test {
namespace {

using StoreEvent = sdk::AppStoreEvent;

class IosBillingTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
    std::shared_ptr<sdk::ScriptedAppStoreKit> kit = std::make_shared<sdk::ScriptedAppStoreKit>();
    std::shared_ptr<IosBillingManager> ios = std::make_shared<IosBillingManager>(runtime, kit);

    static ProductPtr product(const std::string& offerId) {
        auto p = std::make_shared<MarketProductModel>();
        p->setOfferId(offerId);
        return p;
    }
    // Moves the clock by 1 ms after the event, so that callbacks posted to the runtime have run by
    // the time the caller looks at the promise.
    void emit(StoreEvent event) {
        kit->emit(std::move(event));
        runtime.advance(1);
    }
};

TEST_F(IosBillingTest, SetUpAndALookUpThatIsKeptForLaterCalls) {
    // A refused set-up is not final: the same manager succeeds on a second init() once the kit
    // reports support.
    kit->supported = false;
    auto refused = ios->init();
    runtime.advance(1);
    EXPECT_TRUE(refused.isRejected());
    kit->supported = true;
    auto ready = ios->init();
    runtime.advance(1);
    EXPECT_TRUE(ready.isResolved());
    EXPECT_TRUE(ios->hasMarketAccess());

    auto a = product("app.coins1");
    auto look = ios->getProductsInfo({a});
    emit({StoreEvent::PRODUCT_DETAILS_SUCCESS, {{"app.coins1", 1.99, "de_DE@currency=EUR"}}, {}, ""});
    ASSERT_TRUE(look.isResolved());
    // The currency code is taken from the end of the price's locale text, here
    // "de_DE@currency=EUR".
    EXPECT_EQ(ios->currencyCode(), "EUR");
    EXPECT_EQ(a->price(), 1.99);
    auto b = product("app.coins2");
    // The earlier promise itself comes back, whatever products are passed, so a new product is not
    // filled in by this call.
    EXPECT_TRUE(ios->getProductsInfo({b}).isSameAs(look));
    EXPECT_FALSE(b->currencyFormatter());  // the cached answer leaves it alone

    // Passing false asks the store again instead of using the kept answer. One product without
    // details rejects the whole look-up, although app.coins2 was found.
    auto again = ios->getProductsInfo({b, product("app.gone")}, false);
    emit({StoreEvent::PRODUCT_DETAILS_SUCCESS, {{"app.coins2", 2.99, "x=USD"}}, {}, ""});
    ASSERT_TRUE(again.isRejected());
    EXPECT_NE(async::describe(again.error()).find("Products info not found, offerId: app.gone"),
              std::string::npos);
}

TEST_F(IosBillingTest, PurchasesRunInTheBackgroundAndRecordTheTransaction) {
    auto bought = ios->purchase("app.coins1");
    EXPECT_TRUE(kit->runsInBackground);
    // Only one purchase may be open at a time; the second is rejected without disturbing the
    // first, which still resolves below.
    auto second = ios->purchase("app.coins1");
    runtime.advance(1);
    EXPECT_TRUE(second.isRejected());
    emit({StoreEvent::PURCHASE_SUCCESS, {}, {{"T1", "R1"}}, ""});
    EXPECT_FALSE(kit->runsInBackground);
    ASSERT_TRUE(bought.isResolved());
    // The transaction's first value becomes the product id, so it holds "T1" and not the offer
    // "app.coins1"; the second becomes the order id.
    EXPECT_EQ(bought.value().productId, "T1");
    EXPECT_EQ(bought.value().orderId, "R1");

    auto cancelled = ios->purchase("app.coins1");
    emit({StoreEvent::PURCHASE_CANCEL, {}, {}, ""});
    try {
        // The promise holds an exception pointer, so it is rethrown to reach the typed error. An
        // error of another type would leave the try block and fail the test.
        std::rethrow_exception(cancelled.error());
    } catch (const PurchaseError& e) {
        EXPECT_TRUE(e.isCanceled());
    }
}

TEST_F(IosBillingTest, RestoreNeedsUnfinishedTransactionsAndAConsumeWaitsForItsOwnFinish) {
    // With nothing unfinished in the kit, a restore is rejected rather than resolved with an empty
    // list.
    auto none = ios->restorePurchases();
    runtime.advance(1);
    EXPECT_TRUE(none.isRejected());
    kit->pending = {{"T1", "R1"}, {"T2", "R2"}};
    auto two = ios->restorePurchases();
    runtime.advance(1);
    ASSERT_EQ(two.value().size(), 2u);
    EXPECT_EQ(two.value()[1].orderId, "R2");
    EXPECT_TRUE(two.value()[1].receipt.empty());

    auto first = ios->consume(two.value()[0]);
    auto second = ios->consume(two.value()[1]);
    // Both consumes are waiting, and the finish event names T2, so only the second resolves. The
    // first must not take another transaction's finish as its own.
    emit({StoreEvent::FINISH_SUCCESS, {}, {{"T2", ""}}, ""});
    EXPECT_TRUE(second.isResolved());
    EXPECT_TRUE(first.isPending());
    // Without a finish event of its own, a consume is rejected once this wait has passed.
    runtime.advance(IosBillingManager::CONSUME_WAIT_MS);
    EXPECT_TRUE(first.isRejected());
    auto pending = ios->pendingPurchases();
    runtime.advance(1);
    // Neither purchase is listed as pending any more, even though the first consume ended in a
    // time-out.
    EXPECT_TRUE(pending.value().empty());
}

}  // namespace
}  // namespace qx::market::test
