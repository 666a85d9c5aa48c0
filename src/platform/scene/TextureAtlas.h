#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Texture.h"

namespace qx::scene {

// One texture with named regions. The description is XML:
//   <TextureAtlas imagePath="main.png">
//     <SubTexture name="button" x="0" y="0" width="64" height="32"
//                 [frameX frameY frameWidth frameHeight] [rotated="true"]/>
//   </TextureAtlas>
// with coordinates in the picture's pixels.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    // Throws TextureError on unreadable files or a malformed description.
    static std::shared_ptr<TextureAtlas> fromFiles(const std::string& imagePath, const std::string& xmlPath,
                                                   double scale = 1);
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture, std::string_view xml);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The region of that name, or nullptr.
    std::shared_ptr<Texture> region(std::string_view name) const;
    // Regions whose names start with prefix, in name order (animation frames).
    std::vector<std::shared_ptr<Texture>> regions(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    void addRegion(std::string name, Rect pixels, std::optional<Rect> frame = {}, bool rotated = false);
    void removeRegion(std::string_view name);

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> regions_;
};

}  // namespace qx::scene
