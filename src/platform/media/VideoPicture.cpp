/*
 * Owns one libavutil frame per picture and frees it with the last shared pointer. A picture gets
 * either fresh planes or a new reference to an existing frame. In both cases a failed allocation
 * throws std::bad_alloc instead of returning null.
 */
#include "platform/media/VideoPicture.h"

#include <stdexcept>

extern "C" {
#include <libavutil/frame.h>
}

namespace qx::media {

std::shared_ptr<VideoPicture> VideoPicture::allocate(int width, int height) {
    AVFrame* frame = av_frame_alloc();
    if (!frame) {
        throw std::bad_alloc();
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    // Needs the format and size set first. Alignment 0 lets the library choose, so a stride can
    // exceed the width.
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        throw std::bad_alloc();
    }
    return std::shared_ptr<VideoPicture>(new VideoPicture(frame));
}

std::shared_ptr<VideoPicture> VideoPicture::fromFrame(const AVFrame* source) {
    AVFrame* frame = av_frame_alloc();
    if (!frame || av_frame_ref(frame, source) < 0) {
        // Covers both failures, since av_frame_free() accepts a pointer to null.
        av_frame_free(&frame);
        throw std::bad_alloc();
    }
    return std::shared_ptr<VideoPicture>(new VideoPicture(frame));
}

VideoPicture::~VideoPicture() {
    av_frame_free(&frame_);
}

int VideoPicture::width() const {
    return frame_->width;
}
int VideoPicture::height() const {
    return frame_->height;
}
std::uint8_t* VideoPicture::plane(int index) {
    return frame_->data[index];
}
const std::uint8_t* VideoPicture::plane(int index) const {
    return frame_->data[index];
}
int VideoPicture::stride(int index) const {
    return frame_->linesize[index];
}

}  // namespace qx::media
