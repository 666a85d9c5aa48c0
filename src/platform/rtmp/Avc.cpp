/*
 * Reads and writes the H.264 parts of RTMP video messages: the packet header, the decoder
 * configuration record, the picture size in an SPS, and the two ways of framing NAL units. The
 * parsers check lengths as they go and return none on a body that is cut short. Packet data and
 * split units are views into the caller's bytes, so those bytes must outlive them, while a parsed
 * configuration holds its own copies. The append functions add to the end of the output and keep
 * what is already there.
 */
#include "platform/rtmp/Avc.h"

#include <algorithm>
#include <iterator>

#include "platform/rtmp/Chunk.h"

namespace qx::rtmp {

namespace {
constexpr std::uint8_t kNalSps = kNalTypeSps;
constexpr std::uint8_t kNalPps = 8;
constexpr std::uint8_t kNalAud = 9;
// The profiles whose SPS carries the chroma format, bit depths and scaling lists.
constexpr std::uint8_t kHighProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
// The longest cycle of reference-frame offsets an SPS may declare.
constexpr std::uint64_t kMaxPocCycle = 255;
// Exp-Golomb codes of the fields read here fit in 32 bits.
constexpr int kMaxGolombZeros = 31;

// The bits of a NAL unit's payload, with the emulation-prevention bytes taken out.
class RbspReader {
public:
    explicit RbspReader(std::span<const std::uint8_t> payload) : data_(payload) {}

    // Returns the next count bits, most significant first, and loads a byte only when the current
    // one is used up. A count of 0 reads nothing and gives 0, which ue() relies on for its
    // shortest code. The result holds 32 bits, so count must not exceed that.
    std::optional<std::uint32_t> bits(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (left_ == 0 && !nextByte()) {
                return std::nullopt;
            }
            --left_;
            value = value << 1 | ((current_ >> left_) & 1u);
        }
        return value;
    }
    // Counts the zeros before the first 1 bit, then reads that many more bits and adds them to
    // 2^zeros - 1. For the bits 00101, zeros is 2 and the rest is 01, so the value is 3 + 1 = 4. A
    // lone 1 bit gives 0.
    std::optional<std::uint64_t> ue() {
        int zeros = 0;
        for (;;) {
            const auto bit = bits(1);
            if (!bit) {
                return std::nullopt;
            }
            if (*bit) {
                break;
            }
            if (++zeros > kMaxGolombZeros) {
                return std::nullopt;
            }
        }
        const auto rest = bits(zeros);
        if (!rest) {
            return std::nullopt;
        }
        return ((std::uint64_t{1} << zeros) - 1) + *rest;
    }
    // Signed fields can be skipped this way too, since they use the same codes and differ only in
    // how the value is mapped.
    bool skipUe(int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (!ue()) {
                return false;
            }
        }
        return true;
    }

private:
    bool nextByte() {
        if (pos_ >= data_.size()) {
            return false;
        }
        std::uint8_t byte = data_[pos_++];
        // After two zero bytes a 3 is stuffing: 00 00 03 01 is read as 00 00 01. The zero count
        // starts again with the byte after it, so that byte is taken as data even if it is another
        // 3.
        if (zeros_ >= 2 && byte == 3) {
            if (pos_ >= data_.size()) {
                return false;
            }
            byte = data_[pos_++];
            zeros_ = 0;
        }
        zeros_ = byte == 0 ? zeros_ + 1 : 0;
        current_ = byte;
        left_ = 8;
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int zeros_ = 0;
    std::uint8_t current_ = 0;
    int left_ = 0;
};

// Walks over one scaling list without storing it, because the number of codes present depends on
// the values themselves. Once next becomes 0 no further codes are read for this list. For example,
// a first code of 16 means a delta of -8, so next is 8 - 8 = 0 and the list ends after one code.
bool skipScalingList(RbspReader& r, int size) {
    std::int64_t last = 8;
    std::int64_t next = 8;
    for (int j = 0; j < size; ++j) {
        if (next != 0) {
            const auto code = r.ue();
            if (!code) {
                return false;
            }
            // se(v): 1, 2, 3, 4 ... map to 1, -1, 2, -2 ...
            const std::int64_t delta = (*code & 1) ? static_cast<std::int64_t>((*code + 1) / 2)
                                                   : -static_cast<std::int64_t>(*code / 2);
            // The remainder of a negative number is negative in C++, so 256 is added before the
            // second remainder: 8 - 10 = -2 becomes 254.
            next = ((last + delta) % 256 + 256) % 256;
        }
        last = next == 0 ? last : next;
    }
    return true;
}
}  // namespace

std::optional<SpsPictureSize> parseSpsPictureSize(std::span<const std::uint8_t> sps) {
    // An empty span has type 0 and is turned away here too, so there is a header byte for
    // subspan(1) to drop.
    if (nalType(sps) != kNalTypeSps) {
        return std::nullopt;
    }
    RbspReader r(sps.subspan(1));
    const auto profile = r.bits(8);
    if (!profile || !r.bits(16) || !r.skipUe()) {  // constraints and level, then the id
        return std::nullopt;
    }
    // These extra fields must be consumed exactly when the profile has them. One bit too many or
    // too few would shift every later field, the size included.
    if (std::find(std::begin(kHighProfiles), std::end(kHighProfiles), *profile) != std::end(kHighProfiles)) {
        const auto chroma = r.ue();
        if (!chroma || (*chroma == 3 && !r.bits(1))) {
            return std::nullopt;
        }
        if (!r.skipUe(2) || !r.bits(1)) {  // bit depths, transform bypass
            return std::nullopt;
        }
        const auto matrix = r.bits(1);
        if (!matrix) {
            return std::nullopt;
        }
        if (*matrix) {
            // Chroma format 3 has four more lists. The first six lists hold 16 entries and the
            // others 64.
            const int lists = *chroma != 3 ? 8 : 12;
            for (int i = 0; i < lists; ++i) {
                const auto present = r.bits(1);
                if (!present || (*present && !skipScalingList(r, i < 6 ? 16 : 64))) {
                    return std::nullopt;
                }
            }
        }
    }
    if (!r.skipUe()) {  // log2_max_frame_num_minus4
        return std::nullopt;
    }
    const auto pocType = r.ue();
    if (!pocType) {
        return std::nullopt;
    }
    if (*pocType == 0) {
        if (!r.skipUe()) {
            return std::nullopt;
        }
    } else if (*pocType == 1) {
        if (!r.bits(1) || !r.skipUe(2)) {
            return std::nullopt;
        }
        const auto cycle = r.ue();
        // The limit is tested before the cast to int and bounds how many codes are skipped. Order
        // count types other than 0 and 1 read no further fields here.
        if (!cycle || *cycle > kMaxPocCycle || !r.skipUe(static_cast<int>(*cycle))) {
            return std::nullopt;
        }
    }
    if (!r.skipUe() || !r.bits(1)) {  // reference frames, gaps allowed
        return std::nullopt;
    }
    const auto widthMbs = r.ue();
    const auto heightUnits = r.ue();
    const auto frameMbsOnly = r.bits(1);
    if (!widthMbs || !heightUnits || !frameMbsOnly) {
        return std::nullopt;
    }
    SpsPictureSize size;
    // Sizes are coded in 16-pixel macroblocks, less one: 119 gives 120 * 16 = 1920. A height code
    // of 67 gives 68 * 16 = 1088 for frame-only video; with fields, 33 gives 34 * 16 * 2 = 1088.
    // Cropping is not read, so 1080 lines count as 1088.
    size.width = (*widthMbs + 1) * 16;
    size.height = (*heightUnits + 1) * 16 * (*frameMbsOnly ? 1 : 2);
    return size;
}

std::optional<AvcPacket> parseAvcPacket(std::span<const std::uint8_t> body) {
    // Five bytes are the fixed header: frame type and codec, packet kind, and a 3-byte composition
    // time. The bound of 2 keeps the cast to Kind within its named values.
    if (body.size() < 5 || (body[0] & 0x0F) != kCodecAvc || body[1] > 2) {
        return std::nullopt;
    }
    AvcPacket p;
    p.keyFrame = (body[0] >> 4) == 1;
    p.kind = static_cast<AvcPacket::Kind>(body[1]);
    std::uint32_t cts = readBE(body, 2, 3);
    // The composition time may be negative: FF FF D8 becomes 0xFFFFFFD8, which is -40.
    if (cts & 0x800000) {
        cts |= 0xFF000000;  // sign-extend the 24-bit value
    }
    p.compositionTime = static_cast<std::int32_t>(cts);
    p.data = body.subspan(5);
    return p;
}

// Writes the layout parseAvcPacket reads. Only the low 24 bits of the composition time are kept,
// and data must not point into out, which may reallocate.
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
    // Both parameter set lists share pos, so the SPS list has to be read first; it leaves pos on
    // the PPS count. Each entry is a 2-byte length and that many bytes.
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

// Writes a record with one set of each kind. Byte 0 of the SPS is its NAL header, so profile,
// compatibility and level are bytes 1 to 3, each with a fallback when the SPS is too short.
std::vector<std::uint8_t> buildAvcConfig(std::span<const std::uint8_t> sps,
                                         std::span<const std::uint8_t> pps) {
    std::vector<std::uint8_t> out;
    out.push_back(1);
    out.push_back(sps.size() > 1 ? sps[1] : 66);
    out.push_back(sps.size() > 2 ? sps[2] : 0);
    out.push_back(sps.size() > 3 ? sps[3] : 31);
    // The low two bits hold the length size less one, here 3, matching the 4-byte lengths of
    // appendLengthPrefixed.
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
    // npos means no start code has been found yet; bytes ahead of the first one belong to no unit.
    std::size_t start = std::string::npos;
    while (i + 2 < s.size()) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1) {
            if (start != std::string::npos) {
                std::size_t end = i;
                // In 67 AA 00 00 00 01 the match begins at the second zero, so the first would
                // otherwise stay on the unit 67 AA. Stopping at start leaves an empty unit when
                // two start codes follow each other.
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
    // The last unit runs to the end of the stream with its trailing zeros kept. A start code with
    // nothing after it adds no unit.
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
        // Comparing with the bytes that remain, rather than adding length to pos, cannot overflow.
        // One bad length discards the whole result, including units already split.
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
        // Back-to-back start codes give empty units, which have no first byte to take a type from.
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
