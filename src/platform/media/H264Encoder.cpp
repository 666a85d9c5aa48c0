/*
 * Sets up an H.264 encoder through libavcodec and turns pictures into Annex B bytes. open()
 * configures the codec and takes the SPS and PPS out of the header it produces, failing if either
 * is absent. encode() needs that open codec and a picture of exactly the opened size, and gathers
 * all the packets the codec has ready into one output. Both return false on failure and leave the
 * reason in error_.
 */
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

H264Encoder::~H264Encoder() = default;

bool H264Encoder::open(const EncoderSettings& s) {
    // The encoder's statistics at every close would go to stderr: errors only.
    static std::once_flag quiet;
    // The log level belongs to the whole process, so it is changed once for all encoders, and only
    // when it is more talkative than errors.
    std::call_once(quiet, [] {
        if (av_log_get_level() > AV_LOG_ERROR) {
            av_log_set_level(AV_LOG_ERROR);
        }
    });
    codec_.release();
    // libx264 is preferred because the private options set below are its own. Their results are
    // not checked, so an option that another encoder does not know does not make open() fail.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    }
    if (!codec) {
        error_ = "no H.264 encoder";
        return false;
    }
    if (!codec_.allocate(codec)) {
        error_ = "out of memory";
        return false;
    }
    AVCodecContext* const context = codec_.context();
    context->width = s.width;
    context->height = s.height;
    // One tick is one picture, which lets encode() use the picture's index as its pts: at 15 fps,
    // index 30 stands for 2 seconds.
    context->time_base = AVRational{1, s.fps};
    context->framerate = AVRational{s.fps, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->gop_size = s.keyFrameInterval;
    context->max_b_frames = 0;
    context->bit_rate = s.bitRate;
    context->profile = FF_PROFILE_H264_CONSTRAINED_BASELINE;
    context->level = 31;
    context->thread_count = 1;
    // Puts the parameter sets into extradata, where the loop below looks for them, instead of
    // before each key frame.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(context->priv_data, "profile", "baseline", 0);
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    // With scenecut=0 a sharp change of picture does not bring an extra key frame.
    av_opt_set(context->priv_data, "x264-params", "keyint_min=15:scenecut=0", 0);
    if (avcodec_open2(context, codec, nullptr) < 0) {
        codec_.release();
        error_ = "encoder refused the settings";
        return false;
    }
    sps_.clear();
    pps_.clear();
    const std::span<const std::uint8_t> header(context->extradata,
                                               static_cast<std::size_t>(context->extradata_size));
    for (auto unit : rtmp::splitAnnexB(header)) {
        if (unit.empty()) {
            continue;
        }
        // The low five bits of the first byte are the NAL unit type: 0x67 gives 7, an SPS, and
        // 0x68 gives 8, a PPS. If a type comes more than once, the last unit is kept.
        if ((unit[0] & 0x1F) == 7) {
            sps_.assign(unit.begin(), unit.end());
        } else if ((unit[0] & 0x1F) == 8) {
            pps_.assign(unit.begin(), unit.end());
        }
    }
    if (sps_.empty() || pps_.empty()) {
        codec_.release();
        error_ = "encoder gave no parameter sets";
        return false;
    }
    return true;
}

bool H264Encoder::encode(const VideoPicture& picture, std::int64_t index, Output& out) {
    AVCodecContext* const context = codec_.context();
    AVFrame* const frame = codec_.frame();
    AVPacket* const packet = codec_.packet();
    if (!context || picture.width() != context->width || picture.height() != context->height) {
        error_ = "picture of the wrong size";
        return false;
    }
    // The codec's own frame refers to the picture's data, so the pts and type set below do not
    // alter the caller's picture.
    if (av_frame_ref(frame, picture.frame()) < 0) {
        error_ = "out of memory";
        return false;
    }
    frame->pts = index;
    // Leaves the choice of picture type to the encoder; a type left over from the source could
    // otherwise force one.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    const int sent = avcodec_send_frame(context, frame);
    // Done before the result is looked at, so the frame is empty for the next call after a failure
    // too.
    av_frame_unref(frame);
    if (sent < 0) {
        error_ = "encoder refused the picture";
        return false;
    }
    out.annexB.clear();
    out.keyFrame = false;
    // Reads until the codec has nothing more, which keeps it ready for the next picture. With no
    // packet ready, the call still succeeds and annexB is empty.
    while (avcodec_receive_packet(context, packet) == 0) {
        out.annexB.insert(out.annexB.end(), packet->data, packet->data + packet->size);
        out.keyFrame = out.keyFrame || (packet->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet);
    }
    return true;
}

}  // namespace qx::media
