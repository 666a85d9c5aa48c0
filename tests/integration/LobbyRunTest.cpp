// The lobby's ways to a table in a whole desktop client over a real broker and a sandbox
// of its own (scenarios desktop.json and lobby.json): the table list of the select-table
// road, play now and the settings' nickname change, with the requests as the sandbox
// logged them.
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
#include "lobby/bottom/BottomLobbyView.h"
#include "lobby/quick/PopupQuickGameView.h"
#include "lobby/settings/PopupSettingsView.h"
#include "lobby/settings/SettingsAccountView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"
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

// The bottom bar's settings button, the account page and the server's answer: the free
// change goes out with the typed name and the button then asks the price.
TEST_F(LobbyRunTest, TheSettingsButtonOpensTheAccountPageWhoseFreeChangeReachesTheServer) {
    qx::testing::PrivateBroker broker("lobby-nick");
    qx::testing::PrivateSandbox sandbox(broker, "lobby-nick",
                                        {kScenarios + "/desktop.json", qx::testing::kLobbyScenario});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("nick") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("lobby-nick");
    testing::NetworkClient client(overrides);
    auto& stage = client.stage;
    auto& context = client.context;
    lobby::LobbyView* view = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* main = context.sceneRoot().mainViewContainer();
            view = main ? main->lobbyView() : nullptr;
            return view && view->bottomLobbyView();
        },
        60s))
        << context.logBuffer().localeCache();
    qx::testing::runLoopUntil([] { return false; }, 800ms);
    auto& injector = context.context().injector();
    injector.getInstance<theme::PopupManager>()->closeAll();
    auto me = injector.getInstance<UserApplicationModel>();
    me->setFreeNickChange(true);

    view->bottomLobbyView()->settingsButton().triggered().emit();
    lobby::SettingsAccountView* account = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return (account = findOnStage<lobby::SettingsAccountView>(stage)); }, 10s));
    const std::string name = "Nick" + std::to_string(std::rand() % 10000);
    account->nicknameInput().setText(name);
    qx::testing::runLoopUntil([] { return false; }, 100ms);
    ASSERT_TRUE(account->okButton().isEnabled());
    account->okButton().triggered().emit();
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return !requestsOf(sandbox.log(), "changeNickname").empty(); }, 10s))
        << context.logBuffer().localeCache();
    EXPECT_EQ(requestsOf(sandbox.log(), "changeNickname").front()["body"]["nickName"], name);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return me->nickName() == name; }, 10s));
    EXPECT_FALSE(me->freeNickChange());
    EXPECT_TRUE(qx::testing::runLoopUntil(
        [&] { return account->okButton().label().find('5') != std::string::npos; }, 2s))
        << "the price: " << account->okButton().label();
    EXPECT_FALSE(account->okButton().isEnabled()) << "the input holds the current name";
}

}  // namespace
}  // namespace qx::app
