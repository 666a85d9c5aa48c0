/*
 * Derives the logical stage size, scale set and side indent from pixel sizes, with integer results
 * throughout.
 */
#include "app/root/ViewPort.h"

#include <cmath>
#include <cstdint>

namespace qx::app {

int calculateScaleFactor(int pixelHeight) {
    if (pixelHeight <= 320) {
        return 1;
    }
    return pixelHeight <= 640 ? 2 : 3;
}

// For 2436 x 1125 and a full-screen width of 2436, the stage width is 692 (692.9 cut down), the
// scale set 3 and the indent 13 (12.5 rounded up). The product is 64-bit so that a large width
// cannot overflow it.
ViewPort computeViewPort(int pixelWidth, int pixelHeight, int fullScreenWidth) {
    ViewPort port;
    port.pixelWidth = pixelWidth;
    port.pixelHeight = pixelHeight;
    port.stageHeight = STAGE_HEIGHT_CONDITIONAL_VALUE;
    // A zero height (a window not measured yet) keeps the width at zero rather than dividing by it.
    port.stageWidth =
        pixelHeight > 0
            ? static_cast<int>(std::int64_t{STAGE_HEIGHT_CONDITIONAL_VALUE} * pixelWidth / pixelHeight)
            : 0;
    port.scaleSet = calculateScaleFactor(pixelHeight);
    port.longIPhoneIndent =
        fullScreenWidth > 0 ? static_cast<int>(std::ceil(44.0 * port.stageWidth / fullScreenWidth)) : 0;
    return port;
}

// The height test comes first to keep the division from seeing zero.
bool isLongIPhone(runtime::Platform platform, double deviceWidth, double deviceHeight) {
    return platform == runtime::Platform::IOS && deviceHeight > 0 && deviceWidth / deviceHeight >= 2;
}

}  // namespace qx::app
