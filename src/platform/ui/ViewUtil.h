#pragma once

#include <string_view>

#include "platform/scene/Node.h"
#include "platform/ui/NativeDisplayObject.h"

namespace qx::ui {

// Fits a display object to a box by a mode.
class ViewUtil {
public:
    static constexpr std::string_view SCALE_NONE = "none";
    static constexpr std::string_view SCALE_PROPORTIONAL_INSIDE = "proportionalInside";
    static constexpr std::string_view SCALE_PROPORTIONAL_OUTSIDE = "proportionalOutside";
    static constexpr std::string_view SCALE_HEIGHT_ONLY = "heightOnly";
    static constexpr std::string_view SCALE_WIDTH_ONLY = "widthOnly";

    // A control is validated first (in every mode), so its measured size is current.
    // With box W x H, object w x h, R = W / H and r = w / h: "proportionalInside" fits
    // inside (one side touching), "proportionalOutside" covers, "widthOnly" and
    // "heightOnly" set one side, "none" leaves it, any other text stretches to W x H.
    // An object with no width or height is left as it is.
    static void scale(scene::Node& object, double containerWidth, double containerHeight,
                      std::string_view scaleMode);
    // The same rule for an object of the runtime's own display list (nothing to validate).
    static void scaleNativeObject(NativeDisplayObject& object, double containerWidth, double containerHeight,
                                  std::string_view scaleMode);

private:
    template <class Object>
    static void fit(Object& object, double containerWidth, double containerHeight,
                    std::string_view scaleMode);
};

}  // namespace qx::ui
