/*
 * Builds a whole WAV file in memory: a 44-byte header with little-endian numbers, then the samples
 * of a sine.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace qx::sound {

// A mono 16-bit PCM WAV file of a sine tone: test data and a placeholder sound.
inline std::vector<std::uint8_t> makeToneWav(int durationMs, int sampleRate = 22050, double hz = 440.0) {
    // The product is taken in 64 bits, as 22050 * 100000 ms would already overflow an int. 100 ms
    // give 2205 frames.
    const std::uint32_t frames = static_cast<std::uint32_t>(std::int64_t{sampleRate} * durationMs / 1000);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // This size counts what follows it: 36 more header bytes and the data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // PCM, one channel, then the rate, bytes per second, bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // At 0.2 of full scale the samples peak near 6553.
        const double s = std::sin(2.0 * M_PI * hz * i / sampleRate) * 0.2;
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)));
    }
    return out;
}

}  // namespace qx::sound
