// The player's moves from the action panel to the game server: the panel's mediator
// sends "player_do_action", the hand flow's command asks the player-action service,
// and the sandbox's request log shows what went out.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "fixtures/TestServers.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionEvent.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/GameProvider.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/DoPlayerActionCommand.h"
#include "table/model/flow/TableServices.h"
#include "table/scene/common/RecordingPanel.h"
#include "table/scene/controls/ActionPanelViewMediator.h"

namespace qx::table {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The table session's player-action service as far as these moves need it, over the
// game provider (the session's own service takes its place when it lands).
class ProviderActions final : public IPlayerActionService, public scene::IShowCardsService {
public:
    explicit ProviderActions(server::IGameProvider& game) : game_(game) {}
    void doPlayerAction(int gameTableId, double amount, ActionResponder responder,
                        int timeOutSeconds) override {
        game_.doPlayerAction(gameTableId, amount)
            .addResultHandler([r = responder](const server::Result&) { r.resultHandler({}); })
            .addErrorHandler([r = responder](const server::OperationError& e) {
                r.errorHandler(ActionError{e.errorID(), "failed"});
            })
            .addTimeOutHandler([r = responder] { r.timeOutHandler(); })
            .timeOut(timeOutSeconds)
            .execute();
        ++sent;
    }
    void getPlayerCards(const std::string&, ActionResponder responder, int) override {
        responder.errorHandler(ActionError{-1, "not used here"});
    }
    void showCards(bool show) override {
        game_.showCards(show).execute();
        ++sent;
    }
    void increasePlayerBalance(int, double, ActionResponder) override {}
    void movePlayerAway(int, ActionResponder) override {}
    void movePlayerBack(int, ActionResponder) override {}
    void reservePlayer(int, int, ActionResponder) override {}
    void takePlayer(std::uint32_t, double, ActionResponder) override {}
    void freePlayer(std::uint32_t, ActionResponder) override {}
    void getPlayerByGuid(const std::string&, ActionResponder, int) override {}
    void sendTips(std::uint32_t, const std::string&) override {}
    int sent = 0;

private:
    server::IGameProvider& game_;
};

TEST(TableActions, TapsReachTheServerWithExactlyTheAmountsShown) {
    qx::testing::ensureQtApplication();
    runtime::QtRuntime runtime;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    auto log = std::make_shared<logging::CapturingLogger>();
    server::ConnectionService service(runtime, std::make_unique<server::AMQConnection>(runtime, sockets),
                                      std::make_unique<server::InjectionProviderManager>(injector));
    auto game = std::make_shared<server::GameProvider>(runtime);
    service.addProvider<server::IGameProvider>(game);
    bool connected = false;
    service.addEventListener(server::ConnectionEvent::CONNECTED, [&](events::Event&) { connected = true; });

    net::QtHttpClient http(runtime);
    auto lookup = http.get(net::HttpRequest{qx::testing::sharedSandbox().lookupUrl,
                                            {{"realm", "GUEST"},
                                             {"socialId", qx::testing::uniqueName("table")},
                                             {"authKey", "not-a-secret"},
                                             {"sessionKey", "null"}},
                                            {},
                                            0});
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !lookup.isPending(); }, 10s));
    const std::string queue = lookup.value().body;
    const auto& account = qx::testing::sharedBroker();
    amqp::ConnectionParameters parameters;
    parameters.host = account.host;
    parameters.port = account.port;
    parameters.login = account.login;
    parameters.password = account.password;
    parameters.virtualHost = account.virtualHost;
    service.connect(parameters, queue);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return connected; }, 15s));

    auto bus = std::make_shared<QXEventDispatcher>();
    auto actions = std::make_shared<ProviderActions>(*game);
    injector.map<IPlayerActionService>().toValue(std::static_pointer_cast<IPlayerActionService>(actions));
    injector.map<logging::ILogger>().toValue(std::static_pointer_cast<logging::ILogger>(log));
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{*bus, injector, keeper};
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
         actions.get(),
         nullptr,
         {},
         log});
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
    mediator.onBetRaise();  // the slider shows at its minimum, 40
    panel.sliderValue = 40;
    mediator.onBetRaise();
    mediator.update(turn(60, 0, 1000, 40));
    panel.sliderValue = 100;
    mediator.onBetRaise();
    mediator.onBetRaise();  // 100 with nothing in yet
    mediator.update(turn(60, 20, 1000, 40));
    mediator.onBetRaise();
    panel.sliderValue = 80;
    mediator.onBetRaise();  // 80 more over an own bet of 20
    mediator.update(turn(20, 0, 15, 20));
    mediator.onCheckCall();  // all-in 15, the raise disabled
    EXPECT_FALSE(panel.raiseEnabled);
    mediator.update(turn(0, 0, 1000, 0, "SHOWDOWN"));
    mediator.onShow();

    std::vector<json> seen;
    qx::testing::runLoopUntil(
        [&] {
            seen.clear();
            for (const auto& line : qx::testing::readSandboxLog()) {
                if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
                    seen.push_back(line);
                }
            }
            return seen.size() >= 6;
        },
        10s);
    ASSERT_EQ(actions->sent, 6);
    std::vector<std::string> requests;
    for (const auto& line : seen) {
        requests.push_back(line.value("operation", "") + " " + line.at("body").dump());
    }
    EXPECT_EQ(requests, (std::vector<std::string>{
                            R"(doPlayerAction {"amount":20,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":40,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":100,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":80,"gameTableId":4711})",
                            R"(doPlayerAction {"amount":15,"gameTableId":4711})",
                            R"(showCards {"show":true})",
                        }));
    service.disconnect();
}

}  // namespace
}  // namespace qx::table
