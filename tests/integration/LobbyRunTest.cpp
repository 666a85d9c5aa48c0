// The lobby's ways to a table in a whole desktop client over a real broker and a sandbox
// of its own (scenarios desktop.json and lobby.json): the table list of the select-table
// road, play now and the settings' nickname change, with the requests as the sandbox
// logged them.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PlayNowTap.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/middle/LobbyWebCamButton.h"
#include "lobby/view/middle/LobbyWebCamItemRenderer.h"
#include "lobby/view/middle/LobbyWebCamView.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/lists/List.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "support/SceneDriver.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "video/avatar/VideoFrame.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;

using qx::testing::kScenarios;
using qx::testing::linesOf;
using qx::testing::tapOn;

// Each test drives a whole client through the lobby and then reads the sandbox's log, where
// linesOf picks the lines of one operation and "body" holds what the client sent. As requests and
// answers arrive while the loop runs, every step waits with runLoopUntil before the next one
// relies on it. The wall and nickname tests start from settledLobby; the table list test goes
// through similar steps itself after reachesTheLobby. Popups and pages are found by type with
// findOnStage, since they exist only some time after the tap that opens them.
class LobbyRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

// The client's lobby once it stands and `ready` holds of it (within a minute, else none),
// its first popups given a moment to open and then closed.
lobby::LobbyView* settledLobby(testing::NetworkClient& client,
                               const std::function<bool(lobby::LobbyView&)>& ready) {
    lobby::LobbyView* view = nullptr;
    // `view` is looked up again on each pass, so on success it is the very lobby that `ready`
    // accepted. `ready` is never called without a view.
    const bool stands = qx::testing::runLoopUntil(
        [&] {
            auto* main = client.context.sceneRoot().mainViewContainer();
            view = main ? main->lobbyView() : nullptr;
            return view && ready(*view);
        },
        60s);
    if (!stands) {
        return nullptr;
    }
    // The predicate is never true, so this runs the loop for the full 800 ms. Popups that open in
    // that time can then be closed; closeAll can do nothing about later ones.
    qx::testing::runLoopUntil([] { return false; }, 800ms);
    client.context.context().injector().getInstance<theme::PopupManager>()->closeAll();
    return view;
}

// Searches depth first, the node itself before its children, and returns the first match in child
// order, or null if there is none. The dynamic_cast also accepts types derived from T. The pointer
// is borrowed from the scene and is good only while that node lives.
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
    auto& context = client.context;
    // Also listens for the start-up error, so a failed start ends the test early with its log. It
    // must run before the loop is run elsewhere, or the event it waits for could already have
    // passed.
    ASSERT_TRUE(testing::reachesTheLobby(client));
    auto& injector = context.context().injector();
    const auto popups = injector.getInstance<theme::PopupManager>();

    // Select table, then the quick game's own select-table button: the room's list.
    lobby::LobbyView* view = nullptr;
    // The lobby event alone is not enough here: the view's game type band is used below, so the
    // wait goes on until both are there.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* main = context.sceneRoot().mainViewContainer();
            view = main ? main->lobbyView() : nullptr;
            return view && view->gameTypeView();
        },
        20s));
    qx::testing::runLoopUntil([] { return false; }, 800ms);
    popups->closeAll();
    // Emits the button's signal directly instead of touching the stage, so this step does not
    // depend on the button's position or on what covers it.
    view->gameTypeView()->buttonFor(lobby::GameTypeButton::SELECT_TABLE_ICON)->triggered().emit();
    lobby::PopupQuickGameView* quick = nullptr;
    // The assignment is the predicate: the wait ends with `quick` set, or fails with it null.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return (quick = findOnStage<lobby::PopupQuickGameView>(stage)); }, 10s));
    quick->selectTableButton().triggered().emit();
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return !linesOf(sandbox.log(), "getBudgetTables").empty(); }, 10s))
        << context.logBuffer().localeCache();
    // linesOf returns a temporary here, and `const auto` copies the body out of it before it is
    // gone.
    const auto list = linesOf(sandbox.log(), "getBudgetTables").front()["body"];
    EXPECT_EQ(list["tableCount"], 100);
    EXPECT_EQ(list["pokerType"], "HOLDEM");
    EXPECT_EQ(list["isVideo"], false);

    // Play now from the bare lobby.
    PlayNowTap tap;
    // One PlayNowTap is kept for all the polls and is handed the current time on each; the wait
    // ends when poll reports true.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return tap.poll(context, stage, runtime.millisecondsSinceStart()); }, 20s));
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return !linesOf(sandbox.log(), "takeActiveTablePlayer").empty(); }, 10s))
        << context.logBuffer().localeCache();
    const auto seat = linesOf(sandbox.log(), "takeActiveTablePlayer").front()["body"];
    EXPECT_EQ(seat["fastSit"], true);
    // The expected amount is read from the client's own model, not written here, so the check
    // holds for whatever balance the scenario gives. Reading the JSON as a double lets a whole
    // number compare equal too.
    EXPECT_EQ(seat["amount"].get<double>(),
              injector.getInstance<UserApplicationModel>()->getCurrencyAmountById(0));
}

// The webcam wall over the sandbox and the fake media server: opened, it asks for every
// active stream, its first page of tiles plays the test pattern, and a tap on a tile
// enters that table by its id.
TEST_F(LobbyRunTest, TheOpenWallPlaysAPageOfTilesAndATapEntersTheirTable) {
    const auto media = qx::testing::sharedMediaServers();
    qx::testing::PrivateBroker broker("lobby-wall");
    qx::testing::PrivateSandbox sandbox(broker, "lobby-wall",
                                        {kScenarios + "/desktop.json", qx::testing::kLobbyScenario});
    const nlohmann::json define{{"mediaUrl", "rtmp://127.0.0.1:" + std::to_string(media.fakePort)}};
    // Gives the sandbox the media server's address, with the port known only at run time. 204 is
    // HTTP's "No Content" answer. It is posted before the client exists, so the definition is in
    // place by the client's first request.
    ASSERT_EQ(qx::testing::postJson("http://127.0.0.1:" + std::to_string(sandbox.httpPort()) + "/define",
                                    define.dump()),
              204);
    // The server overrides end with a newline, so the media secret starts a line of its own. It is
    // read from the media servers' file, which keeps the two sides in agreement.
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("wall") + "\n" +
                                  testing::serverOverrides(broker, sandbox) + "media.sharedSecret = " +
                                  qx::testing::readProperty(media.secretFile, "media.sharedSecret") + "\n";
    testing::firstLaunchDataHome("lobby-wall");
    testing::NetworkClient client(overrides);
    auto& runtime = client.runtime;
    auto& stage = client.stage;
    auto& context = client.context;
    auto* view = settledLobby(client, [](lobby::LobbyView& shown) { return shown.webCamView() != nullptr; });
    ASSERT_NE(view, nullptr) << context.logBuffer().localeCache();
    // settledLobby has only just called closeAll, so the loop gets a little more time before a tap
    // that goes through the stage.
    qx::testing::runLoopUntil([] { return false; }, 300ms);
    auto& wall = *view->webCamView();
    tapOn(stage, wall.button().picture(), runtime.millisecondsSinceStart(), 20);
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return !linesOf(sandbox.log(), "getAllActiveStreams").empty(); }, 10s))
        << context.logBuffer().localeCache();
    // Looks the renderer up afresh on every call, so no pointer is kept while the list changes.
    // Gives null if the row has no renderer yet or its control is of another type.
    const auto tile = [&](std::size_t i) -> lobby::LobbyWebCamItemRenderer* {
        auto* row = wall.list().rendererForIndex(i);
        return row ? dynamic_cast<lobby::LobbyWebCamItemRenderer*>(&row->control()) : nullptr;
    };
    // True only when the tile exists, is showing, has a video frame and that frame is showing; the
    // checks run in this order so that no null is followed.
    const auto playing = [&](std::size_t i) {
        auto* t = tile(i);
        return t && t->isShowing() && t->videoFrame() && t->videoFrame()->showing();
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            // All five streams must be in the collection while tiles 0 to 3 play at the same
            // moment; each may start at its own time, hence the polling.
            return wall.collection()->length() == 5 && playing(0) && playing(1) && playing(2) && playing(3);
        },
        20s))
        << context.logBuffer().localeCache();
    // This also holds when index 4 has no renderer at all, as `playing` is false for a missing
    // tile.
    EXPECT_FALSE(playing(4)) << "the fifth tile waits for the next page";

    tapOn(stage, tile(0)->nickName(), runtime.millisecondsSinceStart(), 20);
    // Goes through every logged request, not just the first, because the client may ask for other
    // tables as well. A body without the id reads as 0 and does not match.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            for (const auto& line : linesOf(sandbox.log(), "getTableByTableId")) {
                if (line["body"].value("gameTableId", 0) == 7001) {
                    return true;
                }
            }
            return false;
        },
        10s))
        << context.logBuffer().localeCache();
}

// The bottom bar's settings button, the account page and the server's answer, tapped by
// a finger: the free change goes out with the typed name and the button then asks the price.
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
    auto* view =
        settledLobby(client, [](lobby::LobbyView& shown) { return shown.bottomLobbyView() != nullptr; });
    ASSERT_NE(view, nullptr) << context.logBuffer().localeCache();
    auto& injector = context.context().injector();
    auto me = injector.getInstance<UserApplicationModel>();
    // Set on the client's model, before the account page is opened, so the test takes the free
    // path whatever the player's record says.
    me->setFreeNickChange(true);

    // The player's own finger, through the stage's touch input.
    qx::testing::SceneDriver finger(stage, client.runtime);
    // Tried again on each pass until the finger reports that it tapped; a button that is still
    // moving just costs another pass.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return finger.tapWhenSteady(view->bottomLobbyView()->settingsButton()); }, 10s));
    lobby::SettingsAccountView* account = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return (account = findOnStage<lobby::SettingsAccountView>(stage)); }, 10s));
    // Gives "Nick0" to "Nick9999", which has to differ from the name the client started with, or
    // there would be no change to send.
    const std::string name = "Nick" + std::to_string(std::rand() % 10000);
    account->nicknameInput().setText(name);
    // Lets the loop run so that the page can react to the text before the button's state is read.
    qx::testing::runLoopUntil([] { return false; }, 100ms);
    ASSERT_TRUE(account->okButton().isEnabled());
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return finger.tapWhenSteady(account->okButton()); }, 10s))
        << "the OK button never stood uncovered";
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return !linesOf(sandbox.log(), "changeNickname").empty(); }, 10s))
        << context.logBuffer().localeCache();
    EXPECT_EQ(linesOf(sandbox.log(), "changeNickname").front()["body"]["nickName"], name);
    // The logged request shows only that the sandbox received the change. The client takes on the
    // new name when the answer arrives, so that is a separate wait.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return me->nickName() == name; }, 10s));
    // It was set to true above, so false here shows that the change used up the free one.
    EXPECT_FALSE(me->freeNickChange());
    // Looks for the digit 5 anywhere in the label, so the wording around the price is free to
    // differ; a label with 15 would pass too.
    EXPECT_TRUE(qx::testing::runLoopUntil(
        [&] { return account->okButton().label().find('5') != std::string::npos; }, 2s))
        << "the price: " << account->okButton().label();
    // The counterpart of the check before the tap: the same text that enabled the button as a new
    // name disables it once it is the player's own.
    EXPECT_FALSE(account->okButton().isEnabled()) << "the input holds the current name";
}

}  // namespace
}  // namespace qx::app
