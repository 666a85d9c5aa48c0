#pragma once

// For platform adapters only (renderer, window, video frames): the Qt side of
// bitmaps and textures. System code never includes this file.

#include <pthread.h>

#include <QImage>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"

namespace qx::scene {

class PngRows;

struct Bitmap::Impl {
    QImage image;  // Format_ARGB32_Premultiplied
};

struct Texture::Impl {
    mutable QImage image;  // the pixels of a root texture
    // A root read from a PNG keeps only the file's bytes until its pixels are first
    // wanted (drawn, copied or read back): a picture never shown is never decoded.
    mutable std::shared_ptr<const std::uint8_t[]> encoded;
    std::size_t encodedSize = 0;
    // Whether encoded still waits to be decoded. The decode may run on another thread
    // (decoding ahead) while the loop wants the pixels: the first to end sets the image
    // under the lock, and the flag, cleared last, tells the pixels are there.
    mutable std::atomic<bool> pending{false};
    mutable std::mutex decoding;
    // A root whose top rows alone were wanted so far (a font page's common glyphs) is
    // inflated from the top as far as they go; the rest waits for a whole decode, which
    // writes only the rows below these. readyRows (set under decoding, read by the loop
    // alone) counts the rows image holds.
    mutable std::unique_ptr<PngRows> rows;
    mutable std::atomic<int> readyRows{0};
    // One whole decode at a time (set under decoding): whoever else wants the pixels
    // meanwhile waits for inflated, with the thread under way raised to its own priority,
    // rather than inflating the picture a second time.
    mutable bool underWay = false;
    mutable pthread_t underWayBy{};
    mutable std::condition_variable inflated;
    std::shared_ptr<Texture> parent;  // set for a region
    QRect rect;                       // content in the root image's pixels
    double scale = 1;
    std::optional<Rect> frame;  // stage units
    std::optional<Rect> grid;   // stage units
    // A few tints the renderer made lately (tints that change every frame must not pile up).
    mutable std::vector<std::pair<std::uint32_t, QImage>> recentTints;

    const QImage& rootImage() const {
        if (parent) {
            return parent->impl().rootImage();
        }
        if (pending.load(std::memory_order_acquire)) {
            decodeNow();
        }
        return image;
    }
    // The root's pixels with at least this region's rows (and the row or two a smooth
    // draw may reach past them) there, not necessarily the rest of the picture.
    const QImage& rowsImage() const {
        if (parent) {
            return parent->impl().rootRows(rect.y() + rect.height() + ROWS_PAST);
        }
        return rootImage();
    }
    const QImage& rootRows(int count) const {
        if (pending.load(std::memory_order_acquire) && readyRows.load(std::memory_order_acquire) < count) {
            decodeRows(count);
        }
        return image;
    }
    static constexpr int ROWS_PAST = 2;
    static constexpr int ROWS_AT_ONCE = 4;  // at most this part of the picture
    // drawing: the caller is the thread that draws, so nothing reads the pixels meanwhile.
    void decodeNow(bool drawing = false) const;
    void decodeRows(int count) const;
    // The content as its own image (shares memory when the texture is a whole picture).
    QImage contentImage() const;
    // The content multiplied by a colour, from a small cache.
    const QImage& tintedContent(Color color) const;
};

// Wraps a copy of an image (converted to premultiplied ARGB).
std::shared_ptr<Texture> textureFromImage(const QImage& image, double scale = 1);
// Takes the image's pixels over, with no copy (converted only when it is not
// premultiplied ARGB already).
std::shared_ptr<Texture> textureFromImage(QImage&& image, double scale = 1);
Bitmap bitmapFromImage(QImage image);
QImage tintImage(const QImage& source, Color color);
QImage desaturateImage(const QImage& source);
QImage blurImage(const QImage& source, int radiusPixels);

}  // namespace qx::scene
