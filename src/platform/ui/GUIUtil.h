#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Texture.h"
#include "platform/ui/NativeDisplayObject.h"

namespace qx::ui {

class GUIUtil {
public:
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
