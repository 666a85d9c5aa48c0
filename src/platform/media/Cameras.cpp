/*
 * Maps a kind string to a new camera owned by the caller; matching is exact and case-sensitive,
 * and other strings give null.
 */
#include "platform/media/Cameras.h"

#include "platform/media/QtCamera.h"
#include "platform/media/TestPatternCamera.h"

namespace qx::media {

std::unique_ptr<ICamera> createCamera(runtime::IRuntime& runtime, std::string_view kind) {
    if (kind == "test-pattern") {
        return std::make_unique<TestPatternCamera>(runtime);
    }
    if (kind == "system") {
        return createQtCamera();
    }
    return nullptr;
}

}  // namespace qx::media
