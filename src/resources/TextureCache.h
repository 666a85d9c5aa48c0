#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/Texture.h"

namespace qx::resources {

// Textures by key with holder counts. A texture without holders stays and can be
// handed out again; once more than maxUnretainedTextures are without holders, the one
// released longest ago is dropped first. A dropped texture lives on while a node still
// draws it (shared ownership).
class TextureCache {
public:
    explicit TextureCache(std::size_t maxUnretained = 20) : maxUnretained_(maxUnretained) {}

    bool hasTexture(const std::string& key) const { return entries_.count(key) != 0; }
    void addTexture(const std::string& key, std::shared_ptr<scene::Texture> texture, bool retain);
    // One more holder; nullptr when the key is absent.
    std::shared_ptr<scene::Texture> retainTexture(const std::string& key);
    void releaseTexture(const std::string& key);
    std::size_t maxUnretainedTextures() const { return maxUnretained_; }
    void setMaxUnretainedTextures(std::size_t count);
    std::size_t size() const { return entries_.size(); }
    std::size_t unretainedCount() const { return unheld_.size(); }

private:
    struct Entry {
        std::shared_ptr<scene::Texture> texture;
        int holders = 0;
        std::list<std::string>::iterator unheld;
    };
    void trim();

    std::size_t maxUnretained_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> unheld_;  // oldest release first
};

}  // namespace qx::resources
