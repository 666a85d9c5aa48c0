/*
 * Checks how PlayMarketBillingManager turns store events into settled promises, with a scripted
 * kit in place of the real store. A test starts a request, emits the events the store would send
 * and advances the clock by 1 ms so that the outcome reaches the promise. The kit also logs the
 * calls made to it, which shows when an entry is finished or consumed and when it must be left
 * alone.
 */
#include <gtest/gtest.h>

#include "market/service/billing/BillingErrors.h"
#include "market/service/billing/PlayMarketBillingManager.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::market::test {
namespace {

using Event = sdk::PlayBillingEvent;
using State = sdk::StorePurchase::State;

// Gives -9999 for an error that is not a qx::Error, so a wrong type shows up as a failed
// comparison. The error must be set, so callers assert the rejection first.
int idOf(const async::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const qx::Error& e) {
        return e.errorID();
    } catch (...) {
        return -9999;
    }
}

class PlayMarketBillingTest : public ::testing::Test {
protected:
    runtime::ManualRuntime runtime;
    std::shared_ptr<sdk::ScriptedPlayBillingKit> kit = std::make_shared<sdk::ScriptedPlayBillingKit>();
    // Declared after runtime and kit because make uses both.
    std::shared_ptr<PlayMarketBillingManager> play = make("KEY");

    std::shared_ptr<PlayMarketBillingManager> make(const std::string& key) {
        auto manager = std::make_shared<PlayMarketBillingManager>(runtime, kit, key, true);
        manager->setPriceText([](double price, const std::string& code) {
            // Shows the price times 100 without decimals, so 0.99 with the code EUR becomes "EUR
            // 99".
            return code + " " + std::to_string(static_cast<int>(price * 100));
        });
        return manager;
    }
    static sdk::StorePurchase entry(const std::string& id, State state) {
        // The second value comes back as the purchase token and the third as the order id.
        // Building both from the product id lets a test see which entry was used.
        return sdk::StorePurchase{id, "tx-" + id, "receipt-" + id, state};
    }
    void emit(const std::string& type, std::vector<sdk::StorePurchase> purchases = {},
              std::string code = {}) {
        kit->emit(Event{type, "msg", std::move(code), std::move(purchases), {}});
        // Promises settle through the runtime, so without this step the checks after an event
        // would still see them pending.
        runtime.advance(1);
    }
};

TEST_F(PlayMarketBillingTest, SetUpSharesOnePromiseAndEachRefusalHasItsId) {
    auto first = play->init();
    EXPECT_TRUE(first.isSameAs(play->init()));
    emit(Event::SETUP_SUCCESS);
    EXPECT_TRUE(first.isResolved());
    EXPECT_TRUE(play->hasMarketAccess());

    struct Row {
        std::string key;
        bool supported;
        bool starts;
        std::string failureCode;  // of a set-up failure event; empty: none sent
        int id;
    };
    // A blank key is refused with id 0, and a store that lacks support or doesn't start is refused
    // without any event. In the last row the set-up starts and then fails, and the event's text
    // code "6" becomes the id 6.
    const std::vector<Row> rows = {
        {"  ", true, true, "", 0},
        {"KEY", false, true, "", PlayMarketBillingError::IS_NOT_SUPPORTED},
        {"KEY", true, false, "", 3},
        {"KEY", true, true, "6", 6},
    };
    for (const Row& row : rows) {
        kit->supported = row.supported;
        kit->setupStarts = row.starts;
        auto manager = make(row.key);
        auto init = manager->init();
        if (!row.failureCode.empty()) {
            emit(Event::SETUP_FAILED, {}, row.failureCode);
        }
        runtime.advance(1);
        ASSERT_TRUE(init.isRejected()) << row.key << row.failureCode;
        EXPECT_EQ(idOf(init.error()), row.id);
        // The kit is shared by the rows, so its flags are put back before the second init and the
        // next row.
        kit->supported = true;
        kit->setupStarts = true;
        EXPECT_FALSE(manager->init().isSameAs(init));  // a refusal is tried afresh
    }
}

TEST_F(PlayMarketBillingTest, PricesComeFromTheStoreAndAMissingOfferFailsTheLookUp) {
    auto known = std::make_shared<MarketProductModel>();
    known->setOfferId("chips1");
    known->setPrice(1);
    auto missing = std::make_shared<MarketProductModel>();
    missing->setOfferId("chips9");
    auto look = play->getProductsInfo({known, missing});
    // Both ids go out in one request, in the order of the list.
    EXPECT_EQ(kit->calls.back(), "getProducts chips1 chips9");
    // Emitted directly, because the emit helper has no place for product prices.
    kit->emit(Event{Event::PRODUCTS_LOADED, "", "", {}, {{"chips1", 0.99, " EUR "}, {"x", 1, "USD"}}});
    runtime.advance(1);
    ASSERT_TRUE(look.isRejected());
    EXPECT_NE(async::describe(look.error()).find("Products info not found, offerId: chips9"),
              std::string::npos);
    // The look-up fails because of "chips9", yet the product that was found keeps the store's
    // price of 0.99 in place of its earlier 1.
    EXPECT_EQ(known->price(), 0.99);
    EXPECT_EQ(known->priceToString(), "EUR 99");  // the code read when the text is asked
    // The spaces around the code are trimmed, and the "USD" of the product nobody asked for does
    // not replace it.
    EXPECT_EQ(play->currencyCode(), "EUR");
    // An empty list is refused, not resolved with nothing.
    auto empty = play->getProductsInfo({});
    runtime.advance(1);
    EXPECT_TRUE(empty.isRejected());
}

TEST_F(PlayMarketBillingTest, APurchaseSettlesOnlyOnItsOwnEntry) {
    auto bought = play->purchase("coins2");
    // One purchase may be open at a time, even when the second is for another product.
    auto second = play->purchase("coins3");
    runtime.advance(1);
    EXPECT_TRUE(second.isRejected());
    // Neither entry may settle the purchase: the first is paid but belongs to another product, and
    // the second is the right product but still in progress.
    emit(Event::PURCHASE_UPDATE, {entry("coins9", State::Purchased), entry("coins2", State::Purchasing)});
    EXPECT_TRUE(bought.isPending());
    emit(Event::PURCHASE_UPDATE, {entry("coins2", State::Purchased)});
    ASSERT_TRUE(bought.isResolved());
    EXPECT_EQ(bought.value().purchaseToken, "tx-coins2");
    EXPECT_EQ(bought.value().orderId, "receipt-coins2");
    // A paid entry is never finished here: it waits for the verification and the consume.
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "finish coins9"), 0);
}

TEST_F(PlayMarketBillingTest, FailuresByCodeAndState) {
    struct Row {
        std::string code;
        int id;
    };
    // Two different codes both count as a cancel. Code "6" gives id 0 here, although a failed
    // set-up with the same code keeps it as its id.
    const std::vector<Row> codes = {{"1", PurchaseError::CANCEL},
                                    {"-1005", PurchaseError::CANCEL},
                                    {"7", PlayMarketBillingResponseCodes::ITEM_ALREADY_OWNED},
                                    {"6", 0}};
    for (const Row& row : codes) {
        auto bought = play->purchase("chips1");
        // The event carries a paid entry on purpose: a failure must not finish it, which the count
        // after the loop confirms.
        emit(Event::PURCHASE_FAILED, {entry("chips1", State::Purchased)}, row.code);
        ASSERT_TRUE(bought.isRejected()) << row.code;
        EXPECT_EQ(idOf(bought.error()), row.id) << row.code;
    }
    EXPECT_EQ(std::count(kit->calls.begin(), kit->calls.end(), "finish chips1"), 0);

    auto deferred = play->purchase("chips2");
    // A deferred payment ends the request with the PENDING id and frees the way for the next
    // purchase.
    emit(Event::PURCHASE_UPDATE, {entry("chips2", State::Deferred)});
    ASSERT_TRUE(deferred.isRejected());
    EXPECT_EQ(idOf(deferred.error()), PurchaseError::PENDING);
    EXPECT_FALSE(play->purchase("chips3").isRejected());  // the next one may start

    // "chips3" is the purchase started in the check above. A cancelled entry holds nothing to
    // verify, so it is finished in the store at once.
    emit(Event::PURCHASE_UPDATE, {entry("chips3", State::Cancelled)});
    EXPECT_EQ(kit->calls.back(), "finish chips3");
}

TEST_F(PlayMarketBillingTest, RestoreCollectsPaidEntriesAndPendingOnesNameTheirToken) {
    auto restored = play->restorePurchases();
    EXPECT_TRUE(restored.isSameAs(play->restorePurchases()));
    // Entries are gathered until the success event arrives. Restored and Purchased ones count, the
    // Failed one is left out, and the empty update that follows changes nothing.
    emit(Event::PURCHASE_UPDATE,
         {entry("a", State::Restored), entry("b", State::Failed), entry("c", State::Purchased)});
    emit(Event::PURCHASE_UPDATE);
    emit(Event::RESTORE_SUCCESS);
    ASSERT_TRUE(restored.isResolved());
    ASSERT_EQ(restored.value().size(), 2u);
    EXPECT_EQ(restored.value()[1].productId, "c");

    // A new restore starts with an empty list, so "a" and "c" from the previous one do not come
    // back.
    auto none = play->restorePurchases();
    emit(Event::RESTORE_SUCCESS);
    EXPECT_TRUE(none.value().empty());

    // Pending purchases are read from the kit directly and need no event.
    kit->pending = {entry("p", State::Deferred)};
    auto pending = play->pendingPurchases();
    runtime.advance(1);
    ASSERT_EQ(pending.value().size(), 1u);
    EXPECT_EQ(pending.value()[0].purchaseToken, "tx-p");

    auto consumed = play->consume(pending.value()[0]);
    EXPECT_EQ(kit->calls.back(), "consume p");
    // The failure event names no purchase, so it is taken as the answer to the consume in
    // progress.
    emit(Event::CONSUME_FAILED, {}, "8");
    EXPECT_TRUE(consumed.isRejected());
}

}  // namespace
}  // namespace qx::market::test
