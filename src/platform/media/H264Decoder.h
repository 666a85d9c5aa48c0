#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/media/CodecParts.h"
#include "platform/media/VideoPicture.h"

namespace qx::media {

// The largest picture a played camera stream may claim: a seat or a tile of the
// lobby's wall shows a camera in a small frame, and cameras publish far below this.
inline constexpr std::uint64_t kMaxLivePicturePixels = 1280 * 720;

// Why an SPS unit is refused: a picture beyond maxPixels (in whole macroblocks, as a
// decoder allocates it) or a unit that cannot be read; none when it is fine.
std::optional<std::string> spsRefusal(std::span<const std::uint8_t> sps, std::uint64_t maxPixels);

// H.264 decoding of length-prefixed samples (as RTMP carries them) after an AVC
// configuration record. Not thread-bound, but used by one thread at a time.
//
// Every parameter set, in the record or in a sample, is read before the codec sees
// it: a picture beyond maxPixels (in whole macroblocks, as the codec allocates it) is
// refused before anything is allocated for it, and the decoder then takes nothing
// until the next configuration record.
class H264Decoder {
public:
    explicit H264Decoder(std::uint64_t maxPixels = kMaxLivePicturePixels);
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    // A new configuration record restarts the decoder. False when it is refused.
    bool configure(std::span<const std::uint8_t> avcConfig);
    bool configured() const { return codec_.context() != nullptr; }
    // One sample; the decoded picture when the sample completed one, else null (no
    // configuration yet, a picture still waiting, or a damaged sample).
    PicturePtr decode(std::span<const std::uint8_t> sample, std::int64_t timestamp);
    const std::string& lastError() const { return error_; }
    // A parameter set claimed a picture beyond the limit, or could not be read.
    bool refused() const { return refused_; }
    std::uint64_t maxPixels() const { return maxPixels_; }

private:
    bool admit(std::span<const std::uint8_t> sps);

    CodecParts codec_;
    std::uint64_t maxPixels_;
    std::uint8_t lengthSize_ = 4;
    bool refused_ = false;
    std::string error_;
};

}  // namespace qx::media
