/*
 * Builds a sorted map from names to sub-textures that are all cut from one shared texture. A
 * description file is read to a string, parsed as XML, and each entry goes through the same call
 * that adds a region by hand. Lookups then only read the map. Loading reports bad input by
 * throwing, so a caller gets an atlas with every listed region or none at all.
 */
#include "platform/scene/TextureAtlas.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace qx::scene {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) {
        throw TextureError("atlas without a texture");
    }
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFiles(const std::string& imagePath,
                                                      const std::string& xmlPath, double scale) {
    // The description is read before the picture is loaded, so a missing one fails without
    // decoding an image.
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        throw TextureError("cannot read atlas description " + xmlPath);
    }
    std::stringstream text;
    text << in.rdbuf();
    return fromXml(Texture::fromFile(imagePath, scale), text.str());
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, std::string_view xml) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw TextureError(std::string("malformed atlas description: ") + parsed.description());
    }
    const pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        throw TextureError("atlas description without <TextureAtlas>");
    }
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    for (const auto& sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        if (name.empty()) {
            throw TextureError("atlas region without a name");
        }
        // An absent attribute reads as 0, so an entry without x and y starts at the top left
        // corner.
        const Rect r{sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                     sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        std::optional<Rect> frame;
        // The frame needs both sizes: frameWidth alone leaves it empty, while a missing frameX or
        // frameY counts as 0.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            frame = Rect{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                         sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double()};
        }
        try {
            atlas->addRegion(name, r, frame, sub.attribute("rotated").as_bool());
        } catch (const TextureError& e) {
            // Rethrown with the region's name, to show which entry of a long description failed.
            throw TextureError("atlas region " + name + ": " + e.what());
        }
    }
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::region(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::regions(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. Order is by character: "run1", "run10", "run2",
    // so frame numbers need leading zeros to play in sequence. An empty prefix matches every
    // region.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix);
         ++it) {
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix);
         ++it) {
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::addRegion(std::string name, Rect pixels, std::optional<Rect> frame, bool rotated) {
    // A name already present gets the new region. The right side is evaluated first, so if it
    // throws, the map is left without an empty entry.
    regions_[std::move(name)] = Texture::region(texture_, pixels, frame, rotated);
}

void TextureAtlas::removeRegion(std::string_view name) {
    // An unknown name is ignored; a region handed out earlier lives on through its shared pointer.
    auto it = regions_.find(name);
    if (it != regions_.end()) {
        regions_.erase(it);
    }
}

}  // namespace qx::scene
