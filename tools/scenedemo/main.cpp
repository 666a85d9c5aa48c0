// A small stage of animated nodes that react to taps and swipes.
//   scenedemo                             opens the window
//   scenedemo --snapshot FILE --after MS  runs MS milliseconds without a display and writes a PNG
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneWindow.h"
#include "platform/scene/Stage.h"
#include "platform/scene/VectorText.h"

namespace {

using namespace qx;
using namespace qx::scene;
namespace props = qx::motion::props;

// Draws a round chip of 32 units at the given pixel scale; scale 2 gives a bitmap of 64 pixels a
// side and r = 32. Pixels outside the circle are left as the new bitmap has them.
std::shared_ptr<Texture> chipTexture(Color rim, double scale) {
    const int size = static_cast<int>(32 * scale);
    Bitmap b(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the circle
            // symmetrical.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d <= r) {
                // The angle becomes a sector number from 4 to 12, one per 45 degrees, and odd
                // sectors are striped: 60 degrees gives 9.33, so 9, a stripe. Adding 8 keeps the
                // value positive, so the cast rounds down all the way round and the remainder is
                // never negative.
                const bool stripe =
                    d > r * 0.7 && static_cast<int>(std::atan2(y - r, x - r) * 4 / std::numbers::pi + 8) % 2;
                // From the centre outwards: plain up to 0.7 r, alternating sectors up to 0.85 r,
                // then a solid rim.
                b.setPixel(x, y, d > r * 0.85 || stripe ? rim : Color::rgb(0xF5F5F5));
            }
        }
    }
    return Texture::fromBitmap(b, scale);
}

std::shared_ptr<Texture> panelTexture(double scale) {
    const int s = static_cast<int>(24 * scale), border = static_cast<int>(6 * scale);
    Bitmap b(s, s);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            const bool edge = x < border || y < border || x >= s - border || y >= s - border;
            b.setPixel(x, y, edge ? Color::rgb(0x8D6E63) : Color{20, 60, 40, 220});
        }
    }
    auto t = Texture::fromBitmap(b, scale);
    // Given in units, not pixels: the 6-unit border on each side of 24 leaves a middle of 12. It
    // has to change together with the border above, or the frame would stretch with the panel.
    t->setScale9Grid(Rect{6, 6, 12, 12});
    return t;
}

// The demo's scene, the same in the window and in snapshots.
class Demo {
public:
    // Keeps references to the runtime and the stage, so both must outlive the demo. The resize
    // handler captures this, so the demo must also stay in place while the stage can emit.
    Demo(runtime::IRuntime& runtime, Stage& stage) : runtime_(runtime), stage_(stage), juggler_(runtime) {
        stage.setBackground(Color::rgb(0x0B3D2E));
        build();
        stage.resized().connect([this] { layout(); });
    }

private:
    void build() {
        const double scale = stage_.scaleSet();
        // The stage takes ownership of the node; the demo keeps a plain pointer for layout().
        panel_ = &stage_.addChild(std::make_unique<Image>(panelTexture(scale)));
        title_ =
            &stage_.addChild(std::make_unique<VectorText>("Tap a chip, swipe the table", "DejaVu Sans", 14));
        title_->setColor(Color::rgb(0xFFE082));
        title_->setAlign(HAlign::Center, VAlign::Center);
        const Color rims[] = {Color::rgb(0xE53935), Color::rgb(0x1E88E5), Color::rgb(0x43A047),
                              Color::rgb(0x212121), Color::rgb(0x8E24AA)};
        // Each chip takes 0.1 longer per turn than the one before, from 0.6 to 1.0, so they drift
        // out of step. Linear easing keeps the speed even where one turn meets the next.
        for (int i = 0; i < 5; ++i) {
            auto& chip = stage_.addChild(std::make_unique<Image>(chipTexture(rims[i], scale)));
            // The middle of the 32-unit chip, so it spins and grows about its centre, and layout()
            // places that centre.
            chip.setPivot(16, 16);
            chips_.push_back(&chip);
            auto tap = std::make_unique<TapGesture>(chip, runtime_);
            // chip is a reference, so the capture refers to the node itself and stays valid after
            // this loop pass ends.
            tap->recognized().connect([this, &chip](Gesture&) { pop(chip); });
            gestures_.push_back(std::move(tap));
            // Each chip bobs on its own beat.
            juggler_.tween(&chip, 0.6 + i * 0.1)
                ->to(props::rotation(chip), 2 * std::numbers::pi)
                .ease(motion::Ease::Linear)
                .repeat(-1);
        }
        auto swipe = std::make_unique<SwipeGesture>(stage_, runtime_);
        swipe->recognized().connect([this](Gesture& g) {
            // The cast holds because this handler is connected to a SwipeGesture alone. Every
            // direction other than left moves the chips right.
            const bool left = static_cast<SwipeGesture&>(g).recognizedDirection() == SwipeGesture::Left;
            // The target counts from where the chip is at that moment, so swipes add up: from x =
            // 100, two finished left swipes end at 20.
            for (auto* chip : chips_) {
                juggler_.tween(chip, 0.5)
                    ->to(props::x(*chip), chip->x() + (left ? -40 : 40))
                    .ease(motion::Ease::BackOut);
            }
        });
        gestures_.push_back(std::move(swipe));
        // Must come before the drop below, which takes each chip's current y as its landing place.
        layout();
        for (std::size_t i = 0; i < chips_.size(); ++i) {
            Node& chip = *chips_[i];
            // Chips fall from 60 units above their place, each starting 0.1 after the last. The
            // fifth starts at 0.4 and lands at 1.2, so a snapshot at the default 1000 ms catches
            // it still moving.
            juggler_.tween(&chip, 0.8)
                ->fromTo(props::y(chip), chip.y() - 60, chip.y())
                .delay(0.1 * static_cast<double>(i))
                .ease(motion::Ease::BounceOut);
        }
    }

    // Works from the stage size alone, so it can run on every resize. It sets absolute positions,
    // which drops any shift made by swipes.
    void layout() {
        const double w = stage_.stageWidth(), h = stage_.stageHeight();
        panel_->setSize(w * 0.7, h * 0.55);
        panel_->setPosition(w * 0.15, h * 0.2);
        title_->setBoxSize(w, 30);
        title_->setPosition(0, h * 0.05);
        for (std::size_t i = 0; i < chips_.size(); ++i) {
            // Columns run from 0.25 to 0.75 of the width, with the third in the middle: on a stage
            // 1280 wide, 320, 480, 640, 800 and 960.
            chips_[i]->setPosition(w * 0.25 + static_cast<double>(i) * w * 0.125, h * 0.5);
        }
    }

    // Tints the chip and grows it to 1.4; the one repeat, played in reverse, shrinks it again, and
    // the tint is cleared when both passes are done.
    void pop(Node& chip) {
        chip.setTint(Color::rgb(0xFFF59D));
        juggler_.tween(&chip, 0.15)
            ->to(props::scaleX(chip), 1.4)
            .to(props::scaleY(chip), 1.4)
            .repeat(1)
            .reverse()
            .onComplete([&chip] { chip.setTint(Color::white()); });
    }

    runtime::IRuntime& runtime_;
    Stage& stage_;
    motion::Juggler juggler_;
    Image* panel_ = nullptr;
    VectorText* title_ = nullptr;
    // Not owned: the stage holds the nodes.
    std::vector<Node*> chips_;
    // Owned here, so that the gestures and their handlers live on after build() returns.
    std::vector<std::unique_ptr<Gesture>> gestures_;
};

int snapshot(const std::string& file, std::int64_t afterMs) {
    runtime::ManualRuntime runtime(16);
    Stage stage;
    stage.setViewport(1280, 720);
    Demo demo(runtime, stage);
    // Time moves by this call and not by a real clock, so it has to follow the demo's
    // construction, which starts the tweens.
    runtime.advance(afterMs);
    Renderer renderer;
    if (!renderer.renderStage(stage).savePng(file)) {
        std::fprintf(stderr, "scenedemo: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string snapshotFile;
    std::int64_t afterMs = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value fails this test and ends in the usage message.
        if (arg == "--snapshot" && i + 1 < argc) {
            snapshotFile = argv[++i];
        } else if (arg == "--after" && i + 1 < argc) {
            char* end = nullptr;
            afterMs = std::strtoll(argv[++i], &end, 10);
            // *end is the first character that isn't part of the number, so "250ms" is refused.
            if (!end || *end || afterMs < 0) {
                std::fprintf(stderr, "scenedemo: --after needs milliseconds\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: scenedemo [--snapshot FILE [--after MS]]\n");
            return 2;
        }
    }
    // Has to happen before QGuiApplication is constructed, which picks the platform. A platform
    // already set in the environment is kept.
    if (!snapshotFile.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // a snapshot needs no display
    }
    QGuiApplication app(argc, argv);
    if (!snapshotFile.empty()) {
        return snapshot(snapshotFile, afterMs);
    }
    runtime::QtRuntime runtime;
    Stage stage;
    stage.setViewport(1280, 720);
    Demo demo(runtime, stage);
    Renderer renderer;
    // Declared last so that it is destroyed first, before the runtime, stage and renderer it was
    // given.
    SceneWindow window(runtime, stage, renderer);
    // Closing the window ends run() below, and 0 becomes the exit code.
    window.closed().connect([&runtime] { runtime.exit(0); });
    window.show(1280, 720, "Scene demo");
    return runtime.run();
}
