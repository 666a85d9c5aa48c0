// The market of a whole desktop client over a real broker and a sandbox of its own
// (scenarios desktop.json and market.json), wired as the desktop client wires it.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/format/NumberFormatter.h"
#include "fixtures/TestServers.h"
#include "market/service/MarketService.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/products/ProductsView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/lists/List.h"
#include "server/session/SessionFakes.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "table/session/actions/SessionNeighbours.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;

using qx::testing::kScenarios;
using qx::testing::linesOf;

// Keeps no state between tests: each test builds its own broker, sandbox and client, so the
// request counts checked below start from an empty log.
class MarketRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

TEST_F(MarketRunTest, ACoinsPackBoughtIsVerifiedByTheServerAndItsBalancePushReachesThePlayer) {
    // Declaration order matters here: the sandbox is built on the broker and the client's
    // overrides on both, and as locals they are destroyed in reverse, the client first.
    qx::testing::PrivateBroker broker("market");
    qx::testing::PrivateSandbox sandbox(broker, "market",
                                        {kScenarios + "/desktop.json", kScenarios + "/market.json"});
    // One property per line, so the nickname must end with a newline before the server's own
    // overrides follow.
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("market") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("market-run");
    testing::NetworkClient client(overrides);
    auto& context = client.context;
    ASSERT_TRUE(testing::reachesTheLobby(client));
    // The start-up's configuration step loaded the VIP offers.
    EXPECT_EQ(linesOf(sandbox.log(), "getVIPOffersList").size(), 1u);

    auto& injector = context.context().injector();
    auto market = injector.getInstance<market::MarketService>();
    auto ready = market->initMarket();
    // Waits for the promise to settle either way, so a rejection ends the wait at once and is told
    // apart from a timeout by the next assertion.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !ready.isPending(); }, 20s))
        << context.logBuffer().localeCache();
    ASSERT_TRUE(ready.isResolved()) << context.logBuffer().localeCache();
    const auto log = sandbox.log();
    for (const char* operation : {"getAllGoods", "getSaleGoodsNew"}) {
        const auto lines = linesOf(log, operation);
        ASSERT_EQ(lines.size(), 1u) << operation;
        // The whole body is compared, so an extra field fails as surely as a missing one.
        EXPECT_EQ(lines[0]["body"], (nlohmann::json{{"socialNetType", "GUEST"}})) << operation;
    }
    // The special offer is priced from the regular chip packs.
    const auto special = market->getProductByOfferId("chips_v3");
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(special->hasOldPrice());

    auto me = injector.getInstance<UserApplicationModel>();
    // The loop does not run between these two calls, so no server reply can be handled before the
    // second is made. The first is expected to resolve and the second to be rejected.
    auto bought = market->purchase(market->getProductByOfferId("coins4"));
    auto again = market->purchase(market->getProductByOfferId("coins4"));
    // The promise and the balance are awaited together, because neither shows that the other has
    // arrived. If the purchase settles while currency 3 is still below 210, the loop keeps running
    // until the push is applied.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return !bought.isPending() && me->getCurrencyAmountById(3) == 210; }, 20s))
        << context.logBuffer().localeCache();
    EXPECT_TRUE(bought.isResolved());
    EXPECT_TRUE(again.isRejected());
    // The log is read afresh, since the copy taken above dates from before the purchase.
    const auto verified = linesOf(sandbox.log(), "verifyGooglePayment");
    // A count of one also shows that the rejected call sent nothing to verify. It has to be an
    // assertion that stops the test, as the next line indexes the first entry.
    ASSERT_EQ(verified.size(), 1u);
    const auto& body = verified[0]["body"];
    EXPECT_EQ(body["productId"], "coins4");
    // Only the presence of the key is checked, its value is left open.
    EXPECT_TRUE(body.contains("packageName"));
    // The sandbox's log masks the purchase's secrets, as the client's does.
    EXPECT_EQ(body["token"], "***");
    EXPECT_EQ(body["orderId"], "***");
    const std::string clientLog = context.logBuffer().localeCache();
    // The search is for the prefix alone, so a token with any ending would be found.
    EXPECT_EQ(clientLog.find("mock-token-"), std::string::npos);
    EXPECT_EQ(clientLog.find("mock-order-"), std::string::npos);
    // This line proves that the log did record the purchase; without it, the two absences above
    // would also hold for an empty log.
    EXPECT_NE(clientLog.find("purchase complete"), std::string::npos);

    // A double tap on the VIP page's buy button sends one request.
    me->becomeVIP(11, 3);
    me->becomeVIP(11, 3);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !linesOf(sandbox.log(), "becomeVIP").empty(); }, 10s));
    // The condition is never true, so the loop runs for the full 500 ms. The wait before it ends
    // at the first request, and a second one needs this time to show up in the count.
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    const auto vip = linesOf(sandbox.log(), "becomeVIP");
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0]["body"], (nlohmann::json{{"offerId", 11}, {"currencyId", 3}}));
}

// The lobby's way into the market: its strip holds the market behind its own interface.
TEST_F(MarketRunTest, TheLobbyOpensTheMarketWhoseCoinsCardIsBoughtAndTheFooterFollows) {
    qx::testing::PrivateBroker broker("marketview");
    qx::testing::PrivateSandbox sandbox(broker, "marketview",
                                        {kScenarios + "/desktop.json", kScenarios + "/market.json"});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("marketview") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("market-view-run");
    testing::NetworkClient client(overrides);
    auto& stage = client.stage;
    auto& context = client.context;
    ASSERT_TRUE(testing::reachesTheLobby(client));

    auto& injector = context.context().injector();
    // The first lobby popups go first, as the player would close them: the scenario's
    // special offer opens once the market is ready.
    auto popups = injector.getInstance<theme::PopupManager>();
    // The offer is awaited before the clearing; closing the popups earlier would let it open
    // later, over the market, where it could take the tap.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return popups->isPopupShowing(theme::PopupClass::of<market::PopupBenefitView>()); }, 20s))
        << context.logBuffer().localeCache();
    popups->closeAll(true);
    // Opened through the interface but observed through MarketScreen below, so the test relies on
    // both leading to the same screen.
    injector.getInstance<table::IMarketView>()->show("coins");
    auto screenOfMarket = injector.getInstance<market::MarketScreen>();
    // Looked up anew on each call, and null while there is no view or another page is current.
    const auto coinsPage = [&]() -> market::ProductsView* {
        auto* view = screenOfMarket->view();
        return view ? dynamic_cast<market::CoinsView*>(view->currentView()) : nullptr;
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            // The order guards the calls: the page is checked for null before its products are
            // read, and the first row must exist because the tap needs its control.
            return screenOfMarket->isShowed() && coinsPage() && !coinsPage()->products().empty() &&
                   coinsPage()->list().rendererForIndex(0);
        },
        30s))
        << "shown " << screenOfMarket->isShowed() << " view " << (screenOfMarket->view() != nullptr)
        << " page " << (coinsPage() != nullptr) << " products "
        << (coinsPage() ? coinsPage()->products().size() : 0u);
    for (const char* operation : {"getAllGoods", "getSaleGoodsNew"}) {
        ASSERT_EQ(linesOf(sandbox.log(), operation).size(), 1u) << operation;
    }
    auto me = injector.getInstance<UserApplicationModel>();
    // Read before the tap, so that any later difference comes after it. Comparing with this value
    // spares the test from knowing what the pack holds.
    const double coinsBefore = me->getCurrencyAmountById(3);
    // The first card: tapped where the player's finger would be.
    auto& card = coinsPage()->list().rendererForIndex(0)->control();
    const std::string offerId = coinsPage()->products().front()->offerId();
    // The card's centre in stage coordinates: a card of 200 by 100 gives the local point (100,
    // 50), which is then moved by the card's place on the stage.
    const scene::Point at = card.localToGlobal({card.width() / 2, card.height() / 2});
    // Both phases use the same point, so the touch is a tap and not a drag of the list.
    stage.processTouch(1, scene::TouchPhase::Began, at, 0);
    stage.processTouch(1, scene::TouchPhase::Ended, at, 10);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return !linesOf(sandbox.log(), "verifyGooglePayment").empty(); }, 20s))
        << context.logBuffer().localeCache();
    const auto verified = linesOf(sandbox.log(), "verifyGooglePayment");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0]["body"]["productId"], offerId);
    // The balance push reaches the footer.
    auto* coinsBox = screenOfMarket->view()->footer().container("coins_currency");
    ASSERT_NE(coinsBox, nullptr);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return me->getCurrencyAmountById(3) != coinsBefore; }, 20s))
        << context.logBuffer().localeCache();
    // The model has changed by now, but the label may follow a little later, so the loop gets a
    // fixed 300 ms before the text is read.
    qx::testing::runLoopUntil([] { return false; }, 300ms);
    // The expected text is formatted from the model's current balance, so the check is that footer
    // and model agree, whatever the sum.
    EXPECT_EQ(coinsBox->label().text(),
              format::NumberFormatter::shared().format(me->getCurrencyAmountById(3), 9));
    // The clearing of popups takes the market off the screen.
    injector.getInstance<theme::IMarketScreen>()->close();
    // Checked without running the loop, so closing has to take effect within the call itself.
    EXPECT_FALSE(screenOfMarket->isShowed());
}

}  // namespace
}  // namespace qx::app
