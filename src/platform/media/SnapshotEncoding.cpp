/*
 * Writes the bitmap's image as PNG through a buffer into a byte array in memory, then turns those
 * bytes into Base64, so no temporary file is involved.
 */
#include "platform/media/SnapshotEncoding.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/scene/qt/QtBridge.h"

namespace qx::media {

std::optional<std::string> encodePngBase64(const scene::Bitmap& bitmap) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !bitmap.impl().image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    const QByteArray text = png.toBase64();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

}  // namespace qx::media
