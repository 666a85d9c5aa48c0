/*
 * Collects named pictures and packs them into one image by rows ("shelves"), then wraps that image
 * in a TextureAtlas with a region per picture. The add() overloads store each picture as a Bitmap,
 * and build() chooses a width, places the pictures, paints them and registers the regions. build()
 * changes no member, so pictures can be added and the atlas built again.
 */
#include "platform/scene/AtlasBuilder.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {

AtlasBuilder::AtlasBuilder(double scale, int padding, int maxSize)
    : scale_(scale), padding_(std::max(0, padding)), maxSize_(maxSize) {}

void AtlasBuilder::add(std::string name, const std::shared_ptr<Texture>& texture) {
    // Refused here because the next step calls a method on the texture.
    if (!texture) {
        throw TextureError("AtlasBuilder: no texture for " + name);
    }
    entries_.push_back({std::move(name), texture->toBitmap()});
}

void AtlasBuilder::add(std::string name, const Bitmap& bitmap) {
    entries_.push_back({std::move(name), bitmap});
}

std::shared_ptr<TextureAtlas> AtlasBuilder::build() const {
    // Shelves, tallest pictures first.
    std::vector<std::size_t> order(entries_.size());
    // Indices are sorted rather than the entries, so places[i] still belongs to entries_[i] below.
    // The stable sort keeps equally tall pictures in the order they were added.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries_[a].bitmap.height() > entries_[b].bitmap.height();
    });
    long area = 0;
    int widest = 1;
    for (const auto& e : entries_) {
        area += static_cast<long>(e.bitmap.width() + padding_) * (e.bitmap.height() + padding_);
        widest = std::max(widest, e.bitmap.width() + padding_);
    }
    int width = 64;
    // Doubles until the square of the width covers the padded area and the widest padded picture
    // fits. Ten 30x30 pictures with padding 1 need 9610 pixels: 64 gives 4096, 128 gives 16384, so
    // the width is 128.
    while (width < maxSize_ && (static_cast<long>(width) * width < area || width < widest)) {
        width *= 2;
    }
    // Doubling can overshoot a maxSize that is not a power of two: with 100, 64 becomes 128 and is
    // cut to 100.
    width = std::min(width, maxSize_);
    std::vector<QPoint> places(entries_.size());
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        const int w = entries_[i].bitmap.width(), h = entries_[i].bitmap.height();
        if (w > width) {
            throw TextureError("AtlasBuilder: " + entries_[i].name + " is wider than the atlas");
        }
        // Padding is not needed at the right edge, so only w is tested. In the example four
        // pictures fill a shelf (x = 0, 31, 62, 93) and the fifth starts one at y = 31.
        if (x + w > width) {
            x = 0;
            y += shelf + padding_;
            shelf = 0;
        }
        places[i] = QPoint(x, y);
        x += w + padding_;
        shelf = std::max(shelf, h);
    }
    // An empty builder still gets an image one pixel high.
    const int height = std::max(1, y + shelf);
    if (height > maxSize_) {
        throw TextureError("AtlasBuilder: the pictures do not fit in one atlas");
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        // Source mode copies pixels with their alpha instead of blending them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            p.drawImage(places[i], entries_[i].bitmap.impl().image);
        }
    }
    auto atlas = std::make_shared<TextureAtlas>(textureFromImage(std::move(image), scale_));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        atlas->addRegion(entries_[i].name,
                         Rect{double(places[i].x()), double(places[i].y()),
                              double(entries_[i].bitmap.width()), double(entries_[i].bitmap.height())});
    }
    return atlas;
}

}  // namespace qx::scene
