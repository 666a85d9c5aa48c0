#pragma once

// The generated art of the application (tools/assetgen) drawn at a scale set, for
// render tests and benchmarks: textures by their registry names and bitmap fonts by
// their file names, in a scene asset manager and a font registry.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "Atlas.h"
#include "Fonts.h"
#include "Registry.h"
#include "platform/scene/AssetManager.h"
#include "platform/scene/Texture.h"
#include "platform/ui/text/FontRegistry.h"

namespace qx::ui::testing {

inline std::shared_ptr<scene::Texture> textureOf(const QImage& image, double scale) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return scene::Texture::fromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                                 static_cast<std::size_t>(png.size())),
                                       scale);
}

class Art {
public:
    explicit Art(int scale = 1)
        : scale_(scale),
          specs_(assetgen::loadRegistry(std::string(QX_SOURCE_DIR) + "/assets/textures.txt")),
          fonts_(assetgen::FontSet::load()) {}

    // Draws the named textures into the manager.
    void addTextures(scene::AssetManager& assets, std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            assets.addTexture(name, texture(name));
        }
    }
    std::shared_ptr<scene::Texture> texture(const std::string& name) const {
        for (const auto& spec : specs_) {
            if (spec.name == name) {
                return textureOf(assetgen::renderTexture(spec, scale_, fonts_), scale_);
            }
        }
        throw std::runtime_error("no texture " + name + " in the registry");
    }
    // Bakes a bitmap font of the application and registers it under its name.
    std::shared_ptr<scene::BitmapFont> font(const std::string& name, FontRegistry* registry = nullptr) const {
        for (const auto& spec : assetgen::bitmapFonts()) {
            if (spec.name == name) {
                const auto baked = assetgen::bakeFont(spec, scale_);
                auto font = scene::BitmapFont::fromText(baked.fnt, textureOf(baked.page, scale_));
                if (registry) {
                    registry->registerFont(name, font);
                }
                return font;
            }
        }
        throw std::runtime_error("no bitmap font " + name);
    }

private:
    int scale_;
    std::vector<assetgen::TextureSpec> specs_;
    assetgen::FontSet fonts_;
};

}  // namespace qx::ui::testing
