#pragma once

#include <optional>
#include <string>

#include "platform/scene/Bitmap.h"

namespace qx::media {

// A picture as PNG bytes in Base64 text (one line), for a snapshot sent to the
// server. Safe to run off the loop on a copy of the bitmap. None when encoding fails.
std::optional<std::string> encodePngBase64(const scene::Bitmap& bitmap);

}  // namespace qx::media
