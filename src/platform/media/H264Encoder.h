#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/CodecParts.h"
#include "platform/media/VideoPicture.h"

namespace qx::media {

struct EncoderSettings {
    int width = 320;
    int height = 240;
    int fps = 15;
    int keyFrameInterval = 15;
    int bitRate = 16384 * 8;  // bits per second
};

// H.264 Constrained Baseline, level 3.1, every picture out at once (no B pictures,
// no look-ahead), so a live stream has no delay from the encoder.
class H264Encoder {
public:
    struct Output {
        std::vector<std::uint8_t> annexB;  // the picture's NAL units, with start codes
        bool keyFrame = false;
    };

    H264Encoder();
    ~H264Encoder();
    H264Encoder(const H264Encoder&) = delete;
    H264Encoder& operator=(const H264Encoder&) = delete;

    bool open(const EncoderSettings& settings);
    bool isOpen() const { return codec_.context() != nullptr; }
    // The parameter sets, without start codes (valid once open).
    const std::vector<std::uint8_t>& sps() const { return sps_; }
    const std::vector<std::uint8_t>& pps() const { return pps_; }
    // Encodes one picture of the opened size; false on failure.
    bool encode(const VideoPicture& picture, std::int64_t index, Output& out);
    const std::string& lastError() const { return error_; }

private:
    CodecParts codec_;
    std::vector<std::uint8_t> sps_;
    std::vector<std::uint8_t> pps_;
    std::string error_;
};

}  // namespace qx::media
