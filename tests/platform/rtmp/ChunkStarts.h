#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/rtmp/Chunk.h"

namespace qx::testing {

// The first chunk of a video message of `length` bytes on chunk stream `csid`, at the
// default chunk size: a message begun and left unfinished.
inline std::vector<std::uint8_t> firstChunkOf(std::uint32_t csid, std::uint32_t length) {
    std::vector<std::uint8_t> out;
    if (csid < 64) {
        out.push_back(static_cast<std::uint8_t>(csid));
    } else if (csid < 320) {
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(csid - 64));
    } else {
        out.push_back(1);
        out.push_back(static_cast<std::uint8_t>((csid - 64) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((csid - 64) >> 8));
    }
    rtmp::putBE(out, 0, 3);  // timestamp
    rtmp::putBE(out, length, 3);
    out.push_back(static_cast<std::uint8_t>(rtmp::MessageType::Video));
    out.insert(out.end(), {1, 0, 0, 0});  // message stream 1, little-endian
    out.insert(out.end(), std::min(length, rtmp::kDefaultChunkSize), 0xAB);
    return out;
}

}  // namespace qx::testing
