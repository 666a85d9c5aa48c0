// The lobby screen built anew (as after leaving a table) up to its first drawn frame,
// targeted under 30 ms, and a room's 100 tables put into the table list and laid
// out, targeted under 2 ms: both on the theme's packed textures at scale set 1, drawn
// offscreen. And a frame of the open webcam wall with four playing test-pattern tiles
// (the frames' arrival, their uploads and the draw), targeted under 6 ms, at scale
// set 2 (a 1136 x 640 stage picture, the set a 1280 x 720 screen takes).
// Run on one core: taskset -c <core> bench_lobby --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "Gallery.h"
#include "WebCamWorld.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/quick/PopupQuickGameTablesView.h"
#include "table/session/table/TableContract.h"
#include "table/session/table/TableModel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/ViewContainer.h"

namespace {

// Made once and never destroyed: the views' fonts outlive main.
void application() {
    static int argc = 1;
    static char name[] = "bench_lobby";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        new QGuiApplication(argc, argv);
    }
}

struct World {
    qx::themegallery::ThemeWorld world{1, false};
    World() {
        world.initializeControls();
        world.initializeLobby();
    }
};

void BM_LobbyToItsFirstFrame(benchmark::State& state) {
    application();
    World w;
    for (auto _ : state) {
        auto lobby = std::make_unique<qx::lobby::LobbyView>();
        qx::lobby::LobbyView::Environment environment;
        environment.stageWidth = w.world.stage.stageWidth();
        environment.stageHeight = w.world.stage.stageHeight();
        environment.mainAssets = &w.world.sets.main();
        environment.middle.lobbyAssets = &w.world.sets.lobby();
        environment.top.runtime = &w.world.runtime;
        environment.top.juggler = &w.world.juggler;
        auto& view = w.world.stage.addChild(std::move(lobby));
        view.initialize(environment);
        w.world.toolkit->validateNow();
        benchmark::DoNotOptimize(w.world.snapshot());
        w.world.stage.removeChild(view);
    }
}

void BM_HundredTablesListed(benchmark::State& state) {
    application();
    World w;
    std::vector<std::unique_ptr<qx::table::TableModel>> tables;
    std::vector<qx::table::TableModel*> list;
    for (int id = 1; id <= 100; ++id) {
        qx::table::TableContract record;
        record.id = id;
        record.name = "Table " + std::to_string(id);
        record.minBlind = 50 * (1 + id % 7);
        record.minDeposit = record.minBlind * 80;
        record.pokerType = "HOLDEM";
        record.gameType = "REGULAR";
        record.usersCount = id % 6;
        record.placesCount = id % 2 ? 5 : 9;
        tables.push_back(std::make_unique<qx::table::TableModel>());
        tables.back()->init(record);
        list.push_back(tables.back().get());
    }
    // Opened by the popup manager as the lobby opens it, at its size, so the list
    // draws only the rows it shows.
    qx::PriorityKeyDownEventDispatcher keys(&w.world.runtime);
    auto& layer = w.world.stage.addChild(std::make_unique<qx::theme::ViewContainer>());
    qx::theme::PopupEnvironment environment;
    environment.keys = &keys;
    environment.assets = &w.world.sets.main();
    environment.stageHeight = w.world.stage.stageHeight();
    qx::theme::PopupManager manager(environment);
    manager.setRoot(&layer);
    manager.showPopup(qx::theme::PopupClass::of<qx::lobby::PopupQuickGameTablesView>());
    w.world.runtime.advance(1000);
    w.world.toolkit->validateNow();
    auto& popup = *dynamic_cast<qx::lobby::PopupQuickGameTablesView*>(
        manager.getPopup(qx::theme::PopupClass::of<qx::lobby::PopupQuickGameTablesView>()));
    for (auto _ : state) {
        popup.setTables(list);
        w.world.toolkit->validateNow();
        state.PauseTiming();
        popup.removeAllTables();
        w.world.toolkit->validateNow();
        state.ResumeTiming();
    }
    manager.closeAll(true);
    w.world.stage.removeChild(layer);
}

void BM_WallFrameWithFourTiles(benchmark::State& state) {
    application();
    qx::lobby::test::WebCamWorld world(2);
    world.openWall();
    for (int i = 1; i <= 4; ++i) {
        world.announce(i);
    }
    world.advance(600);
    for (auto _ : state) {
        world.advance(16);
        benchmark::DoNotOptimize(world.w.world->snapshot());
    }
}

}  // namespace

BENCHMARK(BM_LobbyToItsFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredTablesListed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WallFrameWithFourTiles)->Unit(benchmark::kMillisecond);
