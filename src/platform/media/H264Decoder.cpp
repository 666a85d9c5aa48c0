/*
 * Decodes length-prefixed H.264 samples with libavcodec and checks each SPS against a pixel limit
 * before the codec gets it. configure() checks a configuration record and opens a codec from it;
 * decode() needs that codec and the length size the record gave. Both use admit(), which releases
 * the codec on a refusal, so decode() returns null until a later configure() succeeds.
 */
#include "platform/media/H264Decoder.h"

#include <cstring>

#include "platform/rtmp/Avc.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

namespace qx::media {

H264Decoder::H264Decoder(std::uint64_t maxPixels) : maxPixels_(maxPixels) {}

H264Decoder::~H264Decoder() = default;

std::optional<std::string> spsRefusal(std::span<const std::uint8_t> sps, std::uint64_t maxPixels) {
    const auto size = rtmp::parseSpsPictureSize(sps);
    if (!size) {
        return "unreadable SPS";
    }
    // The limit itself is allowed: 1280x720 is 921600 pixels and passes the default limit, while
    // 1296x720 is 933120 and does not.
    if (size->pixels() > maxPixels) {
        return "picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) + " beyond " +
               std::to_string(maxPixels) + " pixels";
    }
    return std::nullopt;
}

bool H264Decoder::admit(std::span<const std::uint8_t> sps) {
    auto refusal = spsRefusal(sps, maxPixels_);
    if (!refusal) {
        return true;
    }
    error_ = std::move(*refusal);
    refused_ = true;
    codec_.release();
    return false;
}

bool H264Decoder::configure(std::span<const std::uint8_t> avcConfig) {
    // The old codec goes first, so a record that fails leaves the decoder unconfigured instead of
    // running on the previous settings.
    codec_.release();
    refused_ = false;
    // The codec would read a record it cannot check itself.
    const auto record = rtmp::parseAvcConfig(avcConfig);
    if (!record) {
        error_ = "configuration refused";
        return false;
    }
    for (const auto& sps : record->sps) {
        if (!admit(sps)) {
            return false;
        }
    }
    lengthSize_ = record->lengthSize;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        error_ = "no H.264 decoder";
        return false;
    }
    if (!codec_.allocate(codec)) {
        error_ = "out of memory";
        return false;
    }
    AVCodecContext* const context = codec_.context();
    // libavcodec frees extradata itself, so it must come from its own allocator. It also requires
    // the zeroed padding, because its bit readers may read past the end.
    context->extradata =
        static_cast<std::uint8_t*>(av_mallocz(avcConfig.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata) {
        codec_.release();
        error_ = "out of memory";
        return false;
    }
    std::memcpy(context->extradata, avcConfig.data(), avcConfig.size());
    context->extradata_size = static_cast<int>(avcConfig.size());
    // One thread: the decoder already runs on a worker of its own, and frame threads
    // would hold pictures back.
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // The codec's own limit too, for any size that does not come from a parameter set.
    context->max_pixels = static_cast<std::int64_t>(maxPixels_);
    if (avcodec_open2(context, codec, nullptr) < 0) {
        codec_.release();
        error_ = "configuration refused";
        return false;
    }
    return true;
}

PicturePtr H264Decoder::decode(std::span<const std::uint8_t> sample, std::int64_t timestamp) {
    if (!codec_.context() || refused_ || sample.empty()) {
        return nullptr;
    }
    AVCodecContext* const context = codec_.context();
    AVFrame* const frame = codec_.frame();
    AVPacket* const packet = codec_.packet();
    // Splitting only serves the checks. The codec gets the sample whole, length prefixes included,
    // as the record in its extradata tells it to expect.
    const auto units = rtmp::splitLengthPrefixed(sample, lengthSize_);
    if (!units) {
        error_ = "damaged sample";
        return nullptr;
    }
    for (const auto unit : *units) {
        // A refusal has released the codec, so the context, frame and packet pointers taken above
        // must not be used after it.
        if (rtmp::nalType(unit) == rtmp::kNalTypeSps && !admit(unit)) {
            return nullptr;
        }
    }
    // The packet gets a padded buffer of its own, so the codec does not depend on how long the
    // caller's sample lives.
    if (av_new_packet(packet, static_cast<int>(sample.size())) < 0) {
        error_ = "out of memory";
        return nullptr;
    }
    std::memcpy(packet->data, sample.data(), sample.size());
    packet->pts = timestamp;
    const int sent = avcodec_send_packet(context, packet);
    av_packet_unref(packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) {
        error_ = "damaged sample";
        return nullptr;
    }
    PicturePtr picture;
    // Keep only the newest picture the sample completed.
    while (avcodec_receive_frame(context, frame) == 0) {
        // Frames in another pixel format are received and dropped, so they do not stay in the
        // codec's queue. The picture is made before the unref below, which lets go of the frame's
        // buffers.
        if (frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P) {
            picture = VideoPicture::fromFrame(frame);
        }
        av_frame_unref(frame);
    }
    return picture;
}

}  // namespace qx::media
