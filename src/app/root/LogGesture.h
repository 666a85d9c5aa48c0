#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/scene/Gestures.h"
#include "platform/scene/Stage.h"

namespace qx::app {

// Two fingers held for two seconds, one in each bottom corner of the screen (a square
// of half an inch each), ask for the log file. Both corners flash white at 0.5 for
// 0.9 s when the press begins.
class LogGesture : public sigc::trackable {
public:
    static constexpr std::int64_t PRESS_MS = 2000;
    static constexpr std::int64_t ZONE_SHOWN_MS = 900;

    // onSave runs when both corners were claimed; dpi gives the zones' size.
    LogGesture(scene::Stage& stage, runtime::IRuntime& runtime, double dpi, std::function<void()> onSave);
    ~LogGesture();

    std::size_t zonesShown() const { return zones_.size(); }

private:
    void onBegan();

    scene::Stage& stage_;
    runtime::IRuntime& runtime_;
    double dpi_;
    std::function<void()> onSave_;
    std::unique_ptr<scene::LongPressGesture> press_;
    std::vector<scene::Node*> zones_;
    runtime::ScopedTimer hideZones_;
};

}  // namespace qx::app
