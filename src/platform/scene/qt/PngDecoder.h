#pragma once

// For platform adapters only: the packs' PNG pictures read straight into the
// renderer's pixel format.

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>

namespace qx::scene {

// An 8-bit RGB or RGBA PNG, not interlaced, as premultiplied ARGB: the rows are
// written once into the image the renderer draws, with no second copy converted
// from a straight one. Pixels equal the image reader's followed by a conversion.
// nullopt when the bytes are another kind of picture (the caller's reader takes
// those); a null image for a PNG of that kind that is broken.
std::optional<QImage> decodePng(std::span<const std::uint8_t> bytes);

// The size of a PNG that decodePng reads, once every chunk's check sum holds and
// the stream ends where it should: what can be known without inflating the pixels.
// nullopt for another kind of picture or a broken one.
std::optional<QSize> checkPng(std::span<const std::uint8_t> bytes);

}  // namespace qx::scene
