#pragma once

// The pieces the table's cards and chips need, on a deterministic runtime with 10 ms
// frames: the generated main atlas of one scale set, the picture cache, the tween
// maker (with a listener), recording sounds and fixed metrics.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "support/GuiApplication.h"
#include "table/scene/animation/TweenFactory.h"
#include "table/scene/cards/CardMeshBatchKeeper.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/chips/ChipsFactory.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/common/RecordingTweens.h"

namespace qx::table::scene::testing {

inline void ensureGuiApplication() {
    qx::testing::ensureGuiApplication("table_scene_tests");
}

struct RecordingSounds : ISoundEffects {
    struct Play {
        std::string name;
        int loops;
        bool allowMultiple;
    };
    std::vector<Play> plays;
    std::vector<std::string> stops;
    // Told of each play as it happens.
    std::function<void(const std::string& name)> onPlay;
    void playSound(const std::string& name, int loops, bool allowMultiple) override {
        plays.push_back({name, loops, allowMultiple});
        if (onPlay) {
            onPlay(name);
        }
    }
    void stopSound(const std::string& name) override { stops.push_back(name); }
};

// Round sizes so positions read plainly.
struct FixedMetrics : IGameObjectDescriptor {
    void init() override {}
    double tableWidth() const override { return 1000; }
    double tableHeight() const override { return 560; }
    double xScaleDiff() const override { return 1; }
    double yScaleDiff() const override { return 1; }
    double handCardWidth() const override { return 24; }
    double handCardHeight() const override { return 36; }
    double handOpenCardWidth() const override { return 40; }
    double handOpenCardHeight() const override { return 60; }
    double boardCardWidth() const override { return 50; }
    double boardCardHeight() const override { return 75; }
    double dealerChipSize() const override { return 20; }
    double betContainerHeight() const override { return 20; }
    double chipSize() const override { return 22; }
};

// The theme's world loads the generated atlases; the animations run on their own
// runtime so that frames are 10 ms apart.
struct SceneWorld {
    // Sizes from the given metrics (kept by the caller), else the fixed ones.
    // The animations run on clock when given (a table's own runtime), else on 10 ms frames.
    explicit SceneWorld(int scale = 1, const IGameObjectDescriptor* sizes = nullptr,
                        runtime::ManualRuntime* clock = nullptr)
        : theme((ensureGuiApplication(), scale), false),
          runtime(clock ? *clock : ownRuntime),
          metrics(sizes ? *sizes : fixed) {
        theme.initializeControls();
        factory.init(metrics);
    }
    ui::IAssetManager& assets() { return theme.sets.main(); }

    themegallery::ThemeWorld theme;
    runtime::ManualRuntime ownRuntime{10};
    runtime::ManualRuntime& runtime;
    motion::Juggler juggler{runtime};
    TweenFactory tweenMaker{juggler};
    RecordingTweens tweens{tweenMaker};
    CardMeshBatchKeeper pictures{theme.sets.main()};
    RecordingSounds sounds;
    FixedMetrics fixed;
    const IGameObjectDescriptor& metrics;
    CardsFactory factory{pictures, tweens, &sounds};
    ChipsFactory chips{theme.sets.main(), tweens, runtime, metrics};
};

struct SceneFixture : ::testing::Test {
    SceneWorld world;
    runtime::ManualRuntime& runtime() { return world.runtime; }
    CardsFactory& factory() { return world.factory; }
    CardMeshBatchKeeper& pictures() { return world.pictures; }
    // Milliseconds, in frames of 10.
    void advance(std::int64_t ms) { world.runtime.advance(ms); }
};

}  // namespace qx::table::scene::testing
