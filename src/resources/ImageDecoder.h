#pragma once

#include <memory>
#include <string>

#include "platform/scene/Texture.h"

namespace qx::resources {

// Decodes a downloaded picture into a texture of one pixel per unit. Safe on a worker
// thread. Returns nullptr for bytes that are no picture the reader knows, and for a
// picture whose header gives a side over maxSide pixels (nothing is allocated for it).
std::shared_ptr<scene::Texture> decodePicture(const std::string& bytes, int maxSide);

}  // namespace qx::resources
