/*
 * Turns the flight's fields into start and end settings for one fromTo tween; the delay and both
 * callbacks go with the end.
 */
#include "table/scene/chips/ChipFlight.h"

namespace qx::table::scene {

TweenHandle ChipFlight::start(ITweenFactory& tweens, Chip& chip) const {
    TweenVars a;
    a.x = from.x;
    a.y = from.y;
    a.alpha = fromAlpha;
    TweenVars b;
    b.x = to.x;
    b.y = to.y;
    b.alpha = toAlpha;
    b.delay = delay;
    b.onStart = onStart;
    b.onComplete = onComplete;
    return tweens.fromTo(chip.view(), duration, a, b);
}

}  // namespace qx::table::scene
