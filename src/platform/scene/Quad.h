/*
 * A sized leaf whose fill colour the renderer multiplies by the accumulated tint at each draw.
 */
#pragma once

#include "platform/scene/SizedNode.h"

namespace qx::scene {

// A rectangle of one colour.
class Quad : public SizedNode {
public:
    Quad(double w, double h, Color color = Color::white()) : SizedNode(w, h), color_(color) {}
    Color color() const { return color_; }
    void setColor(Color c) {
        // Setting an equal colour skips invalidate(), so repeated calls cause no needless
        // invalidation.
        if (c != color_) {
            color_ = c;
            invalidate();
        }
    }

private:
    Color color_;
};

}  // namespace qx::scene
