// The desktop client's whole start-up on the Qt loop over a private broker node and
// sandbox: sign-in, registration, version, keep-alive, user information, the rest of
// the steps and the lobby. Needs the test fixtures (configure with tests on).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/ApplicationContext.h"
#include "app/LocalSignInTap.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "integration/DesktopClientRun.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/IConnectionService.h"

namespace {

using namespace qx;

// The servers of the run; the first start-up copies the resources and is not timed.
class SandboxStartUp {
public:
    static SandboxStartUp& instance() {
        static SandboxStartUp servers;
        return servers;
    }

    // Milliseconds from the context's construction to "create_lobby"; negative on failure.
    double run() {
        qx::runtime::QtRuntime runtime;
        scene::Stage stage;
        app::FixedScreen screen(1280, 720);
        std::ostringstream console;
        const app::ServerPlatform platform{std::make_shared<net::QtTcpSocketFactory>(),
                                           std::make_shared<net::QtHttpClient>(runtime),
                                           std::make_shared<sdk::QtNetworkInformation>(runtime),
                                           std::make_shared<sdk::RecordingUrlOpener>()};
        app::ApplicationContext::Options options{
            app::PropertiesSource{std::string(Config::devConfig()), overrides_}};
        options.server = [&](inject::Injector& injector) { app::mapServerWiring(injector, platform); };
        const auto start = std::chrono::steady_clock::now();
        app::ApplicationContext context(runtime, stage, &screen, console, std::move(options));
        bool lobby = false;
        bool failed = false;
        // A first launch shows the sign-in panel: the player taps the local test realm.
        app::testing::tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
        context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                              [&](events::Event&) { lobby = true; });
        context.dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                              [&](events::Event&) { failed = true; });
        qx::testing::runLoopUntil([&] { return lobby || failed; }, std::chrono::seconds(30));
        const auto end = std::chrono::steady_clock::now();
        context.context().injector().getInstance<server::IConnectionService>()->disconnect();
        qx::testing::runLoopUntil([] { return false; }, std::chrono::milliseconds(50));
        return lobby ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
    }

private:
    SandboxStartUp()
        : broker_("startup-bench"),
          sandbox_(broker_, "startup-bench", {std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop.json"}) {
        overrides_ = "localNickName = " + qx::testing::uniqueName("bench") + "\n" +
                     app::testing::serverOverrides(broker_, sandbox_);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("qx-startup-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
        run();
    }

    qx::testing::PrivateBroker broker_;
    qx::testing::PrivateSandbox sandbox_;
    std::string overrides_;
};

void BM_StartUpOverSandbox(benchmark::State& state) {
    qx::testing::ensureQtApplication();
    auto& servers = SandboxStartUp::instance();
    for (auto _ : state) {
        const double ms = servers.run();
        if (ms < 0) {
            state.SkipWithError("the start-up did not reach the lobby");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_StartUpOverSandbox)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
