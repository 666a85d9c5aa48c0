#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qx::rtmp {

inline constexpr std::uint8_t kRtmpVersion = 3;
inline constexpr std::size_t kHandshakeSize = 1536;

// The plain handshake (no digest): C0+C1 out, S0+S1+S2 in, C2 (an echo of S1) out.
// Servers that know the digest scheme fall back to this one when C1 carries a zero
// version field.
class ClientHandshake {
public:
    // C0 and C1; the random part from the seed, so tests can repeat a run.
    std::vector<std::uint8_t> start(std::uint32_t epochMs, std::uint32_t seed);

    enum class Status { NeedMore, Done, Error };
    // Takes bytes until S0+S1+S2 are in; Done fills c2 and leaves what followed S2
    // (the first chunks) in rest.
    Status feed(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& c2,
                std::vector<std::uint8_t>& rest);

private:
    std::vector<std::uint8_t> received_;
    bool failed_ = false;
};

// Fills a handshake packet (C1 or S1): time, zero version, then pseudo-random bytes.
void fillHandshakePacket(std::vector<std::uint8_t>& out, std::uint32_t epochMs, std::uint32_t seed);

}  // namespace qx::rtmp
