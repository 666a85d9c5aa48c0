/*
 * Checks a picture's header against a size limit, then has the texture class decode the bytes,
 * with nullptr standing for a refusal or a decoding error.
 */
#include "resources/ImageDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace qx::resources {

std::shared_ptr<scene::Texture> decodePicture(const std::string& bytes, int maxSide) {
    // Wraps the bytes without copying, so they must outlive the buffer.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QImageReader reader(&buffer);
    // The header alone: a picture claiming a huge size is refused before any pixel.
    const QSize size = reader.size();
    // A side equal to maxSide passes: with 4096, 4096x10 is accepted and 4097x10 is not.
    if (!reader.canRead() || !size.isValid() || size.width() <= 0 || size.height() <= 0 ||
        size.width() > maxSide || size.height() > maxSide) {
        return nullptr;
    }
    try {
        return scene::Texture::fromEncoded(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 1);
    } catch (const scene::TextureError&) {
        return nullptr;
    }
}

}  // namespace qx::resources
