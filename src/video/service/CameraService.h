#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/media/ICamera.h"
#include "platform/runtime/IRuntime.h"
#include "video/stream/ExtendedCamera.h"

namespace qx::video {

// Camera permission and the camera for the whole run. The kind of camera is a
// setting: "test-pattern" (the desktop's moving pattern), "system" (the device's
// camera, where the build has one) or "none" (no camera support). The desktop build
// reports the permission "granted".
class CameraService {
public:
    static constexpr const char* GRANTED = "granted";
    using PermissionListener = std::function<void(const std::string& status)>;

    CameraService(runtime::IRuntime& runtime, std::string cameraKind);
    ~CameraService();

    std::string permissionStatus() const;
    // The status reaches the listener on a later turn. Throws when the device has no
    // camera support. Returns an id for removeRequestPermissionListener.
    int requestPermission(PermissionListener listener);
    void removeRequestPermissionListener(int id);
    // Throws "The application does not have permission to use camera" unless granted.
    bool isCameraAvailable();
    // Throws as isCameraAvailable, and "Camera object must be not null" without a camera.
    ExtendedCamera getExtendedCamera();
    std::string toString();

private:
    media::ICamera* camera();  // taken at the first request and held from then on
    void requirePermission() const;

    runtime::IRuntime& runtime_;
    std::string kind_;
    bool taken_ = false;
    std::unique_ptr<media::ICamera> camera_;
    std::map<int, PermissionListener> listeners_;
    int nextListener_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::video
