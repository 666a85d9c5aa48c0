// Frame costs of the scene: the per-frame update of a busy stage and a full
// render of a table-sized picture.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/AtlasBuilder.h"
#include "platform/scene/BitmapText.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/scene/common/TestTextures.h"

namespace {

using namespace qx;
using namespace qx::scene;

// 1,000 nodes in 50 groups of 20; 100 of them move for ever.
void BM_FrameUpdate1000Nodes100Tweens(benchmark::State& state) {
    // Declared before the juggler, so the juggler and its tweens are destroyed first, while the
    // nodes they point to still exist.
    Stage stage;
    stage.setViewport(1280, 720);
    motion::Juggler juggler;
    auto tex = testing::quartersTexture();
    std::vector<Node*> nodes;
    for (int g = 0; g < 50; ++g) {
        auto& group = stage.addChild(std::make_unique<Container>());
        group.setPosition(g * 10.0, g * 5.0);
        for (int i = 0; i < 19; ++i) {
            // Odd indices are images and even ones quads: 9 images and 10 quads in each group.
            // With the group itself that makes 20 nodes.
            Node& n = i % 2 ? static_cast<Node&>(group.addChild(std::make_unique<Image>(tex)))
                            : group.addChild(std::make_unique<Quad>(8, 8, Color::rgb(0x336699)));
            n.setPosition(i * 3.0, i * 2.0);
            nodes.push_back(&n);
        }
    }
    for (int i = 0; i < 100; ++i) {
        // Every ninth child spreads the tweens over the groups. The last index is 99 * 9 = 891,
        // inside the 950 entries; more tweens or a wider step must stay below that size.
        Node& n = *nodes[static_cast<std::size_t>(i * 9)];
        // Durations run from 1.00 to 1.99, so the tweens drift apart instead of all turning round
        // in the same frame.
        juggler.tween(&n, 1.0 + i * 0.01)
            ->to(motion::props::x(n), 300)
            .to(motion::props::alpha(n), 0.2)
            .to(motion::props::rotation(n), 3)
            .ease(motion::Ease::QuadInOut)
            .repeat(-1)
            .reverse();
    }
    for (auto _ : state) {
        // One frame of 16 ms. Nothing is rendered: the redraw flag is read and then reset as a
        // draw would do, so the next pass has to raise it anew.
        juggler.advance(0.016);
        benchmark::DoNotOptimize(stage.needsRedraw());
        stage.markDrawn();
    }
    // The list holds only the 950 children; the 50 groups are added to reach 1000.
    state.counters["nodes"] = static_cast<double>(nodes.size() + 50);
}
BENCHMARK(BM_FrameUpdate1000Nodes100Tweens)->Unit(benchmark::kMicrosecond);

// 300 images from one atlas and 40 bitmap texts on a 1280 x 720 stage.
struct TableScene {
    Stage stage;
    // Not owned: the stage owns the texts, and these pointers let a benchmark change them.
    std::vector<BitmapText*> texts;
    TableScene() {
        stage.setViewport(1280, 720);
        stage.setBackground(Color::rgb(0x0B3D2E));
        AtlasBuilder builder(2);
        builder.add("card", testing::quartersTexture(48, 2));
        builder.add("chip", testing::whiteDiscTexture(40));
        builder.add("panel", testing::panelTexture());
        auto atlas = builder.build();
        auto font = testing::blockFont();
        // A fixed seed gives the same layout on every run, so timings can be compared.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0, 540), y(0, 300), r(-0.5, 0.5);
        for (int i = 0; i < 300; ++i) {
            // By i % 3 the images cycle through chip, card and panel, 100 of each, so neighbours
            // in drawing order differ in region.
            auto& img = stage.addChild(std::make_unique<Image>(atlas->region(i % 3 == 0   ? "chip"
                                                                             : i % 3 == 1 ? "card"
                                                                                          : "panel")));
            img.setSize(24, 24);
            img.setPosition(x(rng), y(rng));
            // Every fifth image, 60 in all, is turned. The generator is drawn from only for those,
            // so changing this condition also moves everything placed after it.
            img.setRotation(i % 5 == 0 ? r(rng) : 0);
            if (i % 7 == 0) {
                img.setTint(Color::rgb(0xFFCC80));
            }
        }
        // Added last, so the texts are drawn over the images.
        for (int i = 0; i < 40; ++i) {
            auto& t = stage.addChild(std::make_unique<BitmapText>(font, "HELLO WORLD"));
            t.setFontSize(9);
            t.setPosition(x(rng), y(rng));
            texts.push_back(&t);
        }
    }
};

void BM_FullRender300Images40Texts(benchmark::State& state) {
    TableScene scene;
    Renderer renderer;
    Bitmap target(1280, 720);
    renderer.renderStage(scene.stage, target);  // texts rasterised once
    for (auto _ : state) {
        renderer.renderStage(scene.stage, target);
    }
}
BENCHMARK(BM_FullRender300Images40Texts)->Unit(benchmark::kMillisecond);

// The same with every text changing every frame (the worst case of the text cache).
void BM_FullRenderTextsChanging(benchmark::State& state) {
    TableScene scene;
    Renderer renderer;
    Bitmap target(1280, 720);
    int frame = 0;
    for (auto _ : state) {
        for (auto* t : scene.texts) {
            // Frame 0 sets "WORLD HELLO", which differs from the text the scene was built with, so
            // even the first pass brings a change.
            t->setText(frame % 2 ? "HELLO WORLD" : "WORLD HELLO");
        }
        ++frame;
        renderer.renderStage(scene.stage, target);
    }
}
BENCHMARK(BM_FullRenderTextsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
