// Peak resident memory of a 9-seat video table at one scale set: the table with its
// nine test-pattern videos drawn for a second (60 frames) onto a screen of that set
// (320, 640 or 960 pixels high). The peak belongs to the whole process, so run each
// scale on its own:
//   table_memory_bench --benchmark_filter=BM_NineSeatVideoTablePeakRss/2
// Counters: peak_rss_mib (the process's peak after the table), start_rss_mib (before
// anything was loaded), in MiB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

#include "platform/scene/Renderer.h"
#include "table/scene/common/DrawnTable.h"

namespace {

double peakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_NineSeatVideoTablePeakRss(benchmark::State& state) {
    const double start = peakRssMib();
    const int scale = static_cast<int>(state.range(0));
    const int height = 320 * scale;
    const int width = static_cast<int>(std::lround(height * 16.0 / 9.0));
    for (auto _ : state) {
        qx::table::scene::testing::DrawnTable table({9, scale, true, false, false});
        auto& view = *table.view;
        for (auto* place : view.places()) {
            place->showPlayer();
            place->showNickName();
            place->updateBalance(1000.0 * (place->index() + 1), false);
            place->takeCard(1, 0, false);
            place->takeCard(2, 0, false);
        }
        table.showTestPattern();
        const int flop[] = {8, 21, 34};
        view.board()->setCards(flop, true);
        view.croupierBanks()->updateBank(0, 1800);
        qx::scene::Renderer renderer;
        qx::scene::Bitmap target(width, height);
        for (int frame = 0; frame < 60; ++frame) {
            table.world.runtime.advance(16);
            table.world.theme.runtime.advance(16);
            table.world.theme.toolkit->validateNow();
            renderer.render(table.root(), target, height / 320.0);
            benchmark::DoNotOptimize(target);
        }
    }
    state.counters["start_rss_mib"] = start;
    state.counters["peak_rss_mib"] = peakRssMib();
}
BENCHMARK(BM_NineSeatVideoTablePeakRss)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
