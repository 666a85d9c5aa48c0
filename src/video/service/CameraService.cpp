/*
 * Decides the permission from the camera setting alone and makes the camera when it is first
 * needed. A permission request is kept in a map under its id and answered by a posted task, while
 * the camera getters test the permission first and throw without it.
 */
#include "video/service/CameraService.h"

#include <stdexcept>

#include "platform/media/Cameras.h"

namespace qx::video {

namespace {
constexpr const char* kNoPermission = "The application does not have permission to use camera";
}  // namespace

CameraService::CameraService(runtime::IRuntime& runtime, std::string cameraKind)
    : runtime_(runtime), kind_(std::move(cameraKind)) {}

CameraService::~CameraService() {
    *alive_ = false;
}

media::ICamera* CameraService::camera() {
    if (!taken_) {
        // Set before the result is known, so a creation that gives no camera is not tried again
        // and later calls return null.
        taken_ = true;
        camera_ = media::createCamera(runtime_, kind_);
    }
    return camera_.get();
}

std::string CameraService::permissionStatus() const {
    // The desktop has no permission prompt: a camera of the setting may be used.
    return kind_ == "none" ? "denied" : GRANTED;
}

int CameraService::requestPermission(PermissionListener listener) {
    if (kind_ == "none") {
        throw std::runtime_error("Camera is not supported on this device");
    }
    camera();
    const int id = nextListener_++;
    listeners_[id] = std::move(listener);
    // The task may run after the service is gone, so the token is tested before any member is
    // touched. The id is looked up again because the listener may have been removed meanwhile.
    runtime_.post([this, alive = std::weak_ptr<bool>(alive_), id] {
        auto token = alive.lock();
        if (!token || !*token) {
            return;
        }
        auto it = listeners_.find(id);
        if (it == listeners_.end()) {
            return;
        }
        // Copied and erased before the call, so the listener can make or remove requests without
        // disturbing this entry.
        const PermissionListener pending = it->second;
        listeners_.erase(it);
        if (pending) {
            pending(permissionStatus());
        }
    });
    return id;
}

void CameraService::removeRequestPermissionListener(int id) {
    // An unknown or already answered id does nothing.
    listeners_.erase(id);
}

void CameraService::requirePermission() const {
    if (permissionStatus() != GRANTED) {
        throw std::runtime_error(kNoPermission);
    }
}

bool CameraService::isCameraAvailable() {
    requirePermission();
    return camera() != nullptr;
}

ExtendedCamera CameraService::getExtendedCamera() {
    requirePermission();
    return ExtendedCamera(camera());
}

// Gives the missing permission as text where the getters throw; otherwise it may be the call that
// creates the camera.
std::string CameraService::toString() {
    if (permissionStatus() != GRANTED) {
        return kNoPermission;
    }
    media::ICamera* c = camera();
    return std::string("CameraService, cameras: ") +
           (c ? "Camera, name: " + c->name() + ", index: 0, position: unknown" : "null");
}

}  // namespace qx::video
