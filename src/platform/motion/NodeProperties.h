/*
 * Builds the Property values that tweens read and write, by wrapping a getter and a setter in
 * lambdas. The target address and the id together tell a tween which other tweens drive the same
 * value.
 */
#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

namespace qx::motion::props {

// Tweenable properties of scene nodes.
enum : PropertyId { kX = 1, kY, kScaleX, kScaleY, kRotation, kAlpha, kPivotX, kPivotY, kWidth, kHeight };

// The lambdas hold the node by reference and do not extend its life. Since the id is part of the
// match, x and y of one node can be driven by separate tweens at once.
#define QX_NODE_PROPERTY(fn, id, getter, setter)                                               \
    inline Property fn(scene::Node& n) {                                                       \
        return Property{&n, id, [&n] { return n.getter(); }, [&n](double v) { n.setter(v); }}; \
    }
QX_NODE_PROPERTY(x, kX, x, setX)
QX_NODE_PROPERTY(y, kY, y, setY)
QX_NODE_PROPERTY(scaleX, kScaleX, scaleX, setScaleX)
QX_NODE_PROPERTY(scaleY, kScaleY, scaleY, setScaleY)
QX_NODE_PROPERTY(rotation, kRotation, rotation, setRotation)
QX_NODE_PROPERTY(alpha, kAlpha, alpha, setAlpha)
QX_NODE_PROPERTY(pivotX, kPivotX, pivotX, setPivotX)
QX_NODE_PROPERTY(pivotY, kPivotY, pivotY, setPivotY)
QX_NODE_PROPERTY(width, kWidth, width, setWidth)
QX_NODE_PROPERTY(height, kHeight, height, setHeight)
#undef QX_NODE_PROPERTY

// A plain number owned by the caller.
inline Property value(double& v, PropertyId id = 0) {
    // Two tweens on the same double match even with the default id, because the address is the
    // target. The double must outlive every use of the property.
    return Property{&v, id, [&v] { return v; }, [&v](double x) { v = x; }};
}

}  // namespace qx::motion::props
