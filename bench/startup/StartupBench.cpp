// The shell's start-up: from the entry (the context built over a fresh stage) to the
// first preloader frame drawn, and to the lobby at the end of a whole run. The loop
// is the manual runtime, so the figures are the client's own work, without waiting
// on servers (StartupSandboxBench.cpp runs it over real ones).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <sstream>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Renderer.h"

namespace {

using namespace qx;

void ensureGuiApplication() {
    if (!QGuiApplication::instance()) {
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

    void start() {
        context = std::make_unique<app::ApplicationContext>(
            runtime, stage, &screen, console,
            app::ApplicationContext::Options{app::PropertiesSource{std::string(Config::devConfig()), {}}});
        context->dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                               [this](events::Event&) { lobby = true; });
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

void BM_StartUpToLobby(benchmark::State& state) {
    ensureGuiApplication();
    for (auto _ : state) {
        Run run;
        run.start();
        while (!run.lobby) {
            run.runtime.advance(16);
        }
        benchmark::DoNotOptimize(run.lobby);
    }
}
BENCHMARK(BM_StartUpToLobby)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

}  // namespace
