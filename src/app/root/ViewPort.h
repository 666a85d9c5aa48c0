#pragma once

#include "platform/runtime/IRuntime.h"

namespace qx::app {

// What one screen size gives the scene: a logical stage 320 units high, the asset
// scale set and the side indent of long iPhone screens (44 screen pixels in logical
// units).
struct ViewPort {
    int pixelWidth = 0;
    int pixelHeight = 0;
    int stageWidth = 0;
    int stageHeight = 0;
    int scaleSet = 1;
    int longIPhoneIndent = 0;
};

inline constexpr int STAGE_HEIGHT_CONDITIONAL_VALUE = 320;

// 1 up to 320 pixels of height, 2 up to 640, else 3.
int calculateScaleFactor(int pixelHeight);

// fullScreenWidth is the runtime stage's full-screen width in pixels (the indent's base).
ViewPort computeViewPort(int pixelWidth, int pixelHeight, int fullScreenWidth);

// Only iOS screens twice as wide as high, or wider, are long.
bool isLongIPhone(runtime::Platform platform, double deviceWidth, double deviceHeight);

}  // namespace qx::app
