// The player's balances through a whole desktop client over a real broker and a sandbox
// that keeps them as the game server does (the scenarios of the desktop run, with
// desktop-wallet.json): after each operation the server's own-balance push, and the lobby's labels
// with it, hold what the operation cost or paid.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "core/format/NumberFormatter.h"
#include "fixtures/TestServers.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/top/TopLobbyView.h"
#include "market/model/ExchangeCurrencyContract.h"
#include "market/service/MarketService.h"
#include "platform/runtime/Boundary.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/service/bonus/BonusService.h"
#include "server/session/ServerAuthModel.h"
#include "support/GuiApplication.h"
#include "support/SceneDriver.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;

class BalanceRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    BalanceRunTest()
        : broker(runName()),
          // As the desktop run loads them, its video left out.
          sandbox(broker, runName(),
                  {kScenarios + "/desktop-lists.json", kScenarios + "/desktop.json",
                   kScenarios + "/market.json", kScenarios + "/desktop-wallet.json"}) {
        testing::firstLaunchDataHome(runName());
        client =
            std::make_unique<testing::NetworkClient>("localNickName = " + qx::testing::uniqueName("balance") +
                                                     "\n" + testing::serverOverrides(broker, sandbox));
    }

    // Each test's servers and data of its own: ctest runs them side by side.
    static std::string runName() {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Short: the broker's node lives at a path of this name.
        return "balance-" + std::to_string(std::hash<std::string>{}(test) % 100000);
    }

    ApplicationContext& context() { return client->context; }
    inject::Injector& injector() { return context().context().injector(); }
    std::string said() { return context().logBuffer().localeCache(); }

    void startToTheLobby() {
        // Kept for the run: the lobby is made again after each table.
        context().dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                                [this](events::Event&) { lobbyMade = true; });
        context().dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                                [this](events::Event&) { startFailed = true; });
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobbyMade || startFailed; }, 60s))
            << client->console.str();
        ASSERT_TRUE(lobbyMade) << said();
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return top() != nullptr; }, 20s)) << said();
    }

    lobby::TopLobbyView* top() {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* lobby = main ? main->lobbyView() : nullptr;
        return lobby && lobby->isOnStage() && !main->gameView() ? lobby->topLobbyView() : nullptr;
    }

    // The last own-balance push of that currency the sandbox sent, if any.
    std::optional<double> pushed(int currencyId) {
        std::optional<double> amount;
        for (const json& line : sandbox.log()) {
            if (line.value("kind", "") == "wallet" && line.value("event", "") == "balance" &&
                line.value("currencyId", -1) == currencyId) {
                amount = line.at("amount").get<double>();
            }
        }
        return amount;
    }

    // The server's balances and the lobby's labels show these amounts.
    ::testing::AssertionResult shows(double chips, double coins) {
        auto& numbers = format::NumberFormatter::shared();
        const std::string chipsText = numbers.format(chips, lobby::TopLobbyView::AMOUNT_DIGITS);
        const std::string coinsText = numbers.format(coins, lobby::TopLobbyView::AMOUNT_DIGITS);
        const bool ok = qx::testing::runLoopUntil(
            [&] {
                return top() && top()->chips().label().text() == chipsText &&
                       top()->coins().label().text() == coinsText;
            },
            15s);
        const auto me = injector().getInstance<UserApplicationModel>();
        if (ok && pushed(0).value_or(15000) == chips && pushed(3).value_or(0) == coins &&
            me->getCurrencyAmountById(0) == chips && me->getCurrencyAmountById(3) == coins) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "wanted " << chipsText << " / " << coinsText << "; the labels show "
               << (top() ? top()->chips().label().text() + " / " + top()->coins().label().text()
                         : std::string("nothing"))
               << ", the model holds " << me->getCurrencyAmountById(0) << " / "
               << me->getCurrencyAmountById(3) << ", the server pushed " << pushed(0).value_or(-1) << " / "
               << pushed(3).value_or(-1);
    }

    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::unique_ptr<testing::NetworkClient> client;
    bool lobbyMade = false;
    bool startFailed = false;
};

TEST_F(BalanceRunTest, TheBonusTheWheelAPurchaseAnExchangeAndVipDaysMoveTheServersBalanceAndTheLobbyFollows) {
    startToTheLobby();
    ASSERT_TRUE(shows(15000, 0));

    // The day-3 daily bonus: 3,000 chips.
    auto daily = injector().getInstance<rewards::BonusService>()->dailyBonus();
    ASSERT_TRUE(daily && daily->isBonusAvailable()) << said();
    daily->collectBonus();
    EXPECT_TRUE(shows(18000, 0)) << "the bonus";

    // A free spin that stops on 2,000 chips.
    context().dispatcher().dispatchEventClassWith<rewards::BonusEvent>(rewards::BonusEvent::ON_WHEEL_SPIN,
                                                                       rewards::WheelSpinData{"FREE"});
    EXPECT_TRUE(shows(20000, 0)) << "the wheel";

    // The special offer: 3,000,000 chips and 3 VIP days; then a coins pack of 200.
    auto market = injector().getInstance<market::MarketService>();
    auto ready = market->initMarket();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !ready.isPending(); }, 20s)) << said();
    ASSERT_TRUE(ready.isResolved()) << said();
    auto me = injector().getInstance<UserApplicationModel>();
    auto special = market->purchase(market->getProductByOfferId("chips_v3"));
    EXPECT_TRUE(shows(3020000, 0)) << "the special offer";
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return me->isVIP(); }, 10s)) << "its VIP days";
    // One purchase at a time, as the market allows.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !special.isPending(); }, 10s));
    EXPECT_TRUE(special.isResolved());
    auto coins = market->purchase(market->getProductByOfferId("coins4"));
    EXPECT_TRUE(shows(3020000, 200)) << "the coins pack";
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return !coins.isPending(); }, 10s));
    EXPECT_TRUE(coins.isResolved());

    // 65 coins for 650,000 chips, as the exchange page asks.
    UserEvent exchange(UserEvent::EXCHANGE_CURRENCY, market::ExchangeCurrencyData{65, 0});
    context().dispatcher().dispatchEvent(exchange);
    EXPECT_TRUE(shows(3670000, 135)) << "the exchange";

    // VIP for 7 days at 100 coins.
    me->becomeVIP(12, 3);
    EXPECT_TRUE(shows(3670000, 35)) << "the VIP days";
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    EXPECT_TRUE(shows(3670000, 35)) << "nothing more moved";
}

TEST_F(BalanceRunTest, PlayNowBuysInAtMostTheTablesMaximumAndTheLeaveBringsTheTableChipsBack) {
    startToTheLobby();
    ASSERT_TRUE(shows(15000, 0));
    qx::testing::SceneDriver finger(client->stage, client->runtime);
    const auto game = [&]() -> table::PokerGameModelPtr {
        const auto wrapper = injector().tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper ? wrapper->pokerGameModel() : nullptr;
    };
    ASSERT_TRUE(testing::tapPlayNow(context(), client->stage, client->runtime, 60s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return game() && game()->mePokerPlayerIsSitting(); }, 30s))
        << said();
    // The table of small blind 5 takes 2,000 at most; the rest stays the player's.
    auto me = injector().getInstance<UserApplicationModel>();
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return me->getCurrencyAmountById(0) == 13000; }, 15s))
        << "the model holds " << me->getCurrencyAmountById(0);
    EXPECT_EQ(pushed(0), 13000);
    EXPECT_EQ(game()->mePokerPlayer()->balance() + me->getCurrencyAmountById(0), 15000);
    // The seat's own record and the account agree on what is left.
    EXPECT_EQ(game()->mePokerPlayer()->commonBalance(), 13000);

    // Back opens the side panel, its Exit leaves: the table's chips come back.
    injector().getInstance<theme::PopupManager>()->closeAll(true);
    runtime::emitInBoundary(client->runtime, client->runtime.backKey());
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* panel = finger.find<table::scene::GameSidePanelView>(
                [](const table::scene::GameSidePanelView& p) { return p.isOpen(); });
            return panel && finger.tapWhenSteady(panel->button(table::scene::GameSidePanelView::Exit));
        },
        20s))
        << finger.lastMiss() << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return top() != nullptr; }, 30s)) << said();
    const double back = pushed(0).value_or(-1);
    EXPECT_GT(back, 13000 - 2000) << "what the table left the player";
    EXPECT_TRUE(shows(back, 0)) << "the leave";
}

}  // namespace
}  // namespace qx::app
