// Outages mid-hand through the desktop client over a broker and a sandbox of its own
// (scenario desktop.json, whose dealer deals hand after hand, with a short turn clock): the broker restarts,
// or is away for most of a minute, or the sandbox alone restarts. The player's way back is the reconnect; the
// evidence is the overlay's texts, the table the client shows after it and the hands the sandbox deals on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/events/QXEvent.h"
#include "fixtures/TestServers.h"
#include "server/connection/IConnectionService.h"
#include "server/session/ServerReconnectCommand.h"
#include "support/GuiApplication.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr int kDealerTable = 7001;

// The dealer's scenario with a short turn clock: the player, who does not act here, holds
// the hand up for seconds, not for the production's 20 s a turn.
std::string shortTurns(const std::string& name) {
    const auto path = std::filesystem::path(QX_BINARY_DIR) / "test-data" / (name + "-turns.json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"dealer": {"turnSeconds": 3}})";
    return path.string();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ReconnectRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    ReconnectRunTest()
        : name("reconnect-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())),
          broker(name),
          sandbox(broker, name, {qx::testing::kScenarios + "/desktop.json", shortTurns(name)}) {
        testing::firstLaunchDataHome(name);
        // A keep-alive every 2 s, as often as the whole session's: a lost session shows
        // within seconds, as with the production's 10 s it does within a few more.
        client = std::make_unique<testing::NetworkClient>(replaced(testing::serverOverrides(broker, sandbox),
                                                                   "keepAliveDelaySeconds = 60",
                                                                   "keepAliveDelaySeconds = 2"));
        auto& bus = *injector().getInstance<IQXEventDispatcher>();
        bus.addEventListener(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW, [this](events::Event& e) {
            const auto* data = static_cast<QXEvent&>(e).data().get<server::NetworkErrorViewData>();
            overlays.push_back(data ? data->localeTag : std::string("?"));
        });
        bus.addEventListener(ApplicationEvent::RECONNECT_COMPLETE, [this](events::Event&) { ++reconnects; });
        bus.addEventListener(std::string(table::GameModelEvent::GAME_START),
                             [this](events::Event&) { ++hands; });
    }
    ~ReconnectRunTest() override {
        if (outage.joinable()) {
            outage.join();
        }
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
        }
    }

    inject::Injector& injector() { return client->context.context().injector(); }
    std::string said() { return client->console.str() + client->context.logBuffer().localeCache(); }
    table::PokerGameModelPtr game() {
        return injector().getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
    }
    bool atTheTable() {
        const auto table = game();
        return table && table->tableId() == kDealerTable && table->mePokerPlayerIsSitting();
    }
    bool overlayShown() { return client->context.sceneRoot().errorView() != nullptr; }
    bool saw(const char* key) { return std::find(overlays.begin(), overlays.end(), key) != overlays.end(); }
    int sandboxLines(const std::string& kind, const std::string& event = "") {
        int n = 0;
        for (const json& line : sandbox.log()) {
            n += line.value("kind", "") == kind && (event.empty() || line.value("event", "") == event);
        }
        return n;
    }

    // Seated at the dealer's table with a hand running.
    void sitMidHand() {
        ASSERT_TRUE(testing::tapPlayNow(client->context, client->stage, client->runtime, 60s)) << said();
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return atTheTable() && hands > 0; }, 60s)) << said();
    }
    // The overlay came, went, and the table plays on: hands the sandbox deals after the
    // reconnect reach the client.
    void expectBackAtTheTable(std::chrono::milliseconds deadline) {
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return reconnects > 0; }, deadline))
            << "overlays: " << ::testing::PrintToString(overlays) << "\n"
            << said();
        EXPECT_TRUE(saw(server::ServerReconnectCommand::WAITING_CONNECTION));
        EXPECT_FALSE(saw(server::ServerReconnectCommand::ERROR)) << "the runs were spent";
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !overlayShown() && atTheTable(); }, 30s))
            << "the overlay stays or the seat is gone\n"
            << said();
        const int handsBefore = hands;
        EXPECT_TRUE(qx::testing::runLoopUntil([&] { return hands > handsBefore; }, 60s))
            << "no hand after the reconnect\n"
            << said();
        EXPECT_TRUE(atTheTable());
        EXPECT_EQ(sandboxLines("error"), 0) << "the sandbox ended";
    }
    // Runs the outage beside the client's loop, which goes on meanwhile.
    void during(std::function<void()> action) {
        outage = std::thread([this, action = std::move(action)] {
            try {
                action();
            } catch (const std::exception& e) {
                outageError = e.what();
            }
            outageDone = true;
        });
    }
    bool outageOver() {
        if (outageDone && outage.joinable()) {
            outage.join();
        }
        return outageDone;
    }

    const std::string name;  // of the test's own servers and data folder
    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::unique_ptr<testing::NetworkClient> client;
    std::vector<std::string> overlays;
    int reconnects = 0;
    int hands = 0;
    std::thread outage;
    std::atomic<bool> outageDone{false};
    std::string outageError;  // written before outageDone
};

TEST_F(ReconnectRunTest, ABrokerRestartMidHandEndsBackAtTheTable) {
    sitMidHand();
    during([this] { broker.restart(); });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return outageOver(); }, 90s));
    ASSERT_EQ(outageError, "");
    expectBackAtTheTable(60s);
    EXPECT_GE(sandboxLines("broker", "back"), 1) << "the sandbox connected again";
}

TEST_F(ReconnectRunTest, ABrokerAwayForFortyFiveSecondsMidHandEndsBackAtTheTable) {
    sitMidHand();
    const auto lost = std::chrono::steady_clock::now();
    during([this] {
        broker.kill();
        // The restart itself takes from about four to ten seconds more.
        std::this_thread::sleep_for(40s);
        broker.restart();
    });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return outageOver(); }, 120s));
    ASSERT_EQ(outageError, "");
    EXPECT_GE(std::chrono::steady_clock::now() - lost, 40s);
    expectBackAtTheTable(60s);
    EXPECT_GE(sandboxLines("broker", "back"), 1) << "the sandbox connected again";
}

// The new process knows no session: its first keep-alive answer is the error status,
// which ends the session at once and starts the reconnect, instead of a table that
// stands still on the old hand.
TEST_F(ReconnectRunTest, ASandboxRestartEndsTheSessionAtTheNextKeepAlive) {
    sitMidHand();
    const auto restarted = std::chrono::steady_clock::now();
    sandbox.restart();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return reconnects > 0; }, 30s))
        << "overlays: " << ::testing::PrintToString(overlays) << "\n"
        << said();
    EXPECT_LT(std::chrono::steady_clock::now() - restarted, 20s);
    EXPECT_TRUE(saw(server::ServerReconnectCommand::WAITING_CONNECTION));
    EXPECT_GE(sandboxLines("session-refused"), 1);
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return !overlayShown(); }, 30s)) << said();
}

}  // namespace
}  // namespace qx::app
