#pragma once

#include <memory>

#include "platform/media/ICamera.h"

namespace qx::media {

// The device's default camera through Qt Multimedia, its pictures converted to
// planar YUV on the loop. Null when the build has no Qt Multimedia or the device no
// camera.
std::unique_ptr<ICamera> createQtCamera();

}  // namespace qx::media
