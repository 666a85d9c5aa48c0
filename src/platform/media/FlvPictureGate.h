#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::media {

// Stands between an FLV download and the demuxer, and lets a tag through only once
// it has been read whole and found harmless: the H.264 parameter sets of a video tag
// (in its configuration record or in its samples) must claim at most maxPixels, so
// no decoder, not even the one that probes the stream, allocates for a larger
// picture. Video in another codec, whose size is not read here, is refused; other
// tags pass as they are. A refusal is final; a tag cut short by the end of the
// download is dropped.
class FlvPictureGate {
public:
    // Reads up to `size` bytes into `into`: the count, 0 at the end, or a negative
    // error, passed on as it is.
    using Source = std::function<int(std::uint8_t* into, int size)>;
    // What read() answers once the stream is refused.
    static constexpr int kRefused = -0x52454655;
    // The FLV header may carry bytes of its own beyond its 9; no real file has many.
    static constexpr std::uint32_t kMaxHeaderBytes = 64 * 1024;

    FlvPictureGate(Source source, std::uint64_t maxPixels);

    // As Source: the bytes that passed, 0 at the end, kRefused or the source's error.
    int read(std::uint8_t* into, int size);
    bool refused() const { return refused_; }
    const std::string& error() const { return error_; }

private:
    // Buffers the next whole header or tag; false at the end or on an error.
    bool fill();
    // Appends `count` bytes of the source to pending_; false when it ends first.
    bool take(std::size_t count);
    bool refuse(std::string reason);
    bool admitVideo(const std::uint8_t* body, std::size_t size);
    bool admitSps(const std::uint8_t* sps, std::size_t size);

    Source source_;
    std::uint64_t maxPixels_;
    std::vector<std::uint8_t> pending_;
    std::size_t served_ = 0;  // of pending_
    bool headerRead_ = false;
    std::uint8_t lengthSize_ = 4;
    bool refused_ = false;
    int sourceError_ = 0;  // the source's error, once it gave one
    std::string error_;
};

}  // namespace qx::media
