#include "platform/media/H264Encoder.h"

#include <mutex>
#include <span>

#include "platform/rtmp/Avc.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace qx::media {

H264Encoder::H264Encoder() = default;

H264Encoder::~H264Encoder() {
    release();
}

void H264Encoder::release() {
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
}

bool H264Encoder::open(const EncoderSettings& s) {
    // The encoder's statistics at every close would go to stderr: errors only.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        if (av_log_get_level() > AV_LOG_ERROR) {
            av_log_set_level(AV_LOG_ERROR);
        }
    });
    release();
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    }
    if (!codec) {
        error_ = "no H.264 encoder";
        return false;
    }
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) {
        release();
        error_ = "out of memory";
        return false;
    }
    context_->width = s.width;
    context_->height = s.height;
    context_->time_base = AVRational{1, s.fps};
    context_->framerate = AVRational{s.fps, 1};
    context_->pix_fmt = AV_PIX_FMT_YUV420P;
    context_->gop_size = s.keyFrameInterval;
    context_->max_b_frames = 0;
    context_->bit_rate = s.bitRate;
    context_->profile = FF_PROFILE_H264_CONSTRAINED_BASELINE;
    context_->level = 31;
    context_->thread_count = 1;
    context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(context_->priv_data, "profile", "baseline", 0);
    av_opt_set(context_->priv_data, "preset", "veryfast", 0);
    av_opt_set(context_->priv_data, "tune", "zerolatency", 0);
    av_opt_set(context_->priv_data, "x264-params", "keyint_min=15:scenecut=0", 0);
    if (avcodec_open2(context_, codec, nullptr) < 0) {
        release();
        error_ = "encoder refused the settings";
        return false;
    }
    sps_.clear();
    pps_.clear();
    const std::span<const std::uint8_t> header(context_->extradata,
                                               static_cast<std::size_t>(context_->extradata_size));
    for (auto unit : rtmp::splitAnnexB(header)) {
        if (unit.empty()) {
            continue;
        }
        if ((unit[0] & 0x1F) == 7) {
            sps_.assign(unit.begin(), unit.end());
        } else if ((unit[0] & 0x1F) == 8) {
            pps_.assign(unit.begin(), unit.end());
        }
    }
    if (sps_.empty() || pps_.empty()) {
        release();
        error_ = "encoder gave no parameter sets";
        return false;
    }
    return true;
}

bool H264Encoder::encode(const VideoPicture& picture, std::int64_t index, Output& out) {
    if (!context_ || picture.width() != context_->width || picture.height() != context_->height) {
        error_ = "picture of the wrong size";
        return false;
    }
    if (av_frame_ref(frame_, picture.frame()) < 0) {
        error_ = "out of memory";
        return false;
    }
    frame_->pts = index;
    frame_->pict_type = AV_PICTURE_TYPE_NONE;
    const int sent = avcodec_send_frame(context_, frame_);
    av_frame_unref(frame_);
    if (sent < 0) {
        error_ = "encoder refused the picture";
        return false;
    }
    out.annexB.clear();
    out.keyFrame = false;
    while (avcodec_receive_packet(context_, packet_) == 0) {
        out.annexB.insert(out.annexB.end(), packet_->data, packet_->data + packet_->size);
        out.keyFrame = out.keyFrame || (packet_->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet_);
    }
    return true;
}

}  // namespace qx::media
