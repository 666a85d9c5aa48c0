#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/scene/VectorText.h"

namespace qx::scene {

// The Qt font of a family name: the packed file's font for a registered family
// (FontFamilies.h), else the system's choice for the name.
QFont qtFontForFamily(const std::string& family);
// The Qt font of a vector text, with its pixel size multiplied by scale.
QFont qtFontFor(const VectorText& text, double scale);
int qtFlagsFor(const VectorText& text);
// Throws when there is no GUI application to take fonts from.
void requireFonts();

}  // namespace qx::scene
