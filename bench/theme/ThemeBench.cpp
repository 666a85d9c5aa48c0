// The cost of styling a new control: made, given its style name and styled by the theme
// (targets: an action button under 20 us, a label under 5 us), and, for scale, the same
// with its first layout pass.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "Gallery.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/ExtendedButton.h"

namespace {

using namespace qx;

themegallery::ThemeWorld& world() {
    static int argc = 1;
    static char name[] = "theme_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    static auto* w = new themegallery::ThemeWorld(1);
    (void)app;
    return *w;
}

template <class T>
void styleNew(benchmark::State& state, const char* styleName, bool layout) {
    auto& w = world();
    for (auto _ : state) {
        auto control = std::make_unique<T>();
        control->setStyleName(styleName);
        control->setToolkit(w.toolkit.get());
        if (layout) {
            control->validate();
        } else {
            w.theme.applyStyles(*control);
        }
        benchmark::DoNotOptimize(control.get());
    }
}

void BM_StyleNewActionButton(benchmark::State& state) {
    styleNew<theme::ExtendedButton>(state, "theme_style_name_button_action", false);
}
void BM_StyleNewLabel(benchmark::State& state) {
    styleNew<ui::Label>(state, "theme_style_name_label_middle", false);
}
void BM_StyleNewProfileButton(benchmark::State& state) {
    styleNew<theme::ExtendedButton>(state, "theme_style_name_button_profile_view_message", false);
}
void BM_StyleAndLayOutNewActionButton(benchmark::State& state) {
    styleNew<theme::ExtendedButton>(state, "theme_style_name_button_action", true);
}
void BM_StyleAndLayOutNewLabel(benchmark::State& state) {
    styleNew<ui::Label>(state, "theme_style_name_label_middle", true);
}

BENCHMARK(BM_StyleNewActionButton);
BENCHMARK(BM_StyleNewLabel);
BENCHMARK(BM_StyleNewProfileButton);
BENCHMARK(BM_StyleAndLayOutNewActionButton);
BENCHMARK(BM_StyleAndLayOutNewLabel);

}  // namespace
