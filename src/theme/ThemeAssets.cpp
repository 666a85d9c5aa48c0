/*
 * Turns a failed texture lookup into a std::runtime_error naming the texture, so a caller never
 * receives a null pointer.
 */
#include "theme/ThemeAssets.h"

#include <stdexcept>
#include <string>

namespace qx::theme {

std::shared_ptr<scene::Texture> requireTexture(const ui::IAssetManager& assets, std::string_view name) {
    auto texture = assets.getTexture(name);
    if (!texture) {
        throw std::runtime_error(std::string(name) + " -- " + kMissingTextureReason);
    }
    return texture;
}

}  // namespace qx::theme
