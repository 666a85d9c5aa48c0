#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"
#include "platform/ui/NativeDisplayObject.h"

namespace qx::scene {
class Node;
class Renderer;
class Stage;
}  // namespace qx::scene

namespace qx::ui {

// How a drawing is combined with what is under it: drawn over it (NORMAL) or cutting
// it away by the drawing's alpha (ERASE).
enum class BlendMode { NORMAL, ERASE };

class GUIUtil {
public:
    // A new drawing that shows the source painted (through matrix, inside clipRect, in
    // canvas pixels) onto a fully transparent canvas of width x height pixels, cut to
    // whole pixels; a width or height not given, 0 or NaN is the source's. The result
    // samples its canvas smoothly (bilinear) when smoothing is set, else the nearest pixel.
    static NativeDisplayObject cropBitmap(const NativeDisplayObject& source, std::optional<double> width = {},
                                          std::optional<double> height = {},
                                          std::optional<scene::Matrix> matrix = {},
                                          std::optional<scene::Rect> clipRect = {}, bool smoothing = false,
                                          BlendMode blendMode = BlendMode::NORMAL);
    // The pixels a node of the stage covers in the stage drawn at scaleFactor pixels per
    // unit: its stage bounds times the scale factor, widened to whole pixels; what lies
    // off the stage stays transparent. A node that is not on this stage, or has no area,
    // gives a null bitmap.
    static scene::Bitmap drawToBitmapData(scene::Renderer& renderer, scene::Stage& stage,
                                          const scene::Node& node, double scaleFactor);
    // A texture of width x height stage units at scaleFactor pixels per unit showing the
    // object (through matrix, or its own transform), scaled to that size. A width or
    // height of 0 counts as 1. clipRect is in stage units; the caller's is not changed.
    static std::shared_ptr<scene::Texture> getTextureFromNativeDO(const NativeDisplayObject& object,
                                                                  double width, double height,
                                                                  double scaleFactor,
                                                                  std::optional<scene::Matrix> matrix = {},
                                                                  std::optional<scene::Rect> clipRect = {});
    // Place by place; from 4000 one M per thousand; 0 gives "".
    static std::string arabicToRoman(unsigned value);
    static double getXpositionOnCircle(double angle, double radius);
    static double getYpositionOnCircle(double angle, double radius);
};

}  // namespace qx::ui
