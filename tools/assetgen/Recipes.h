#pragma once

#include "Draw.h"
#include "Registry.h"

namespace qx::assetgen {

// Draws one registered texture. The painter maps stage units to pixels already, so a recipe
// draws into the box (0, 0, spec.width, spec.height) whatever the scale.
void drawRecipe(QPainter& p, const TextureSpec& spec, const FontSet& fonts);

}  // namespace qx::assetgen
