/*
 * Makes formats and resolves their drawing size. Both builders return a pointer to const, so a
 * shared format can't be changed through it; fields without an argument keep their defaults.
 */
#include "platform/ui/text/TextFormat.h"

#include <stdexcept>

namespace qx::ui {

std::shared_ptr<const TextFormat> TextFormat::bitmap(std::shared_ptr<scene::BitmapFont> font, double size,
                                                     scene::Color color, scene::HAlign align) {
    if (!font) {
        throw std::invalid_argument(kNoBitmapFontMessage);
    }
    auto f = std::make_shared<TextFormat>();
    f->kind = Kind::Bitmap;
    f->font = std::move(font);
    f->size = size;
    f->color = color;
    f->align = align;
    return f;
}

std::shared_ptr<const TextFormat> TextFormat::vector(std::string family, double size, scene::Color color,
                                                     scene::HAlign align) {
    auto f = std::make_shared<TextFormat>();
    f->kind = Kind::Vector;
    f->fontFamily = std::move(family);
    f->size = size;
    f->color = color;
    f->align = align;
    return f;
}

// A set size wins, then the bitmap font's own. With neither, as in a vector format made with NaN,
// the size is 12.
double TextFormat::effectiveSize() const {
    if (!std::isnan(size)) {
        return size;
    }
    return font ? font->size() : 12;
}

}  // namespace qx::ui
