#include "platform/rtmp/Handshake.h"

#include "platform/rtmp/Chunk.h"

namespace qx::rtmp {

void fillHandshakePacket(std::vector<std::uint8_t>& out, std::uint32_t epochMs, std::uint32_t seed) {
    putBE(out, epochMs, 4);
    putBE(out, 0, 4);
    // A small xorshift: the bytes only have to differ between peers, not be secret.
    std::uint32_t x = seed ? seed : 0x9E3779B9u;
    for (std::size_t i = 8; i < kHandshakeSize; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out.push_back(static_cast<std::uint8_t>(x));
    }
}

std::vector<std::uint8_t> ClientHandshake::start(std::uint32_t epochMs, std::uint32_t seed) {
    std::vector<std::uint8_t> out;
    out.reserve(1 + kHandshakeSize);
    out.push_back(kRtmpVersion);
    fillHandshakePacket(out, epochMs, seed);
    return out;
}

ClientHandshake::Status ClientHandshake::feed(std::span<const std::uint8_t> bytes,
                                              std::vector<std::uint8_t>& c2,
                                              std::vector<std::uint8_t>& rest) {
    if (failed_) {
        return Status::Error;
    }
    received_.insert(received_.end(), bytes.begin(), bytes.end());
    if (received_[0] != kRtmpVersion) {
        failed_ = true;
        return Status::Error;
    }
    constexpr std::size_t kNeeded = 1 + 2 * kHandshakeSize;
    if (received_.size() < kNeeded) {
        return Status::NeedMore;
    }
    // C2 echoes S1.
    c2.assign(received_.begin() + 1, received_.begin() + 1 + kHandshakeSize);
    rest.assign(received_.begin() + kNeeded, received_.end());
    received_.clear();
    return Status::Done;
}

}  // namespace qx::rtmp
