// Costs of styling new controls: an action button (a nine-slice skin from the asset
// manager, a shared text format, sizes and paddings) and a label, each made, styled
// as it reaches the stage, and, in the second form, laid out once.
#include <benchmark/benchmark.h>

#include "platform/motion/Juggler.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/AssetManager.h"
#include "platform/scene/Stage.h"
#include "platform/ui/SceneAssetManager.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/common/TestFont.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

namespace {

using namespace qx;

// Measures what it costs to create a button or label and have the theme style it, with and without
// a layout pass. Setup builds a small stage, a toolkit and a theme whose recipes are stored by
// control type and style name. Adding a named control to the stage runs the matching recipe, which
// uses the assets, text formats and toolkit held here. The recipes capture this, so a Setup must
// stay at one address while its theme is in use. Members are declared in the order their
// initializers need each other.
struct Setup {
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    motion::Juggler juggler{runtime};
    scene::AssetManager sceneAssets{runtime};
    ui::SceneAssetManager assets{sceneAssets};
    ui::Theme theme;
    std::unique_ptr<ui::Toolkit> toolkit;
    ui::TextFormatPtr centered, middle;

    Setup() {
        stage.setViewport(568, 320);
        toolkit = std::make_unique<ui::Toolkit>(runtime, stage, juggler);
        toolkit->setTheme(&theme);
        // The button recipe asks for this texture by name, so it has to be registered before the
        // first button is styled.
        sceneAssets.addTexture("actionButtonBg_green2",
                               scene::Texture::solid(40, 20, scene::Color::rgb(0x3FA34D)));
        auto font = ui::testing::blockFont(14);
        // Both formats are made once and handed to every control, which keeps font and format
        // creation out of the timed loops.
        centered = ui::TextFormat::bitmap(font, 11, scene::Color::white(), scene::HAlign::Center);
        middle = ui::TextFormat::bitmap(font, 9);
        // The action recipe: skin, label, minimum and default height, paddings, gap, press scale.
        theme.registryOf<ui::Button>().setFor<ui::Button>(
            "theme_style_name_button_action", [this](ui::Button& b) {
                b.setDefaultSkin(assets.getScale9Image("actionButtonBg_green2"));
                b.setLabelFormat(centered);
                b.setWordWrap(true);
                b.setMinHeight(toolkit->shp(8));
                // An explicit height of 0 counts as not given. A button set to a height of 40
                // beforehand keeps it, while one left unset or at 0 gets the default.
                if (!ui::isSet(b.explicitHeight()) || b.explicitHeight() == 0) {
                    b.setHeight(toolkit->shp(8));
                }
                b.setMinWidth(30);
                b.setPaddingLeft(10);
                b.setPaddingRight(10);
                b.setGap(toolkit->shp(2));
                b.setScaleWhenDown(0.95);
            });
        theme.registryOf<ui::Label>().setFor<ui::Label>("theme_style_name_label_middle",
                                                        [this](ui::Label& l) {
                                                            l.setTextFormat(middle);
                                                            l.setTouchable(false);
                                                        });
    }
};

void BM_StyleNewActionButton(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto b = std::make_unique<ui::Button>();
        // The name has to be set before addChild, since arrival on the stage is what triggers the
        // lookup of the recipe.
        b->setStyleName("theme_style_name_button_action");
        b->setLabel("Play");
        // The move leaves b empty, so the code goes on with the returned reference.
        auto& added = s.stage.addChild(std::move(b));  // styled on arrival
        benchmark::DoNotOptimize(added.defaultSkin());
        // Keeps the stage from filling up with one more button per iteration. The removal is part
        // of the measured time.
        added.removeFromParent();
    }
}
BENCHMARK(BM_StyleNewActionButton);

// Does the same steps as the benchmark above plus validate(), so the difference between the two
// times approximates one layout pass of the button.
void BM_StyleAndLayOutNewActionButton(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto b = std::make_unique<ui::Button>();
        b->setStyleName("theme_style_name_button_action");
        b->setLabel("Play");
        auto& added = s.stage.addChild(std::move(b));
        added.validate();
        // Reads a result of the layout, so the compiler has to keep the value that validate() led
        // to.
        benchmark::DoNotOptimize(added.actualWidth());
        added.removeFromParent();
    }
}
BENCHMARK(BM_StyleAndLayOutNewActionButton);

// The label recipe only sets a format and turns touch off, so this is the light case beside the
// button with its skin and sizes.
void BM_StyleNewLabel(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto l = std::make_unique<ui::Label>();
        l->setStyleName("theme_style_name_label_middle");
        l->setText("Table 12");
        auto& added = s.stage.addChild(std::move(l));
        benchmark::DoNotOptimize(added.textFormat());
        added.removeFromParent();
    }
}
BENCHMARK(BM_StyleNewLabel);

// Text and style match the benchmark above, which keeps the two label times comparable.
void BM_StyleAndLayOutNewLabel(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto l = std::make_unique<ui::Label>();
        l->setStyleName("theme_style_name_label_middle");
        l->setText("Table 12");
        auto& added = s.stage.addChild(std::move(l));
        added.validate();
        benchmark::DoNotOptimize(added.actualWidth());
        added.removeFromParent();
    }
}
BENCHMARK(BM_StyleAndLayOutNewLabel);

}  // namespace
