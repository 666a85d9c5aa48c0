/*
 * Refuses a null camera at construction, so the wrapper's forwarding calls can dereference it
 * unchecked.
 */
#include "video/stream/ExtendedCamera.h"

#include <stdexcept>

namespace qx::video {

ExtendedCamera::ExtendedCamera(media::ICamera* camera) : camera_(camera) {
    if (!camera_) {
        throw std::invalid_argument("Camera object must be not null");
    }
}

}  // namespace qx::video
