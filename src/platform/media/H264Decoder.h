#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/media/VideoPicture.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace qx::media {

// H.264 decoding of length-prefixed samples (as RTMP carries them) after an AVC
// configuration record. Not thread-bound, but used by one thread at a time.
class H264Decoder {
public:
    H264Decoder();
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    // A new configuration record restarts the decoder. False when it is refused.
    bool configure(std::span<const std::uint8_t> avcConfig);
    bool configured() const { return context_ != nullptr; }
    // One sample; the decoded picture when the sample completed one, else null (no
    // configuration yet, a picture still waiting, or a damaged sample).
    PicturePtr decode(std::span<const std::uint8_t> sample, std::int64_t timestamp);
    const std::string& lastError() const { return error_; }

private:
    void release();

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::string error_;
};

}  // namespace qx::media
