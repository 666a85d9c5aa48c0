// A list page of the 568 x 320 stage with 10,000 rows (a skin, an icon, two bitmap labels
// and a helper each). Targets: setting the collection under 2 ms, with at most
// visible + 2 rows ever made; one 16 ms frame of a fling at 3,000 units/s (scroll,
// layout, recycling, the helpers' commitData) under 0.25 ms; drawing that frame into
// 1280 x 720 under 4 ms; scrollToEnd over 10,000 rows of mixed heights under 5 ms.
// Counters: rows_made is the rows the list ever made, visible the rows a page shows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "Gallery.h"
#include "SampleList.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Renderer.h"

namespace {

using namespace qx;

constexpr std::size_t kRows = 10'000;
constexpr double kPageWidth = 520, kPageHeight = 260;
constexpr double kFlingSpeed = 3000;  // units per second
constexpr double kFrameSeconds = 0.016;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "theme_list_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A world at scale set `scale` with a page-sized list of the rows on its stage.
struct ListPage {
    explicit ListPage(int scale = 1, bool mixedHeights = false)
        : world((ensureApplication(), scale)), rows(themegallery::sampleRows(kRows, mixedHeights)) {
        auto made = themegallery::makeSampleList(world.sets.main(), helpers, kPageWidth, kPageHeight);
        made->setPosition(20, 24);
        list = &world.stage.addChild(std::move(made));
        world.toolkit->validateNow();
    }
    ~ListPage() { world.stage.removeChildren(); }
    void show() {
        list->setListCollection(ui::ListCollection::of(rows));
        world.toolkit->validateNow();
    }
    double visibleRows() const { return std::ceil(list->height() / (32 + 2)) + 1; }

    themegallery::ThemeWorld world;
    themegallery::SampleRowHelperFactory helpers;
    std::vector<themegallery::SampleRowData> rows;
    theme::CustomList* list = nullptr;
};

void BM_ListSetCollection(benchmark::State& state) {
    double made = 0, visible = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<ListPage>();
        state.ResumeTiming();
        page->show();
        state.PauseTiming();
        made = double(page->list->createdRendererCount());
        visible = page->visibleRows();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["rows_made"] = made;
    state.counters["visible"] = visible;
}

// Each frame moves the list by what a 3,000 units/s fling covers in 16 ms and lays it
// out: rows leave, are recycled for the items that come in, and their helpers bind.
struct Fling {
    explicit Fling(ListPage& onPage) : page(onPage) {}
    void frame() {
        double y = page.list->verticalScrollPosition() + kFlingSpeed * kFrameSeconds;
        if (y > page.list->maxVerticalScrollPosition()) {
            y = 0;
        }
        page.list->setVerticalScrollPosition(y);
        page.world.toolkit->validateNow();
    }
    ListPage& page;
};

void BM_ListFlingFrame(benchmark::State& state) {
    ListPage page;
    page.show();
    Fling fling(page);
    for (auto _ : state) {
        fling.frame();
    }
    state.counters["rows_made"] = double(page.list->createdRendererCount());
}

void BM_ListRenderFlingFrame(benchmark::State& state) {
    ListPage page(3);
    page.world.stage.setViewport(1280, 720);
    page.show();
    Fling fling(page);
    scene::Renderer renderer;
    scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        state.PauseTiming();
        fling.frame();
        state.ResumeTiming();
        renderer.renderStage(page.world.stage, target);
        benchmark::DoNotOptimize(target);
    }
}

void BM_ListScrollToEndMixedHeights(benchmark::State& state) {
    ListPage page(1, true);
    page.show();
    for (auto _ : state) {
        state.PauseTiming();
        page.list->scrollToBegin();
        page.world.toolkit->validateNow();
        state.ResumeTiming();
        page.list->scrollToEnd();
    }
    state.counters["rows_made"] = double(page.list->createdRendererCount());
}

BENCHMARK(BM_ListSetCollection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListFlingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListRenderFlingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScrollToEndMixedHeights)->Unit(benchmark::kMicrosecond);

}  // namespace
