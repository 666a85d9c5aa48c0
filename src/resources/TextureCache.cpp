/*
 * Keeps two records in step: the entry map owns the textures, and the unheld list orders the keys
 * that have no holders. An entry is in that list exactly while its holder count is zero, and its
 * stored iterator lets it leave the list without a search. Adding, releasing and lowering the
 * limit end in a trim that drops from the front of the list.
 */
#include "resources/TextureCache.h"

namespace qx::resources {

void TextureCache::addTexture(const std::string& key, std::shared_ptr<scene::Texture> texture, bool retain) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // The old key must leave the list before its entry goes; a leftover one would later make
        // trim() erase the new entry of the same key.
        if (it->second.holders == 0) {
            unheld_.erase(it->second.unheld);
        }
        entries_.erase(it);
    }
    Entry entry{std::move(texture), retain ? 1 : 0, unheld_.end()};
    if (!retain) {
        entry.unheld = unheld_.insert(unheld_.end(), key);
    }
    entries_.emplace(key, std::move(entry));
    trim();
}

std::shared_ptr<scene::Texture> TextureCache::retainTexture(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return nullptr;
    }
    // The test sees the count before the increment, so the first holder takes the key out of
    // trim()'s reach.
    if (it->second.holders++ == 0) {
        unheld_.erase(it->second.unheld);
        it->second.unheld = unheld_.end();
    }
    return it->second.texture;
}

void TextureCache::releaseTexture(const std::string& key) {
    auto it = entries_.find(key);
    // A release with no holder to match is ignored, which keeps the count from going negative and
    // the key from being listed twice.
    if (it == entries_.end() || it->second.holders == 0) {
        return;
    }
    if (--it->second.holders == 0) {
        it->second.unheld = unheld_.insert(unheld_.end(), key);
        trim();
    }
}

void TextureCache::setMaxUnretainedTextures(std::size_t count) {
    maxUnretained_ = count;
    trim();
}

void TextureCache::trim() {
    // With a limit of 20, the 21st key without a holder pushes out the front one; with 0, a
    // texture added unretained is dropped at once.
    while (unheld_.size() > maxUnretained_) {
        entries_.erase(unheld_.front());
        unheld_.pop_front();
    }
}

}  // namespace qx::resources
