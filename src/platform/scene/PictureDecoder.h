#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/scene/Texture.h"

namespace qx::scene {

// Decodes a picture from outside (a download) into a texture of one pixel per unit.
// Safe on a worker thread. Returns nullptr for bytes that are no picture the reader
// knows, and for a picture whose header gives a side over maxSide pixels: the header
// is read first, so nothing is allocated for a picture that claims a huge size.
std::shared_ptr<Texture> decodePicture(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace qx::scene
