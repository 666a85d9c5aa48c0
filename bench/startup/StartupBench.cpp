// The shell's start-up: from the entry (the context built over a fresh stage) to the
// first preloader frame drawn, and to the lobby at the end of a whole run. The loop
// is the manual runtime, so the figures are the client's own work, without waiting
// on servers (StartupSandboxBench.cpp runs it over real ones).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"
#include "social/model/SocialAuthType.h"
#include "support/NoServerDoubles.h"

namespace {

using namespace qx;

void ensureGuiApplication() {
    if (!QGuiApplication::instance()) {
        // Storage of this run's own, so the first start-up copies the resources.
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("qx-startup-bench-manual-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "startup_bench";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* app = new QGuiApplication(argc, argv);
        (void)app;
    }
}

struct Run {
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    app::FixedScreen screen{1280, 720};
    std::ostringstream console;
    std::unique_ptr<app::ApplicationContext> context;
    bool lobby = false;
    bool failed = false;

    void start() {
        context = std::make_unique<app::ApplicationContext>(
            runtime, stage, &screen, console,
            app::testing::noServerOptions(app::PropertiesSource{std::string(Config::devConfig()), {}}));
        context->dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                               [this](events::Event&) { lobby = true; });
        context->dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                               [this](events::Event&) { failed = true; });
        // The sign-in panel of a first launch waits for a tap: the player takes the local test realm.
        auto& dispatcher = context->dispatcher();
        dispatcher.addEventListener(
            ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [this, &dispatcher](events::Event&) {
                runtime.post([&dispatcher] {
                    dispatcher.dispatchEventClassWith<ApplicationEvent>(
                        ApplicationEvent::ON_USER_SOCIAL_CHANGE, social::SocialChangeData{"LOCAL_MOBILE"});
                });
            });
    }
};

void BM_EntryToFirstPreloaderFrame(benchmark::State& state) {
    ensureGuiApplication();
    scene::Renderer renderer;
    for (auto _ : state) {
        const auto entry = std::chrono::steady_clock::now();
        Run run;
        double drawnAfter = -1;
        run.start();
        // The run goes on past the preloader within the same turns: the time is taken
        // when the first frame with the preloader has been drawn.
        run.context->dispatcher().addEventListener(ApplicationEvent::CREATE_PRELOADER, [&](events::Event&) {
            benchmark::DoNotOptimize(renderer.renderStage(run.stage));
            drawnAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - entry).count();
        });
        while (drawnAfter < 0) {
            run.runtime.advance(1);
        }
        state.SetIterationTime(drawnAfter);
    }
}
BENCHMARK(BM_EntryToFirstPreloaderFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// Time on the manual loop: frames of 16 ms, at most a minute of them.
void BM_StartUpToLobby(benchmark::State& state) {
    ensureGuiApplication();
    constexpr int MAX_FRAMES = 60'000 / 16;
    for (auto _ : state) {
        Run run;
        run.start();
        int frames = 0;
        while (!run.lobby && !run.failed && frames++ < MAX_FRAMES) {
            run.runtime.advance(16);
        }
        if (!run.lobby) {
            state.SkipWithError(run.failed ? "the start-up failed" : "the start-up did not reach the lobby");
            return;
        }
        state.counters["loop_ms"] = frames * 16.0;
    }
}
BENCHMARK(BM_StartUpToLobby)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

}  // namespace
