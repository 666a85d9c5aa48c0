#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Texture.h"
#include "platform/ui/IAssetManager.h"

namespace qx::theme {

// The texture of that name, or the manager's error naming it ("<name> -- <reason>"):
// no picture is ever made from a texture that is not there.
std::shared_ptr<scene::Texture> requireTexture(const ui::IAssetManager& assets, std::string_view name);

// The reason given for a name the manager holds no texture of.
inline constexpr const char* kMissingTextureReason = "no texture of that name";

}  // namespace qx::theme
