// The player's acts from the table to the game server: the panel's mediator sends
// "player_do_action", the hand flow's command asks the player-action service, and the
// sandbox's request log shows what went out; the seat acts go through the same service.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/GameProvider.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/DoPlayerActionCommand.h"
#include "table/model/flow/TableServices.h"
#include "table/scene/common/RecordingPanel.h"
#include "table/scene/controls/ActionPanelViewMediator.h"
#include "table/session/actions/PlayerActionService.h"

namespace qx::table {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The action panel's show and muck, through the player-action service.
class ShowCardsThroughActions final : public scene::IShowCardsService {
public:
    // Keeps a reference only; the test passes the fixture's service, which outlives the adapter.
    explicit ShowCardsThroughActions(IPlayerActionService& actions) : actions_(actions) {}
    void showCards(bool show) override { actions_.showCards(show); }

private:
    IPlayerActionService& actions_;
};

// A guest connected to the shared broker, with the player-action service over the game
// provider, on the Qt loop.
class TableActionsTest : public ::testing::Test {
protected:
    runtime::QtRuntime runtime;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    // Empty until SetUp fills it. Being declared after the runtime, sockets and injector it is
    // built on, it is destroyed before them.
    std::unique_ptr<server::ConnectionService> service;
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime);
    std::shared_ptr<PlayerActionService> actions = std::make_shared<PlayerActionService>(game);
    std::string queue;

    void SetUp() override {
        qx::testing::ensureQtApplication();
        service = std::make_unique<server::ConnectionService>(
            runtime, std::make_unique<server::AMQConnection>(runtime, sockets),
            std::make_unique<server::InjectionProviderManager>(injector));
        // The provider is added before the guest connects, so it is already known to the service
        // when the first request is made. The unique guest name keeps this test's requests apart
        // from those of others on the shared broker.
        service->addProvider<server::IGameProvider>(game);
        queue = qx::testing::connectGuest(*service, runtime, qx::testing::uniqueName("table"));
        ASSERT_FALSE(queue.empty());
    }
    // Runs even when SetUp failed, possibly before the service was made, hence the check.
    void TearDown() override {
        if (service) {
            service->disconnect();
        }
    }

    // "operation body" of each request of this client the sandbox logged, once `count` are there.
    std::vector<std::string> requestsSeen(std::size_t count) {
        // The wait's result is dropped on purpose of the comparison: after ten seconds the list is
        // returned as it stands, and the caller's comparison shows which requests are missing.
        // More than `count` may come back, and an extra one fails the comparison too.
        std::vector<json> seen;
        qx::testing::runLoopUntil(
            [&] {
                seen = qx::testing::requestsFrom(queue);
                return seen.size() >= count;
            },
            10s);
        std::vector<std::string> requests;
        for (const auto& line : seen) {
            // dump writes the keys in alphabetical order without spaces, so expected texts must do
            // the same, with "amount" ahead of "gameTableId". A floating-point 20 would print as
            // 20.0 and not match.
            requests.push_back(line.value("operation", "") + " " + line.at("body").dump());
        }
        return requests;
    }
};

TEST_F(TableActionsTest, TapsReachTheServerWithExactlyTheAmountsShown) {
    auto bus = std::make_shared<QXEventDispatcher>();
    ShowCardsThroughActions showCards(*actions);
    injector.map<IPlayerActionService>().toValue(std::static_pointer_cast<IPlayerActionService>(actions));
    injector.map<logging::ILogger>().toValue(std::static_pointer_cast<logging::ILogger>(log));
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
    // Mapped before the mediator acts; from here on a PLAYER_DO_ACTION event on the bus starts the
    // command, which finds the service and the logger in the injector.
    commands.map<PlayerEvent>(std::string(PlayerEvent::PLAYER_DO_ACTION)).toCommand<DoPlayerActionCommand>();

    scene::testing::RecordingPanel panel;
    scene::ActionPanelViewMediator mediator(
        panel,
        {[](const std::string& key) { return key; },
         [](double v) { return std::to_string(v); },
         [&](double amount, int tableId) {
             PlayerEvent event(std::string(PlayerEvent::PLAYER_DO_ACTION), PlayerActionData{amount, tableId});
             bus->dispatchEvent(event);
         },
         {},
         &showCards,
         nullptr,
         {},
         log});
    // Builds an active turn at table 4711, the id expected in each doPlayerAction. Only the four
    // betting numbers and the round vary between the steps below.
    auto turn = [](double B, double b, double S, double L, std::string round = "FLOP") {
        scene::TurnState t;
        t.active = true;
        t.round = std::move(round);
        t.status = 4;
        t.betting = {B, b, S, L, 20};
        t.futureBank = 100;
        t.tableId = 4711;
        return t;
    };
    mediator.update(turn(20, 0, 1000, 20));
    mediator.onCheckCall();  // call 20
    mediator.update(turn(20, 0, 1000, 20));
    // The first press only opens the slider and sends nothing; the second sends the slider's
    // value. That is why two presses give a single request for 40.
    mediator.onBetRaise();  // the slider shows at its minimum, 40
    panel.sliderValue = 40;
    mediator.onBetRaise();
    mediator.update(turn(60, 0, 1000, 40));
    panel.sliderValue = 100;
    mediator.onBetRaise();
    mediator.onBetRaise();  // 100 with nothing in yet
    mediator.update(turn(60, 20, 1000, 40));
    mediator.onBetRaise();
    // The amount sent is what is added now, not the total: with 20 already in, a slider at 80 goes
    // out as 80, not 100.
    panel.sliderValue = 80;
    mediator.onBetRaise();  // 80 more over an own bet of 20
    // With only 15 left against 20 to call, the call is cut to 15.
    mediator.update(turn(20, 0, 15, 20));
    mediator.onCheckCall();  // all-in 15, the raise disabled
    // Checked before the next update replaces this turn and its button states.
    EXPECT_FALSE(panel.raiseEnabled);
    mediator.update(turn(0, 0, 1000, 0, "SHOWDOWN"));
    // Showing goes through the showCards adapter, not through an event on the bus, and its request
    // carries no table id.
    mediator.onShow();

    // Five betting acts and one show make six; the presses that only open the slider add none.
    const auto requests = requestsSeen(6);
    EXPECT_EQ(requests, (std::vector<std::string>{
                            R"(doPlayerAction {"amount":20,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":40,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":100,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":80,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":15,"gameTableId":4711})",
                            R"(showCards {"show":true})",
                        }));
}

TEST_F(TableActionsTest, SeatActsReachTheServerAndTheAwaitedOnesHearTheirReplies) {
    std::vector<std::string> heard;
    // Builds a responder that writes one line whichever way the request ends. An error or a
    // time-out therefore also counts towards the four awaited lines, and the comparison then shows
    // its text.
    const auto awaited = [&heard](const char* name) {
        ActionResponder r;
        r.resultHandler = [&heard, name](const json&) { heard.push_back(std::string(name) + " ok"); };
        r.errorHandler = [&heard, name](const ActionError& e) { heard.push_back(name + e.toString()); };
        r.timeOutHandler = [&heard, name] { heard.push_back(std::string(name) + " time-out"); };
        return r;
    };
    actions->reservePlayer(2, 4711, awaited("reserve"));
    actions->takePlayer(4711, 480, awaited("take"));
    // An empty responder: the request goes out, but its reply adds nothing to `heard`, just as for
    // the move back and the tip.
    actions->movePlayerAway(4711, {});
    actions->movePlayerBack(4711, {});
    actions->sendTips(4711, "wish2");
    actions->increasePlayerBalance(4711, 480, awaited("balance"));
    actions->freePlayer(4711, awaited("free"));
    // Seven acts are sent but only reserve, take, balance and free were given handlers, so four
    // lines end the wait.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return heard.size() == 4; }, 10s));
    EXPECT_EQ(heard, (std::vector<std::string>{"reserve ok", "take ok", "balance ok", "free ok"}));
    // Some operations go out under other names than the methods: movePlayerBack as
    // makePlayerActive, sendTips as giveTipCroupier and freePlayer as validateFreePlayer. The list
    // also fixes the order, which is that of the calls.
    EXPECT_EQ(requestsSeen(7), (std::vector<std::string>{
                                   R"(reservePlayer {"gameTableId":4711,"index":2})",
                                   R"(takePlayer {"amount":480,"gameTableId":4711})",
                                   R"(movePlayerAway {"gameTableId":4711})",
                                   R"(makePlayerActive {"gameTableId":4711})",
                                   R"(giveTipCroupier {"gameTableId":4711,"tagMessage":"wish2"})",
                                   R"(increasePlayerBalance {"amount":480,"gameTableId":4711})",
                                   R"(validateFreePlayer {"gameTableId":4711})",
                               }));
}

}  // namespace
}  // namespace qx::table
