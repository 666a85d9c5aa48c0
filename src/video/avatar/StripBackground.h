#pragma once

#include <memory>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"

namespace qx::video {

// The picture behind an avatar's strips: three slices along the width, the middle
// fifth stretching and the ends keeping their shape.
inline std::unique_ptr<scene::Image> stripBackground(const ui::IAssetManager& assets, const char* name) {
    auto texture = assets.getTexture(name);
    if (!texture) {
        return std::make_unique<scene::Image>();
    }
    return std::make_unique<scene::ThreeSliceImage>(texture, scene::ThreeSliceImage::Direction::Horizontal,
                                                    texture->width() * 0.4, texture->width() * 0.2);
}

}  // namespace qx::video
