/*
 * Holds a codec context, frame and packet behind one release path, used by the destructor, a
 * repeated allocate and a failed one.
 */
#include "platform/media/CodecParts.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace qx::media {

CodecParts::~CodecParts() {
    release();
}

bool CodecParts::allocate(const AVCodec* codec) {
    release();
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) {
        release();
        return false;
    }
    return true;
}

void CodecParts::release() {
    // These calls accept null and reset the pointer, so release may run twice.
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
}

}  // namespace qx::media
