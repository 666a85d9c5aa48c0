#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx::assetgen {

// One texture of assets/textures.txt: where it goes, how big it is in stage units and how it is drawn.
struct TextureSpec {
    std::string name;
    std::string atlas;
    int width = 0;
    int height = 0;
    std::string recipe;
    std::map<std::string, std::string> args;
    int line = 0;

    std::string arg(const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& key, double fallback) const;
};

// The atlases every texture must belong to, in pack order.
const std::vector<std::string>& atlasNames();

// Parses the registry text; throws std::runtime_error naming the line on malformed input,
// an unknown atlas or a name given twice in one atlas. A name may stand in several atlases,
// once in each: every set's manager answers for its own atlas.
std::vector<TextureSpec> parseRegistry(const std::string& text);
std::vector<TextureSpec> loadRegistry(const std::string& path);

// The texture of that name in one atlas, or nullptr when that atlas has none.
const TextureSpec* findTexture(const std::vector<TextureSpec>& specs, std::string_view atlas,
                               std::string_view name);

}  // namespace qx::assetgen
