#pragma once

#include <memory>
#include <string_view>

#include "platform/media/ICamera.h"
#include "platform/runtime/IRuntime.h"

namespace qx::media {

// The camera a setting names: "test-pattern", "system" (the device's camera through
// Qt Multimedia, when the build and the device have one) or "none". Null when there
// is none of that kind.
std::unique_ptr<ICamera> createCamera(runtime::IRuntime& runtime, std::string_view kind);

}  // namespace qx::media
