#pragma once

// The desktop client as qxpoker runs it, for whole-client flow tests: its own broker
// node (reached through a relay the test can cut), a sandbox with the desktop scenario
// and the fake media server of the run, the real wiring, the entry's uncaught-error
// path, and the player's hands on the stage (taps and the Back key).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "app/root/ScreenSetup.h"
#include "app/root/UncaughtErrors.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TcpRelay.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "integration/DesktopClientRun.h"
#include "lobby/view/LobbyView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/Boundary.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "support/UncaughtErrors.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/screen/GameScreenDrawers.h"

namespace qx::app::testing {

using namespace std::chrono_literals;

// The test's own scenarios (a second table for the change of table).
inline std::string flowScenario(const std::string& name) {
    return std::string(QX_FLOW_SCENARIO_DIR) + "/" + name;
}

class DesktopClient {
public:
    explicit DesktopClient(const std::string& name)
        : broker_(name, 0),
          sandbox_(broker_, name,
                   // The flows watch a hand before they sit down themselves.
                   {flowScenario("second-table.json"), flowScenario("watch-first.json"),
                    std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop.json",
                    std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop-video.json",
                    "--define=mediaUrl=rtmp://127.0.0.1:" +
                        std::to_string(qx::testing::sharedMediaServers().fakePort)}),
          relay_(broker_.account().host, broker_.account().port),
          platform_{std::make_shared<net::QtTcpSocketFactory>(),
                    std::make_shared<net::QtHttpClient>(runtime_),
                    std::make_shared<sdk::QtNetworkInformation>(runtime_),
                    std::make_shared<sdk::RecordingUrlOpener>()},
          router_([this](const std::string& text, const std::string& data) {
              // As the entry routes it, and a failure of the test at its end.
              qx::testing::recordUncaughtError(text + ": " + data);
              if (context_) {
                  context_->trackUncaughtError(text, data);
              }
          }) {
        runtime_.setUncaughtErrorHandler([this](std::exception_ptr error) { router_(error); });
        auto account = broker_.account();
        account.port = relay_.port();
        testing::firstLaunchDataHome("flow-" + name);
        std::string overrides =
            serverOverrides(account, sandbox_) + "media.sharedSecret = " +
            qx::testing::readProperty(qx::testing::sharedMediaServers().secretFile, "media.sharedSecret") +
            "\n";
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
        options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform_); };
        context_ =
            std::make_unique<ApplicationContext>(runtime_, stage_, &screen_, console_, std::move(options));
        tapLocalRealmOnEachPanel(context_->dispatcher(), runtime_);
        for (const char* type : {ApplicationEvent::CREATE_LOBBY, ApplicationEvent::CREATE_GAME,
                                 ApplicationEvent::INIT_APPLICATION_ERROR}) {
            context_->dispatcher().addEventListener(type,
                                                    [this](events::Event& e) { seen_.push_back(e.type()); });
        }
        context_->dispatcher().addEventListener(std::string(table::GameModelEvent::GAME_START),
                                                [this](events::Event&) { ++handsStarted_; });
        context_->dispatcher().addEventListener(std::string(table::GameModelEvent::END_GAME),
                                                [this](events::Event&) { ++handsEnded_; });
    }

    ~DesktopClient() {
        if (context_) {
            if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
                connection->disconnect();
            }
        }
        context_.reset();
        runtime_.setUncaughtErrorHandler({});
    }

    DesktopClient(const DesktopClient&) = delete;
    DesktopClient& operator=(const DesktopClient&) = delete;

    ApplicationContext& context() { return *context_; }
    inject::Injector& injector() { return context_->context().injector(); }
    runtime::QtRuntime& runtime() { return runtime_; }
    qx::testing::TcpRelay& relay() { return relay_; }
    const qx::testing::PrivateSandbox& sandbox() const { return sandbox_; }
    // What the run has said: the console and the log buffer.
    std::string said() const { return console_.str() + context_->logBuffer().localeCache(); }

    // Application events seen so far, in order: "create_lobby", "create_game", ...
    int count(const std::string& type) const {
        return static_cast<int>(std::count(seen_.begin(), seen_.end(), type));
    }
    int handsStarted() const { return handsStarted_; }
    int handsEnded() const { return handsEnded_; }

    table::PokerGameModelPtr game() {
        const auto wrapper = injector().tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper ? wrapper->pokerGameModel() : nullptr;
    }

    // The seats shown at the drawn table of tableId (none while another table or no table is shown).
    std::vector<int> seatsShown(int tableId) {
        std::vector<int> shown;
        const auto current = game();
        auto* screen = gameView();
        auto* room = screen ? screen->screen().currentRoom() : nullptr;
        if (!current || current->tableId() != tableId || !room || !room->tableView().isOnStage()) {
            return shown;
        }
        for (const auto* place : room->tableView().places()) {
            if (place->playerShown()) {
                shown.push_back(place->index());
            }
        }
        return shown;
    }

    // The table of tableId is drawn with at least `players` players in their seats.
    bool atTable(int tableId, std::size_t players) { return seatsShown(tableId).size() >= players; }

    LobbyView* lobbyView() {
        auto* main = context_->sceneRoot().mainViewContainer();
        return main ? main->lobbyView() : nullptr;
    }

    bool inLobby() {
        auto* main = context_->sceneRoot().mainViewContainer();
        return main && main->lobbyView() && main->lobbyView()->isOnStage() && !main->gameView() && !game();
    }

    // The lobby's play-now button tapped once the lobby shows it (false when it never did).
    bool playNow(std::chrono::milliseconds deadline = std::chrono::seconds(90)) {
        return tapPlayNow(*context_, stage_, runtime_, deadline);
    }

    // The transition overlay has gone and no network-error overlay covers the stage.
    bool uncovered() {
        return context_->sceneRoot().transitionView() == nullptr &&
               context_->sceneRoot().errorView() == nullptr;
    }

    // The share of the stage's picture that is not black, 0..1.
    double litShare() {
        const auto picture = renderer_.renderStage(stage_);
        std::size_t lit = 0, all = 0;
        for (int y = 0; y < picture.height(); y += 4) {
            for (int x = 0; x < picture.width(); x += 4) {
                const auto pixel = picture.pixel(x, y);
                lit += (pixel.r > 24 || pixel.g > 24 || pixel.b > 24) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<double>(lit) / static_cast<double>(all) : 0;
    }

    // The device Back key (Escape on the desktop), as the window's key filter raises it.
    void pressBack() { runtime::emitInBoundary(runtime_, runtime_.backKey()); }

    table::scene::GameSidePanelView* sidePanel() { return find<table::scene::GameSidePanelView>(stage_); }
    table::scene::GameScreenDrawers* gameView() {
        auto* main = context_->sceneRoot().mainViewContainer();
        return main ? main->gameView() : nullptr;
    }
    table::scene::NewGameView* gameScreen() {
        auto* screen = gameView();
        return screen ? &screen->screen() : nullptr;
    }

    // A finger's tap on the middle of the node.
    void tap(const scene::Node& node) { qx::testing::tapOn(stage_, node, runtime_.millisecondsSinceStart()); }

    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
        return qx::testing::runLoopUntil(done, deadline);
    }
    void settle(std::chrono::milliseconds time) {
        qx::testing::runLoopUntil([] { return false; }, time);
    }

private:
    template <class T>
    static T* find(scene::Node& node) {
        if (auto* found = dynamic_cast<T*>(&node)) {
            return found;
        }
        for (std::size_t i = 0; i < node.numChildren(); ++i) {
            if (auto* child = node.childAt(i)) {
                if (auto* found = find<T>(*child)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Made first and gone last: the run's servers.
    qx::testing::PrivateBroker broker_;
    qx::testing::PrivateSandbox sandbox_;
    qx::testing::TcpRelay relay_;
    runtime::QtRuntime runtime_;
    scene::Stage stage_;
    FixedScreen screen_{1280, 720};
    scene::Renderer renderer_;
    std::ostringstream console_;
    ServerPlatform platform_;
    UncaughtErrorRouter router_;
    std::unique_ptr<ApplicationContext> context_;
    std::vector<std::string> seen_;
    int handsStarted_ = 0;
    int handsEnded_ = 0;
};

}  // namespace qx::app::testing
