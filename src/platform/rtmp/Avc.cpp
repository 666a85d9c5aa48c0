#include "platform/rtmp/Avc.h"

#include "platform/rtmp/Chunk.h"

namespace qx::rtmp {

namespace {
constexpr std::uint8_t kNalSps = 7;
constexpr std::uint8_t kNalPps = 8;
constexpr std::uint8_t kNalAud = 9;
}  // namespace

std::optional<AvcPacket> parseAvcPacket(std::span<const std::uint8_t> body) {
    if (body.size() < 5 || (body[0] & 0x0F) != kCodecAvc || body[1] > 2) {
        return std::nullopt;
    }
    AvcPacket p;
    p.keyFrame = (body[0] >> 4) == 1;
    p.kind = static_cast<AvcPacket::Kind>(body[1]);
    std::uint32_t cts = readBE(body, 2, 3);
    if (cts & 0x800000) {
        cts |= 0xFF000000;  // sign-extend the 24-bit value
    }
    p.compositionTime = static_cast<std::int32_t>(cts);
    p.data = body.subspan(5);
    return p;
}

void appendAvcPacket(std::vector<std::uint8_t>& out, bool keyFrame, AvcPacket::Kind kind,
                     std::int32_t compositionTime, std::span<const std::uint8_t> data) {
    out.push_back(static_cast<std::uint8_t>((keyFrame ? 1 : 2) << 4 | kCodecAvc));
    out.push_back(static_cast<std::uint8_t>(kind));
    putBE(out, static_cast<std::uint32_t>(compositionTime) & 0xFFFFFF, 3);
    out.insert(out.end(), data.begin(), data.end());
}

std::optional<AvcConfig> parseAvcConfig(std::span<const std::uint8_t> r) {
    if (r.size() < 7 || r[0] != 1) {
        return std::nullopt;
    }
    AvcConfig c;
    c.profile = r[1];
    c.compatibility = r[2];
    c.level = r[3];
    c.lengthSize = static_cast<std::uint8_t>((r[4] & 3) + 1);
    if (c.lengthSize == 3) {
        return std::nullopt;  // only 1, 2 and 4 are defined
    }
    std::size_t pos = 6;  // after the SPS count
    auto readSets = [&](std::size_t count, std::vector<std::vector<std::uint8_t>>& sets) {
        for (std::size_t i = 0; i < count; ++i) {
            if (r.size() < pos + 2) {
                return false;
            }
            const std::size_t length = readBE(r, pos, 2);
            pos += 2;
            if (r.size() < pos + length) {
                return false;
            }
            sets.emplace_back(r.begin() + static_cast<std::ptrdiff_t>(pos),
                              r.begin() + static_cast<std::ptrdiff_t>(pos + length));
            pos += length;
        }
        return true;
    };
    if (!readSets(r[5] & 0x1F, c.sps)) {
        return std::nullopt;
    }
    if (r.size() < pos + 1) {
        return std::nullopt;
    }
    const std::size_t ppsCount = r[pos++];
    if (!readSets(ppsCount, c.pps)) {
        return std::nullopt;
    }
    return c;
}

std::vector<std::uint8_t> buildAvcConfig(std::span<const std::uint8_t> sps,
                                         std::span<const std::uint8_t> pps) {
    std::vector<std::uint8_t> out;
    out.push_back(1);
    out.push_back(sps.size() > 1 ? sps[1] : 66);
    out.push_back(sps.size() > 2 ? sps[2] : 0);
    out.push_back(sps.size() > 3 ? sps[3] : 31);
    out.push_back(0xFF);  // 4-byte lengths
    out.push_back(0xE1);  // one SPS
    putBE(out, static_cast<std::uint32_t>(sps.size()), 2);
    out.insert(out.end(), sps.begin(), sps.end());
    out.push_back(1);
    putBE(out, static_cast<std::uint32_t>(pps.size()), 2);
    out.insert(out.end(), pps.begin(), pps.end());
    return out;
}

std::vector<std::span<const std::uint8_t>> splitAnnexB(std::span<const std::uint8_t> s) {
    std::vector<std::span<const std::uint8_t>> units;
    std::size_t i = 0;
    std::size_t start = std::string::npos;
    while (i + 2 < s.size()) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1) {
            if (start != std::string::npos) {
                std::size_t end = i;
                while (end > start && s[end - 1] == 0) {
                    --end;  // trailing zeros belong to a 4-byte start code
                }
                units.push_back(s.subspan(start, end - start));
            }
            i += 3;
            start = i;
        } else {
            ++i;
        }
    }
    if (start != std::string::npos && start < s.size()) {
        units.push_back(s.subspan(start));
    }
    return units;
}

std::optional<std::vector<std::span<const std::uint8_t>>> splitLengthPrefixed(
    std::span<const std::uint8_t> sample, std::uint8_t lengthSize) {
    std::vector<std::span<const std::uint8_t>> units;
    std::size_t pos = 0;
    while (pos < sample.size()) {
        if (sample.size() - pos < lengthSize) {
            return std::nullopt;
        }
        const std::size_t length = readBE(sample, pos, lengthSize);
        pos += lengthSize;
        if (sample.size() - pos < length) {
            return std::nullopt;
        }
        units.push_back(sample.subspan(pos, length));
        pos += length;
    }
    return units;
}

void appendLengthPrefixed(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> annexB) {
    for (auto unit : splitAnnexB(annexB)) {
        if (unit.empty()) {
            continue;
        }
        const std::uint8_t type = unit[0] & 0x1F;
        if (type == kNalSps || type == kNalPps || type == kNalAud) {
            continue;
        }
        putBE(out, static_cast<std::uint32_t>(unit.size()), 4);
        out.insert(out.end(), unit.begin(), unit.end());
    }
}

}  // namespace qx::rtmp
