#pragma once

#include <functional>

#include "platform/scene/Geometry.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/chips/Chip.h"

namespace qx::table::scene {

// One chip flight: from a point and opacity to another in a time, after a delay.
struct ChipFlight {
    qx::scene::Point from, to;
    double fromAlpha = 1, toAlpha = 1;
    double duration = 0, delay = 0;
    std::function<void()> onStart, onComplete;

    TweenHandle start(ITweenFactory& tweens, Chip& chip) const;
};

}  // namespace qx::table::scene
