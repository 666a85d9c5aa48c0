// Reads an arbitrary atlas description over one picture and takes every region
// it names. A description may be refused with TextureError; nothing may crash,
// leak or throw anything else, and every region lies inside the picture.
//
// Input: one byte (bit 0 a picture of scale 2, bit 1 the picture is a region of a
// larger one), then the XML.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureAtlas.h"

using namespace qx::scene;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view xml(reinterpret_cast<const char*>(data + 1), size - 1);
    static const auto picture1 = Texture::solid(64, 48, Color::rgb(0x336699), 1);
    static const auto picture2 = Texture::solid(64, 48, Color::rgb(0x336699), 2);
    static const auto inLarger =
        Texture::region(Texture::solid(256, 256, Color::rgb(0x336699), 1), {96, 96, 64, 48});
    const auto& picture = (data[0] & 2) ? inLarger : (data[0] & 1) ? picture2 : picture1;
    std::shared_ptr<TextureAtlas> atlas;
    try {
        atlas = TextureAtlas::fromXml(picture, xml);
    } catch (const TextureError&) {
        return 0;
    }
    for (const auto& name : atlas->names()) {
        const auto region = atlas->region(name);
        if (!region || region->pixelWidth() <= 0 || region->pixelHeight() <= 0 || region->pixelWidth() > 64 ||
            region->pixelHeight() > 64) {
            std::abort();
        }
        (void)region->toBitmap();
        (void)atlas->regions(name.substr(0, 1));
    }
    if (!atlas->names().empty()) {
        atlas->removeRegion(atlas->names().front());
    }
    return 0;
}
