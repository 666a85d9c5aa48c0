#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qx::rtmp {

// The body of an FLV/RTMP video message carrying H.264.
struct AvcPacket {
    enum class Kind : std::uint8_t { SequenceHeader = 0, Nalu = 1, EndOfSequence = 2 };
    bool keyFrame = false;
    Kind kind = Kind::Nalu;
    std::int32_t compositionTime = 0;
    std::span<const std::uint8_t> data;  // into the parsed message
};

inline constexpr std::uint8_t kCodecAvc = 7;

// None for a body that is not AVC or is cut short.
std::optional<AvcPacket> parseAvcPacket(std::span<const std::uint8_t> body);
void appendAvcPacket(std::vector<std::uint8_t>& out, bool keyFrame, AvcPacket::Kind kind,
                     std::int32_t compositionTime, std::span<const std::uint8_t> data);

// AVCDecoderConfigurationRecord (ISO 14496-15).
struct AvcConfig {
    std::uint8_t profile = 0;
    std::uint8_t compatibility = 0;
    std::uint8_t level = 0;
    std::uint8_t lengthSize = 4;
    std::vector<std::vector<std::uint8_t>> sps;
    std::vector<std::vector<std::uint8_t>> pps;
};
std::optional<AvcConfig> parseAvcConfig(std::span<const std::uint8_t> record);
// From one SPS and one PPS (without start codes); profile and level come from the SPS.
std::vector<std::uint8_t> buildAvcConfig(std::span<const std::uint8_t> sps,
                                         std::span<const std::uint8_t> pps);

// The picture an SPS declares, in the whole macroblocks a decoder allocates for it
// (a frame of two fields counts both).
struct SpsPictureSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t pixels() const { return width * height; }
};
inline constexpr std::uint8_t kNalTypeSps = 7;
// The NAL type of a unit (its first byte).
inline std::uint8_t nalType(std::span<const std::uint8_t> unit) {
    return unit.empty() ? 0 : static_cast<std::uint8_t>(unit[0] & 0x1F);
}
// From one SPS unit, header byte included; none when it is not an SPS or is cut short
// before the size.
std::optional<SpsPictureSize> parseSpsPictureSize(std::span<const std::uint8_t> sps);

// The NAL units of an Annex B byte stream (start codes removed).
std::vector<std::span<const std::uint8_t>> splitAnnexB(std::span<const std::uint8_t> stream);
// The NAL units of a length-prefixed sample; none when a length runs past the end.
std::optional<std::vector<std::span<const std::uint8_t>>> splitLengthPrefixed(
    std::span<const std::uint8_t> sample, std::uint8_t lengthSize);
// Annex B to a 4-byte length-prefixed sample, leaving out SPS, PPS and AUD units
// (the sequence header carries parameter sets).
void appendLengthPrefixed(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> annexB);

}  // namespace qx::rtmp
