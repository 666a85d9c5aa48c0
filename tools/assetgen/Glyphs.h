#pragma once

#include <string>
#include <vector>

#include "Draw.h"

namespace qx::assetgen {

// A filled outline of a named pictogram in a 24 x 24 design box. Throws for an unknown name.
QPainterPath glyphPath(const std::string& name, const FontSet& fonts);
const std::vector<std::string>& glyphNames();

}  // namespace qx::assetgen
