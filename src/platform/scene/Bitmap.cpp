/*
 * Keeps a picture in a QImage behind a pointer and offers pixel access, PNG files and comparison
 * on it. The images made here are 32-bit premultiplied ARGB: the sized constructor allocates that
 * format, and loaded files and raw buffers reach it through bitmapFromImage(). compare() depends
 * on this, since it reads rows directly as QRgb values. The copy and move operations keep impl_
 * non-null, so the other methods use it without a check.
 */
#include "platform/scene/Bitmap.h"

#include <algorithm>
#include <cstdlib>

#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {

Bitmap bitmapFromImage(QImage image) {
    Bitmap b;
    b.impl().image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return b;
}

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height, Color fill) : impl_(std::make_unique<Impl>()) {
    // Sizes below 1 are raised to 1, so a Bitmap made this way is not null for a zero size. QImage
    // leaves new pixels uninitialised, hence the fill.
    impl_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    this->fill(fill);
}

Bitmap::~Bitmap() = default;
// Copies the Impl, not the pointer. QImage shares its pixels until one side writes, so the copy is
// cheap and later changes stay separate.
Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        *impl_ = *other.impl_;
    }
    return *this;
}
Bitmap::Bitmap(Bitmap&& other) noexcept : impl_(std::move(other.impl_)) {
    // The source gets a fresh Impl, so it remains a usable null bitmap rather than holding a null
    // pointer.
    other.impl_ = std::make_unique<Impl>();
}
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // The other object receives this one's old picture and releases it when it is destroyed or
    // reassigned.
    std::swap(impl_, other.impl_);
    return *this;
}

int Bitmap::width() const {
    return impl_->image.width();
}
int Bitmap::height() const {
    return impl_->image.height();
}
bool Bitmap::isNull() const {
    return impl_->image.isNull();
}

void Bitmap::fill(Color c) {
    impl_->image.fill(QColor(c.r, c.g, c.b, c.a));
}

Color Bitmap::pixel(int x, int y) const {
    // Coordinates outside the picture read as transparent, and setPixel() ignores them.
    if (!impl_->image.valid(x, y)) {
        return Color::transparent();
    }
    // The colour returned is converted back from premultiplied storage, so it can differ slightly
    // from the one set when alpha is low.
    const QColor c = impl_->image.pixelColor(x, y);
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()), std::uint8_t(c.alpha())};
}

void Bitmap::setPixel(int x, int y, Color c) {
    if (impl_->image.valid(x, y)) {
        impl_->image.setPixelColor(x, y, QColor(c.r, c.g, c.b, c.a));
    }
}

Bitmap Bitmap::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
    // The cast comes first so that the product is computed in size_t. A 2x2 picture needs exactly
    // 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return Bitmap();
    }
    // This image only points at the caller's buffer; copy() gives the result pixels of its own.
    const QImage view(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return bitmapFromImage(view.copy());
}

bool Bitmap::savePng(const std::string& path) const {
    return impl_->image.save(QString::fromStdString(path), "PNG");
}

std::optional<Bitmap> Bitmap::loadPng(const std::string& path) {
    QImage image;
    if (!image.load(QString::fromStdString(path))) {
        return std::nullopt;
    }
    return bitmapFromImage(std::move(image));
}

Bitmap::Difference Bitmap::compare(const Bitmap& a, const Bitmap& b, int tolerance) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) {
        // Pictures of different sizes are not compared pixel by pixel: the count is the larger
        // area, so 10x10 against 20x5 reports 100.
        d.sameSize = false;
        d.differingPixels = static_cast<long>(std::max(a.width() * a.height(), b.width() * b.height()));
        d.maxChannelDelta = 255;
        return d;
    }
    // Premultiplied channels: a transparent pixel has no colour to disagree about.
    const QImage& ia = a.impl_->image;
    const QImage& ib = b.impl_->image;
    for (int y = 0; y < ia.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(ia.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(ib.constScanLine(y));
        for (int x = 0; x < ia.width(); ++x) {
            const QRgb p = la[x], q = lb[x];
            const int delta = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                        std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            // The largest delta is recorded even within the tolerance. With tolerance 2, channel
            // deltas 0, 1, 2, 0 raise the maximum to 2 but do not count the pixel.
            d.maxChannelDelta = std::max(d.maxChannelDelta, delta);
            if (delta > tolerance) {
                ++d.differingPixels;
            }
        }
    }
    return d;
}

}  // namespace qx::scene
