#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "Draw.h"
#include "Registry.h"

namespace qx::assetgen {

struct Region {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
    std::string name;
    int scale = 1;
    QImage page;
    std::vector<Region> regions;  // sorted by name
};

// Pixel size of a texture at a scale: the unit size times the scale, rounded once.
int pixelSize(int units, int scale);

QImage renderTexture(const TextureSpec& spec, int scale, const FontSet& fonts);

// Draws and packs every texture of one atlas onto one power-of-two page, with transparent padding
// and edge pixels repeated into it so that filtering never samples a neighbour.
Atlas buildAtlas(const std::string& name, const std::vector<TextureSpec>& specs, int scale,
                 const FontSet& fonts);

std::string atlasXml(const Atlas& atlas);

// Encodes a PNG with fixed settings (no time stamp, fixed compression), so that runs are byte-identical.
std::vector<char> encodePng(const QImage& image);

// A picture showing regions [first, first + count) with their names, for a person to look at.
QImage contactSheet(const Atlas& atlas, const FontSet& fonts, size_t first, size_t count);

}  // namespace qx::assetgen
