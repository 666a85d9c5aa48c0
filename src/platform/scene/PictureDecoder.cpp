#include "platform/scene/PictureDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/scene/qt/PngDecoder.h"
#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {

std::shared_ptr<Texture> decodePicture(std::span<const std::uint8_t> bytes, int maxSide) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QImageReader reader(&buffer);
    // The header alone: a picture claiming a huge size is refused before any pixel.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.width() <= 0 || size.height() <= 0 ||
        size.width() > maxSide || size.height() > maxSide) {
        return nullptr;
    }
    // Decoded now, not when first drawn: a download that does not inflate is refused here.
    if (std::optional<QImage> png = decodePng(bytes)) {
        return png->isNull() ? nullptr : textureFromImage(std::move(*png), 1);
    }
    try {
        return Texture::fromEncoded(bytes, 1);
    } catch (const TextureError&) {
        return nullptr;
    }
}

}  // namespace qx::scene
