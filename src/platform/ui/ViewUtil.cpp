/*
 * Sizes a scene node or a native object to a box through one shared template, so both follow the
 * same mode rule. All the arithmetic is in fit(); the callers differ in that a control is
 * validated before its size is read.
 */
#include "platform/ui/ViewUtil.h"

#include "platform/ui/Control.h"

namespace qx::ui {

void ViewUtil::scale(scene::Node& object, double containerWidth, double containerHeight,
                     std::string_view scaleMode) {
    if (auto* c = dynamic_cast<Control*>(&object)) {
        c->validate();
    }
    fit(object, containerWidth, containerHeight, scaleMode);
}

void ViewUtil::scaleNativeObject(NativeDisplayObject& object, double containerWidth, double containerHeight,
                                 std::string_view scaleMode) {
    fit(object, containerWidth, containerHeight, scaleMode);
}

template <class Object>
void ViewUtil::fit(Object& object, double containerWidth, double containerHeight,
                   std::string_view scaleMode) {
    if (scaleMode == SCALE_NONE) {
        return;
    }
    const double w = object.width(), h = object.height();
    // Written as negations so that a NaN size is refused too; a zero height would otherwise be a
    // divisor below.
    if (!(w > 0) || !(h > 0) || !(containerHeight > 0)) {
        return;
    }
    // Box 200 x 100 and object 50 x 50 give ratios 2 and 1: inside takes width 100 * 1, so 100 x
    // 100; outside takes height 200 / 1, so 200 x 200.
    const double boxRatio = containerWidth / containerHeight, ratio = w / h;
    double targetW = containerWidth, targetH = containerHeight;
    if (scaleMode == SCALE_PROPORTIONAL_INSIDE) {
        if (ratio < boxRatio) {
            targetW = containerHeight * ratio;
        } else if (ratio > boxRatio) {
            targetH = containerWidth / ratio;
        }
    } else if (scaleMode == SCALE_PROPORTIONAL_OUTSIDE) {
        if (ratio > boxRatio) {
            targetW = containerHeight * ratio;
        } else if (ratio < boxRatio) {
            targetH = containerWidth / ratio;
        }
    }
    if (scaleMode != SCALE_HEIGHT_ONLY) {
        object.setWidth(targetW);
    }
    if (scaleMode != SCALE_WIDTH_ONLY) {
        object.setHeight(targetH);
    }
}

}  // namespace qx::ui
