#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace qx::sound {

class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a RIFF/WAVE file says of its PCM samples.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::int64_t durationMs = 0;
};

// Reads the header of an uncompressed PCM (or float) WAV file and checks that
// its data chunk is all there. Throws SoundError otherwise.
WavInfo parseWav(std::span<const std::uint8_t> bytes);

}  // namespace qx::sound
