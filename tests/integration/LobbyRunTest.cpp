// The lobby's ways to a table in a whole desktop client over a real broker and a sandbox
// of its own (scenarios desktop.json and lobby.json): the table list of the select-table
// road and play now, with the requests as the sandbox logged them.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/LocalSignInTap.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PlayNowTap.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "lobby/LobbyView.h"
#include "lobby/quick/PopupQuickGameView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "support/GuiApplication.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;

using qx::testing::kScenarios;

class LobbyRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

std::vector<nlohmann::json> requestsOf(const std::vector<nlohmann::json>& log, const std::string& operation) {
    std::vector<nlohmann::json> out;
    for (const auto& line : log) {
        if (line.value("operation", "") == operation) {
            out.push_back(line);
        }
    }
    return out;
}

template <class T>
T* findOnStage(scene::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) {
        return found;
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (auto* found = findOnStage<T>(*node.childAt(i))) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(LobbyRunTest, TheTableListAsksForAHundredTablesAndPlayNowTakesTheWholeBalanceWithAFastSit) {
    qx::testing::PrivateBroker broker("lobby");
    qx::testing::PrivateSandbox sandbox(broker, "lobby",
                                        {kScenarios + "/desktop.json", qx::testing::kLobbyScenario});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("lobby") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("lobby-run");
    testing::NetworkClient client(overrides);
    auto& runtime = client.runtime;
    auto& stage = client.stage;
    auto& console = client.console;
    auto& context = client.context;
    bool lobby = false;
    bool failed = false;
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                          [&](events::Event&) { lobby = true; });
    context.dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                          [&](events::Event&) { failed = true; });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby || failed; }, 60s))
        << console.str() << context.logBuffer().localeCache();
    ASSERT_TRUE(lobby) << context.logBuffer().localeCache();
    auto& injector = context.context().injector();
    const auto popups = injector.getInstance<theme::PopupManager>();

    // Select table, then the quick game's own select-table button: the room's list.
    lobby::LobbyView* view = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* main = context.sceneRoot().mainViewContainer();
            view = main ? main->lobbyView() : nullptr;
            return view && view->gameTypeView();
        },
        20s));
    qx::testing::runLoopUntil([] { return false; }, 800ms);
    popups->closeAll();
    view->gameTypeView()->buttonFor(lobby::GameTypeButton::SELECT_TABLE_ICON)->triggered().emit();
    lobby::PopupQuickGameView* quick = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return (quick = findOnStage<lobby::PopupQuickGameView>(stage)); }, 10s));
    quick->selectTableButton().triggered().emit();
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return !requestsOf(sandbox.log(), "getBudgetTables").empty(); }, 10s))
        << context.logBuffer().localeCache();
    const auto list = requestsOf(sandbox.log(), "getBudgetTables").front()["body"];
    EXPECT_EQ(list["tableCount"], 100);
    EXPECT_EQ(list["pokerType"], "HOLDEM");
    EXPECT_EQ(list["isVideo"], false);

    // Play now from the bare lobby.
    PlayNowTap tap;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return tap.poll(context, stage, runtime.millisecondsSinceStart()); }, 20s));
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return !requestsOf(sandbox.log(), "takeActiveTablePlayer").empty(); }, 10s))
        << context.logBuffer().localeCache();
    const auto seat = requestsOf(sandbox.log(), "takeActiveTablePlayer").front()["body"];
    EXPECT_EQ(seat["fastSit"], true);
    EXPECT_EQ(seat["amount"].get<double>(),
              injector.getInstance<UserApplicationModel>()->getCurrencyAmountById(0));
}

}  // namespace
}  // namespace qx::app
