// Each mini-game mid-animation drawn into 1280 x 720, one 16 ms frame each (target: under
// 4 ms a frame): the wheel spinning, the three reels turning, a card flipping among pulses.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <random>

#include "Gallery.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/slot/MiniGameSlotView.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "platform/scene/Renderer.h"

namespace {

using namespace qx;

// One theme world shared by the three benchmarks, so its textures are loaded once. Function
// statics are initialised in the order they are written, which puts the application ahead of the
// world that needs it.
themegallery::ThemeWorld& world() {
    static int argc = 1;
    static char name[] = "miniGames_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    static auto* w = new themegallery::ThemeWorld(3);
    (void)app;
    return *w;
}

// The width comes to 278 * 0.9 / 0.87, about 287.6 units, against a height of 278.
constexpr double kWidth = 278 * 0.9 / 0.87;
constexpr double kHeight = 278;

// Runs the timed loop for any of the views. The view must come from new: the stage owns it while
// frames are drawn, and the release at the end hands it back to the caller, who deletes it. start
// is called only once the view is on the stage.
template <class View>
void drawFrames(benchmark::State& state, View& view, const std::function<void()>& start) {
    auto& w = world();
    w.stage.addChild(std::unique_ptr<scene::Node>(&view));
    start();
    scene::Renderer renderer;
    scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        w.runtime.advance(16);
        w.toolkit->validateNow();
        // The scale is 720 / 320 = 2.25, so 320 stage units fill the bitmap's height.
        renderer.render(w.stage, target, 720.0 / 320);
    }
    // What one frame draws: the cards are one picture each.
    state.counters["nodes"] = renderer.lastStats().nodesDrawn;
    w.stage.removeChild(view).release();
}

void BM_WheelSpinning(benchmark::State& state) {
    auto& w = world();
    auto* view = new miniGames::MiniGameWheelView(w.sets.main(), w.juggler, kWidth, kHeight);
    std::vector<miniGames::MiniWheelBonus> prizes;
    for (int m : {2, 0, 5, 0, 10, 0, 5, 2, 0, 2, 2, 0, 2, 5, 0, 10, 0, 5, 0, 2}) {
        prizes.push_back({m});
    }
    view->setPrizes(prizes);
    drawFrames(state, *view, [view] {
        view->startDrumRotation({});
        // Repeated spins keep the wheel turning for the whole run.
        view->addEventListener(miniGames::MiniGameWheelView::ON_WHEEL_SLOW_DOWN,
                               [view](events::Event&) { view->startDrumRotation({}); });
    });
    delete view;
}

void BM_ReelsTurning(benchmark::State& state) {
    auto& w = world();
    // The fixed seed repeats the same number sequence on each run, which keeps runs comparable.
    // The view's lambda holds the engine by reference, so the view is deleted before this function
    // returns.
    std::mt19937 engine(3);
    auto* view = new miniGames::MiniGameSlotView(
        w.sets.main(), w.juggler,
        [&engine](int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine); }, kWidth,
        kHeight);
    // Three reels of six values, each starting one value later than the reel before it.
    view->setValues({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 1}, {3, 4, 5, 6, 1, 2}});
    drawFrames(state, *view, [view] {
        // The view has only just joined the stage, so its layout is brought up to date before the
        // reels start.
        world().toolkit->validateNow();
        view->turnUp();
    });
    delete view;
}

void BM_CardsFlipping(benchmark::State& state) {
    auto& w = world();
    auto* view = new miniGames::MiniGameCardsView(w.sets.main(), w.juggler, {}, kWidth, kHeight);
    drawFrames(state, *view, [view] {
        auto& cards = view->cards();
        cards.addCards(4);
        // The new cards are laid out before they get values and animations.
        world().toolkit->validateNow();
        for (std::size_t i = 0; i < 4; ++i) {
            // The values run 26, 33, 40 and 47, so the four cards differ.
            cards.setCardValue(i, 26 + static_cast<int>(i) * 7);
            cards.animateCard(i);
        }
        // Index 1 is the second card: it opens while all four have been set animating.
        cards.openCard(1);
    });
    delete view;
}

BENCHMARK(BM_WheelSpinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReelsTurning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardsFlipping)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
