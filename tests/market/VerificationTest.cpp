/*
 * Checks how a store purchase is verified with the server: which method and body are sent, which
 * answers accept the purchase, and how silence or a lost connection ends. Each test starts a
 * verification, feeds an answer or lets time pass, and then looks at the promise, which settles
 * only after the runtime has advanced.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "market/service/PurchaseVerification.h"

namespace qx::market::test {
namespace {

class VerificationTest : public MarketFixture, public ::testing::Test {
protected:
    // The token and order id are distinctive strings, so that a search through the log can tell
    // whether either was written there.
    QxPurchase purchase{"chips1", "tok-1", "order-1", {}, {}, {}};

    async::Promise<void> verify(runtime::Platform platform = runtime::Platform::Android) {
        // The shared pointer is released on return, and the tests keep nothing but the promise.
        auto v = std::make_shared<PurchaseVerification>(runtime, billingProvider, platform, "air.qx");
        return v->verify(purchase);
    }
    // Meant for a rejected promise, as it describes the error stored in it.
    static std::string messageOf(const async::Promise<void>& p) { return async::describe(p.error()); }
};

TEST_F(VerificationTest, TheAnswerDecides) {
    struct Row {
        nlohmann::json body;
        std::string status;
        bool accepted;
        std::string message;
    };
    // A missing code, a null code and PAYMENT_ERROR all accept the purchase. Another code refuses
    // it even though the status is "ok".
    const std::vector<Row> rows = {
        {nlohmann::json::object(), "ok", true, ""},
        {{{"error_code", nullptr}}, "ok", true, ""},
        {{{"error_code", "PAYMENT_ERROR"}}, "ok", true, ""},
        {{{"error_code", "SIGNATURE"}}, "ok", false, "Verify purchase error"},
        {{{"error", "x"}}, "error", false, "Verify purchase error"},
    };
    for (const Row& row : rows) {
        auto p = verify();
        answer("verifyGooglePayment", row.body, row.status);
        runtime.advance(1);
        EXPECT_EQ(p.isResolved(), row.accepted) << row.body.dump();
        if (!row.accepted) {
            EXPECT_NE(messageOf(p).find(row.message), std::string::npos) << messageOf(p);
        }
    }
}

TEST_F(VerificationTest, AndroidSendsTokenAndOrderIosTheReceipt) {
    verify();
    EXPECT_EQ(client.methods.back(), "verifyGooglePayment");
    EXPECT_EQ(
        client.bodies.back(),
        (nlohmann::json{
            {"packageName", "air.qx"}, {"productId", "chips1"}, {"token", "tok-1"}, {"orderId", "order-1"}}));
    // On iOS the order id travels as the receipt, and the token and product are left out.
    verify(runtime::Platform::IOS);
    EXPECT_EQ(client.methods.back(), "verifyIosPayment");
    EXPECT_EQ(client.bodies.back(), (nlohmann::json{{"receipt", "order-1"}}));
}

TEST_F(VerificationTest, NoAnswerAndNoConnectionFailWithoutRefusing) {
    auto silent = verify();
    // 31 seconds outlast the wait for an answer.
    runtime.advance(31'000);
    ASSERT_TRUE(silent.isRejected());
    EXPECT_NE(messageOf(silent).find("Verify purchase time out"), std::string::npos);
    client.connected = false;
    auto offline = verify();
    runtime.advance(1);
    ASSERT_TRUE(offline.isRejected());
    try {
        std::rethrow_exception(offline.error());
    } catch (const VerificationError& e) {
        EXPECT_EQ(e.message(), "Verify purchase error");
        // A lost connection says nothing about the purchase itself, so the error must not be
        // marked as a refusal.
        EXPECT_FALSE(e.isRefused());
    }
    // Neither the token nor the order id reaches the log.
    for (const auto& entry : log->entries()) {
        EXPECT_EQ(entry.text.find("tok-1"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("order-1"), std::string::npos) << entry.text;
    }
}

}  // namespace
}  // namespace qx::market::test
