#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Geometry.h"

namespace qx::ui {

// An object of the runtime's own display list: a drawing of a natural size that
// paints into a bitmap, placed and scaled like a scene node.
class NativeDisplayObject {
public:
    // paint(target, transform, clip): draws the natural-size content through transform,
    // only inside clip (target pixels) when one is given.
    using Paint = std::function<void(scene::Bitmap&, const scene::Matrix&, std::optional<scene::Rect>)>;
    NativeDisplayObject(double naturalWidth, double naturalHeight, Paint paint)
        : naturalWidth_(naturalWidth), naturalHeight_(naturalHeight), paint_(std::move(paint)) {}

    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    double width() const { return naturalWidth_ * scaleX; }
    double height() const { return naturalHeight_ * scaleY; }
    // Scales the object; an object of no natural size stays as it is.
    void setWidth(double w) {
        if (naturalWidth_ != 0) {
            scaleX = w / naturalWidth_;
        }
    }
    void setHeight(double h) {
        if (naturalHeight_ != 0) {
            scaleY = h / naturalHeight_;
        }
    }
    scene::Matrix transform() const {
        return scene::Matrix::translation(x, y) * scene::Matrix::scaling(scaleX, scaleY);
    }
    void paint(scene::Bitmap& target, const scene::Matrix& m, std::optional<scene::Rect> clip) const {
        if (paint_) {
            paint_(target, m, clip);
        }
    }

private:
    double naturalWidth_, naturalHeight_;
    Paint paint_;
};

}  // namespace qx::ui
