#pragma once

#include <cmath>

#include "platform/scene/Node.h"

namespace qx::scene {

// A leaf with a size of its own (quads, images): setting width or height changes
// the size, not the scale.
class SizedNode : public Node {
public:
    double intrinsicWidth() const { return width_; }
    double intrinsicHeight() const { return height_; }
    void setSize(double w, double h);
    void setWidth(double w) override { setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, height_); }
    void setHeight(double h) override { setSize(width_, scaleY() != 0 ? h / std::abs(scaleY()) : h); }
    Rect localBounds() const override { return {0, 0, width_, height_}; }

protected:
    SizedNode(double w, double h) : width_(w), height_(h) {}
    virtual void sizeChanged() {}

private:
    double width_, height_;
};

}  // namespace qx::scene
