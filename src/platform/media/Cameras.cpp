#include "platform/media/Cameras.h"

#include "platform/media/TestPatternCamera.h"

namespace qx::media {

std::unique_ptr<ICamera> createCamera(runtime::IRuntime& runtime, std::string_view kind) {
    if (kind == "test-pattern") {
        return std::make_unique<TestPatternCamera>(runtime);
    }
    // The device camera comes with the phone builds; the desktop build has none.
    return nullptr;
}

}  // namespace qx::media
