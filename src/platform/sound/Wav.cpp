/*
 * Walks the chunks of a RIFF/WAVE file until the data chunk and derives the playing time from the
 * format read on the way. The format must come first, since the duration needs its frame size and
 * rate. Other chunks are skipped by their stated size.
 */
#include "platform/sound/Wav.h"

#include <cstring>
#include <string>

namespace qx::sound {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

WavInfo parseWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw SoundError("not a RIFF/WAVE file");
    }
    WavInfo info;
    bool haveFormat = false;
    std::size_t pos = 12;
    // A chunk header takes 8 bytes, an id and a size, so body never lies past the end and the
    // subtractions below cannot wrap.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) {
                throw SoundError("WAV format chunk is truncated");
            }
            const std::uint16_t format = le16(bytes.data() + body);
            // 1 PCM, 3 IEEE float, 0xFFFE extensible (PCM or float inside).
            if (format != 1 && format != 3 && format != 0xFFFE) {
                throw SoundError("WAV data is compressed (format " + std::to_string(format) + ")");
            }
            info.channels = le16(bytes.data() + body + 2);
            info.sampleRate = static_cast<int>(le32(bytes.data() + body + 4));
            info.bitsPerSample = le16(bytes.data() + body + 14);
            // These limits also keep the divisors used for the duration from being zero.
            if (info.channels < 1 || info.channels > 8 || info.sampleRate < 1000 ||
                info.sampleRate > 384000 ||
                (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 &&
                 info.bitsPerSample != 32)) {
                throw SoundError("WAV format is not supported");
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                throw SoundError("WAV data comes before its format");
            }
            if (size > bytes.size() - body) {
                throw SoundError("WAV data chunk is truncated");
            }
            info.dataBytes = size;
            const std::int64_t frameBytes = std::int64_t{info.channels} * (info.bitsPerSample / 8);
            // Whole frames are counted first, and adding half the rate rounds to the nearest
            // millisecond. At 44100 Hz, 16-bit stereo, a frame is 4 bytes: 100 bytes are 25
            // frames, and (25000 + 22050) / 44100 gives 1.
            info.durationMs =
                (std::int64_t{size} / frameBytes * 1000 + info.sampleRate / 2) / info.sampleRate;
            return info;
        }
        // A skipped chunk that claims more than is left ends the walk and leads to the error
        // below.
        if (size > bytes.size() - body) {
            break;
        }
        // Chunks are padded to even length: a size of 5 moves on by 6 bytes after the header.
        pos = body + size + (size & 1);
    }
    throw SoundError("WAV file has no complete data chunk");
}

}  // namespace qx::sound
