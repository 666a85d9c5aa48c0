// The daily wheel of fortune turning at full speed, drawn into 1280 x 720 (the 3x set)
// one 16 ms frame at a time: 8 rim parts, 64 lamps, the drum with 16 prizes, the
// pointer and the spin button. A frame should stay under 6 ms.
// Run on one core: taskset -c <core> bench_rewards --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <memory>

#include "Gallery.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/Injector.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "rewards/model/bonus/Bonus.h"
#include "rewards/model/wheel/WheelOfFortuneModel.h"
#include "rewards/view/wheel/WheelOfFortuneView.h"
#include "support/GuiApplication.h"
#include "users/currency/Currency.h"

namespace {

using namespace qx;

// Sixteen prizes in a cycle of four: chips, coins, VIP, chips. That gives 8 chips, 4 coins and 4
// VIP. Amounts grow with the index: i = 0 is 250 chips, i = 1 is 500 coins, i = 15 is 4000 chips.
rewards::BonusList prizes() {
    rewards::BonusList list;
    for (int i = 0; i < 16; ++i) {
        if (i % 4 == 2) {
            list.push_back(std::make_shared<rewards::VIPBonus>(i));
        } else {
            list.push_back(std::make_shared<rewards::MoneyBonus>(std::make_shared<Currency>(
                Currency{i % 4 == 1 ? CurrencyType::COINS : CurrencyType::CHIPS, 250.0 * (i + 1)})));
        }
    }
    return list;
}

void BM_SpinningDailyWheelFrame(benchmark::State& state) {
    qx::testing::ensureGuiApplication("bench_rewards");
    themegallery::ThemeWorld world(3, false);
    world.initializeControls();
    world.initializeMiniGames();
    // The loop below emits the frame signal itself, so each pass is exactly one step of 16.
    world.runtime.setFramesEnabled(false);
    inject::Injector injector;
    injector.map<IQXEventDispatcher>().toValue(std::make_shared<QXEventDispatcher>());
    injector.map<logging::ILogger>().toValue(logging::NullLogger::shared());
    auto model = std::make_shared<rewards::WheelOfFortuneModel>(injector);
    const double stageHeight = world.stage.stageHeight();
    // Added before the wheel so that it lies behind it. At the render scale of 2.25 it covers 1278
    // x 720 pixels.
    world.stage.addChild(std::make_unique<scene::Quad>(568, 320, scene::Color::rgb(0x14202B)));
    // The stage owns the view; the reference holds as long as the view stays on it.
    auto& wheel = world.stage.addChild(std::make_unique<rewards::WheelOfFortuneView>(
        stageHeight * 0.61, stageHeight * 0.61, rewards::WheelOfFortuneData{"FREE", true, 0},
        rewards::WheelOfFortuneAssets{&world.sets.miniGames(), &world.sets.main(), nullptr, model,
                                      stageHeight, locale::LocaleFormatters::shared()}));
    wheel.setPosition(40, 50);
    wheel.setModel(prizes());
    wheel.setSpinFree();
    // Started before the loop, so every timed frame finds the drum turning.
    wheel.startDrumRotation();
    scene::Renderer renderer;
    scene::Bitmap target(1280, 720);
    for (auto _ : state) {
        // The order matters: the signal moves the animation on, validateNow settles the controls
        // it changed, and only then is the picture drawn. Rendering first would show the state of
        // the frame before.
        world.runtime.frame().emit(16);
        world.toolkit->validateNow();
        // 720 pixels over 320 stage units is a scale of 2.25.
        renderer.render(world.stage, target, 720.0 / 320);
        benchmark::DoNotOptimize(target);
    }
    // Cleared while the world, the injector and the model it was given are still alive.
    wheel.clear();
}

}  // namespace

BENCHMARK(BM_SpinningDailyWheelFrame)->Unit(benchmark::kMillisecond);
