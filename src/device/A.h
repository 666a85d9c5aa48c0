#pragma once

#include <cstdint>
#include <span>

namespace qx::device {

// Pictures packed into the program itself.
struct A {
    // A 48 x 48 RGBA PNG: a light cross in a ring on a dark disc. The close button
    // of the partner promo video.
    static std::span<const std::uint8_t> close_button_png();
};

}  // namespace qx::device
