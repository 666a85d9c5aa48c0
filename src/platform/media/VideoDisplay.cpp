/*
 * Scales each new picture into a bitmap of the display's size and remembers which picture that
 * was, so offering the same one again costs no scaling. Resizing makes a new bitmap and redraws
 * the remembered picture. Clearing forgets it and leaves the bitmap transparent.
 */
#include "platform/media/VideoDisplay.h"

#include <algorithm>

#include "platform/scene/qt/QtBridge.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace qx::media {

// The bitmap takes its size from the clamped members, which relies on width_ and height_ being
// declared before it.
VideoDisplay::VideoDisplay(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      bitmap_(width_, height_, scene::Color::transparent()) {}

VideoDisplay::~VideoDisplay() {
    sws_freeContext(scaler_);
}

void VideoDisplay::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    bitmap_ = scene::Bitmap(width_, height_, scene::Color::transparent());
    // update() refuses the picture held in drawn_, so without this reset the new bitmap would stay
    // transparent.
    const PicturePtr again = drawn_;
    drawn_.reset();
    if (again) {
        update(again);
    }
}

void VideoDisplay::clear() {
    drawn_.reset();
    bitmap_.fill(scene::Color::transparent());
}

bool VideoDisplay::update(const PicturePtr& picture) {
    if (!picture || picture == drawn_) {
        return false;
    }
    const AVFrame* f = picture->frame();
    scaler_ = sws_getCachedContext(scaler_, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                   width_, height_, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // drawn_ is left as it was, so the same picture is tried again on the next call.
    if (!scaler_) {
        return false;
    }
    // Premultiplied ARGB32 in memory is B, G, R, A on a little-endian machine; the
    // picture is opaque, so premultiplying changes nothing.
    QImage& image = bitmap_.impl().image;
    std::uint8_t* destination[4] = {image.bits(), nullptr, nullptr, nullptr};
    int destinationStride[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler_, f->data, f->linesize, 0, f->height, destination, destinationStride);
    drawn_ = picture;
    return true;
}

}  // namespace qx::media
