#pragma once

#include <QPainter>
#include <QTransform>

#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"

namespace qx::scene {

inline QTransform toQt(const Matrix& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Paints a tree on any painter; deviceFromRoot maps the root's parent space to the device.
void paintTree(Renderer& renderer, QPainter& painter, const Node& root, const Matrix& deviceFromRoot);
// The stage on its background (unless the caller cleared the device already), scaled to a
// device of the given pixels per logical pixel; marks the stage drawn.
void paintStage(Renderer& renderer, QPainter& painter, Stage& stage, double devicePixelRatio = 1,
                bool cleared = false);

}  // namespace qx::scene
