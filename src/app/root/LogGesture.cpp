/*
 * Listens for a two-finger long press, marks the two bottom corners with squares and calls the
 * save callback if the touches then on the stage claim both corners. Corner areas are reckoned in
 * native pixels, while nodes and touches use logical units, so onBegan converts between them by
 * the content scale factor. The squares belong to the stage; zones_ only remembers them so that
 * the timer, the next press or the destructor can remove them.
 */
#include "app/root/LogGesture.h"

#include "platform/scene/Quad.h"

namespace qx::app {

namespace {

struct Zone {
    double x, y, side;  // native pixels
    bool contains(double px, double py) const { return px >= x && px < x + side && py >= y && py < y + side; }
};

}  // namespace

LogGesture::LogGesture(scene::Stage& stage, runtime::IRuntime& runtime, double dpi,
                       std::function<void()> onSave)
    : stage_(stage), runtime_(runtime), dpi_(dpi), onSave_(std::move(onSave)) {
    press_ = std::make_unique<scene::LongPressGesture>(stage_, runtime_);
    press_->numTouchesRequired = 2;
    press_->minPressDurationMs = PRESS_MS;
    press_->began().connect([this](scene::Gesture&) { onBegan(); });
}

LogGesture::~LogGesture() {
    for (scene::Node* zone : zones_) {
        auto gone = stage_.removeChild(*zone);
    }
}

void LogGesture::onBegan() {
    // A factor of 0 or less counts as 1, since the sizes below are divided by it.
    const double scale = stage_.contentScaleFactor() > 0 ? stage_.contentScaleFactor() : 1;
    const double side = dpi_ / 2;
    const double w = stage_.viewportWidth(), h = stage_.viewportHeight();
    // At 320 dpi on a 1920 by 1080 viewport the side is 160 and the corners start at (0, 920) and
    // (1760, 920); with a factor of 2 the squares are 80 wide, at (0, 460) and (880, 460).
    std::vector<Zone> free = {{0, h - side, side}, {w - side, h - side, side}};
    for (scene::Node* zone : zones_) {
        auto gone = stage_.removeChild(*zone);
    }
    zones_.clear();
    for (const Zone& zone : free) {
        auto& square = stage_.addChild(
            std::make_unique<scene::Quad>(zone.side / scale, zone.side / scale, scene::Color::rgb(0xFFFFFF)));
        square.setPosition(zone.x / scale, zone.y / scale);
        square.setAlpha(0.5);
        square.setTouchable(false);
        zones_.push_back(&square);
    }
    hideZones_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(ZONE_SHOWN_MS, [this] {
        hideZones_ = {};
        for (scene::Node* zone : zones_) {
            auto gone = stage_.removeChild(*zone);
        }
        zones_.clear();
    }));
    for (const scene::Touch& touch : stage_.activeTouches()) {
        const double px = touch.position.x * scale, py = touch.position.y * scale;
        for (auto it = free.begin(); it != free.end(); ++it) {
            if (it->contains(px, py)) {
                // A claimed corner leaves the list, so two fingers in the same corner claim it
                // once and the other stays free.
                free.erase(it);
                break;
            }
        }
    }
    if (free.empty() && onSave_) {
        onSave_();
    }
}

}  // namespace qx::app
