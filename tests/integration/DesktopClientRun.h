#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PlayNowTap.h"
#include "app/root/SceneRoot.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "lobby/view/LobbyView.h"
#include "platform/events/ListenerGroup.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "support/LocalSignInTap.h"

namespace qx::app::testing {

// The property overrides that point the desktop client at a private broker and sandbox,
// with short time-outs.
inline std::string serverOverrides(const qx::testing::BrokerAccount& account,
                                   const qx::testing::PrivateSandbox& sandbox) {
    const std::string http = "http://127.0.0.1:" + std::to_string(sandbox.httpPort());
    return "stage_version=dev\nserverPath = " + account.host +
           "\nserverPort = " + std::to_string(account.port) + "\nlogin = " + account.login +
           "\npassCode = " + account.password + "\nvirtualHost = " + account.virtualHost +
           "\nremoteService = " + sandbox.lookupUrl() +
           "\nconnectionTimeOutSeconds = 5\nkeepAliveTimeOutSeconds = 5\nkeepAliveDelaySeconds = 60\n" +
           "ipApiUrl = " + http + "/ip\ngeolocationApiUrl = " + http + "\nassetAddress = " + http +
           "/graphics/\n";
}

inline std::string serverOverrides(const qx::testing::PrivateBroker& broker,
                                   const qx::testing::PrivateSandbox& sandbox) {
    return serverOverrides(broker.account(), sandbox);
}

// A first launch: the resource folder and the device store (no sign-in record) in a
// folder of the run's own under the build tree.
inline void firstLaunchDataHome(const std::string& name) {
    const std::filesystem::path data = std::filesystem::path(QX_BINARY_DIR) / "test-data" / name;
    std::filesystem::remove_all(data);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
}

// The desktop client as the player starts it, on the real network layer at 1280 x 720,
// with these property overrides; the sign-in panels are answered with the local realm.
struct NetworkClient {
    explicit NetworkClient(const std::string& overrides)
        : platform{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                   std::make_shared<sdk::QtNetworkInformation>(runtime),
                   std::make_shared<sdk::RecordingUrlOpener>()},
          context(runtime, stage, &screen, console, options(overrides, platform)) {
        tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
    }

    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    const ServerPlatform platform;
    ApplicationContext context;

private:
    static ApplicationContext::Options options(const std::string& overrides, const ServerPlatform& platform) {
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
        options.server = [&platform](inject::Injector& injector) { mapServerWiring(injector, platform); };
        return options;
    }
};

// Runs the loop until the client's start-up makes the lobby (a success) or fails, a
// minute at most; a failure says which, with what the client wrote.
inline ::testing::AssertionResult reachesTheLobby(NetworkClient& client) {
    bool lobby = false;
    bool failed = false;
    events::ListenerGroup listening;
    listening.add(client.context.dispatcher(), ApplicationEvent::CREATE_LOBBY,
                  [&](events::Event&) { lobby = true; });
    listening.add(client.context.dispatcher(), ApplicationEvent::INIT_APPLICATION_ERROR,
                  [&](events::Event&) { failed = true; });
    if (!qx::testing::runLoopUntil([&] { return lobby || failed; }, std::chrono::seconds(60))) {
        return ::testing::AssertionFailure()
               << "neither the lobby nor a start-up error within a minute\n"
               << client.console.str() << client.context.logBuffer().localeCache();
    }
    if (!lobby) {
        return ::testing::AssertionFailure() << "the start-up failed\n"
                                             << client.context.logBuffer().localeCache();
    }
    return ::testing::AssertionSuccess();
}

// The lobby's play-now button once the lobby stands with its bands, else none.
inline lobby::GameTypeButton* playNowButton(ApplicationContext& context) {
    auto* main = context.sceneRoot().mainViewContainer();
    auto* lobby = main ? main->lobbyView() : nullptr;
    auto* strip = lobby && lobby->isOnStage() ? lobby->gameTypeView() : nullptr;
    return strip ? strip->buttonFor(lobby::GameTypeButton::PLAY_NOW_ICON) : nullptr;
}

// The player's way to a table: a finger's tap on the lobby's play-now button, once the
// lobby shows it and no overlay covers it; false when it never came.
inline bool tapPlayNow(ApplicationContext& context, scene::Stage& stage, runtime::IRuntime& runtime,
                       std::chrono::milliseconds deadline) {
    PlayNowTap tap;
    return qx::testing::runLoopUntil(
        [&] { return tap.poll(context, stage, runtime.millisecondsSinceStart()); }, deadline);
}

}  // namespace qx::app::testing
