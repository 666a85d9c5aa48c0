/*
 * Keeps a value between two ends and announces it once stored.
 */
#include "platform/ui/controls/RangeControl.h"

#include <algorithm>

namespace qx::ui {

double RangeControl::clamp(double v) const {
    // std::clamp needs its lower bound first, so reversed ends are sorted: with 10 and 0, 12
    // becomes 10.
    return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void RangeControl::setMinimum(double v) {
    if (v != min_) {
        min_ = v;
        markStale(Aspect::Data);
    }
}

void RangeControl::setMaximum(double v) {
    if (v != max_) {
        max_ = v;
        markStale(Aspect::Data);
    }
}

void RangeControl::setValue(double v) {
    v = clamp(v);
    if (v == value_) {
        return;
    }
    value_ = v;
    markStale(Aspect::Data);
    changed_.emit();
}

}  // namespace qx::ui
