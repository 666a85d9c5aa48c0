/*
 * Checks how the camera service answers for three settings: a test pattern, no camera at all, and
 * a kind without a camera behind it. The runtime is advanced by hand, so a permission answer
 * arrives only when the test lets pending work run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "video/service/CameraService.h"

namespace qx::video {
namespace {

TEST(CameraService, TheSettingChoosesTheCamera) {
    runtime::ManualRuntime runtime;
    CameraService service(runtime, "test-pattern");
    EXPECT_EQ(service.permissionStatus(), "granted");
    std::vector<std::string> results;
    service.requestPermission([&](const std::string& status) { results.push_back(status); });
    const int removed =
        service.requestPermission([&](const std::string& status) { results.push_back("x" + status); });
    // Removed before the pending work runs, so its "xgranted" must not appear beside the first
    // listener's answer.
    service.removeRequestPermissionListener(removed);
    EXPECT_TRUE(results.empty());  // on a later turn
    runtime.runPending();
    EXPECT_EQ(results, std::vector<std::string>{"granted"});
    EXPECT_TRUE(service.isCameraAvailable());
    const ExtendedCamera camera = service.getExtendedCamera();
    EXPECT_EQ(camera.width(), 320);
    EXPECT_EQ(camera.height(), 240);
    EXPECT_EQ(camera.fps(), 15);
    EXPECT_EQ(camera.nativeCamera(), service.getExtendedCamera().nativeCamera());  // one camera, held
    EXPECT_EQ(service.toString(),
              "CameraService, cameras: Camera, name: Test pattern, index: 0, position: unknown");
}

// Two different refusals. With "none" the permission itself is missing and asking throws a
// runtime_error. With "system" asking for availability returns false, and only fetching the camera
// throws, this time an invalid_argument.
TEST(CameraService, WithoutACameraEveryQuestionSaysSo) {
    runtime::ManualRuntime runtime;
    CameraService none(runtime, "none");
    EXPECT_NE(none.permissionStatus(), "granted");
    EXPECT_THROW(none.requestPermission([](const std::string&) {}), std::runtime_error);
    EXPECT_THROW(none.isCameraAvailable(), std::runtime_error);
    EXPECT_EQ(none.toString(), "The application does not have permission to use camera");
    // A kind the build has no camera for: permission, but no camera.
    CameraService system(runtime, "system");
    EXPECT_FALSE(system.isCameraAvailable());
    EXPECT_THROW(system.getExtendedCamera(), std::invalid_argument);
    EXPECT_EQ(system.toString(), "CameraService, cameras: null");
}

}  // namespace
}  // namespace qx::video
