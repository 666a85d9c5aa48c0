#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Bitmap.h"
#include "platform/scene/TextureAtlas.h"

namespace qx::scene {

// Packs pictures made at run time into one texture with named regions, so that
// they draw from one texture like a prebuilt atlas.
class AtlasBuilder {
public:
    explicit AtlasBuilder(double scale = 1, int padding = 1, int maxSize = 4096);

    void add(std::string name, const std::shared_ptr<Texture>& texture);
    void add(std::string name, const Bitmap& bitmap);
    std::size_t size() const { return entries_.size(); }

    // Throws TextureError when the pictures do not fit in maxSize x maxSize.
    std::shared_ptr<TextureAtlas> build() const;

private:
    struct Entry {
        std::string name;
        Bitmap bitmap;
    };
    double scale_;
    int padding_;
    int maxSize_;
    std::vector<Entry> entries_;
};

}  // namespace qx::scene
