#pragma once

#include <QImage>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Draw.h"

namespace qx::assetgen {

// One picture the game server's asset address serves: a gift, an achievement or a
// collection item, at one size ("gifts/rose_150.png").
struct Picture {
    std::string folder;  // "gifts", "achievements" or "collections"
    std::string name;
    int size = 0;

    std::string path() const { return folder + "/" + name + "_" + std::to_string(size) + ".png"; }
    bool operator<(const Picture& other) const { return path() < other.path(); }
};

// Every picture the scenario files name: a gift's "iconUrl", an achievement type's
// "achieveIconURL" and a collection item's "itemIconURL", at the sizes the client asks.
std::set<Picture> picturesNamedIn(const std::vector<std::filesystem::path>& scenarioFiles);

// A round medallion in a colour of the name, with the name across it.
QImage drawPicture(const Picture& picture, const FontSet& fonts);

}  // namespace qx::assetgen
