#pragma once

// H.264 sequence parameter sets written field by field, for tests that need a
// stream to claim a picture size it does not have.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qx::testing {

using SpsBytes = std::vector<std::uint8_t>;

class SpsBitWriter {
public:
    void bits(std::uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            bit(static_cast<int>((value >> i) & 1u));
        }
    }
    void bit(int b) { rbsp_.push_back(static_cast<std::uint8_t>(b)); }
    void ue(std::uint64_t value) {
        const std::uint64_t code = value + 1;
        int length = 0;
        while ((code >> length) > 1) {
            ++length;
        }
        bits(0, length);
        bits(code, length + 1);
    }
    void se(std::int64_t value) {
        ue(value > 0 ? static_cast<std::uint64_t>(value) * 2 - 1 : static_cast<std::uint64_t>(-value) * 2);
    }
    // The NAL unit: header byte, the bits with the stop bit and alignment, and an
    // emulation-prevention byte wherever two zero bytes would meet a byte below 4.
    SpsBytes unit(std::uint8_t header) const {
        std::vector<std::uint8_t> b = rbsp_;
        b.push_back(1);
        while (b.size() % 8 != 0) {
            b.push_back(0);
        }
        SpsBytes out{header};
        int zeros = 0;
        for (std::size_t i = 0; i < b.size(); i += 8) {
            std::uint8_t byte = 0;
            for (std::size_t j = 0; j < 8; ++j) {
                byte = static_cast<std::uint8_t>(byte << 1 | b[i + j]);
            }
            if (zeros >= 2 && byte <= 3) {
                out.push_back(3);
                zeros = 0;
            }
            out.push_back(byte);
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return out;
    }

private:
    std::vector<std::uint8_t> rbsp_;  // one bit a byte
};

// The bits of an SPS's payload, emulation-prevention bytes taken out, one a byte,
// without the stop bit and the alignment after it.
inline std::vector<std::uint8_t> spsRbspBits(const SpsBytes& sps) {
    std::vector<std::uint8_t> bits;
    int zeros = 0;
    for (std::size_t i = 1; i < sps.size(); ++i) {
        const std::uint8_t byte = sps[i];
        if (zeros >= 2 && byte == 3) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        for (int j = 7; j >= 0; --j) {
            bits.push_back(static_cast<std::uint8_t>((byte >> j) & 1));
        }
    }
    while (!bits.empty() && bits.back() == 0) {
        bits.pop_back();
    }
    if (bits.empty()) {
        throw std::invalid_argument("SPS without a stop bit");
    }
    bits.pop_back();
    return bits;
}

struct SpsFields {
    std::uint8_t profile = 66;
    std::uint8_t constraints = 0xC0;
    std::uint8_t level = 31;
    // High profiles only.
    std::uint64_t chromaFormat = 1;
    // High profiles only: each list present or not, with its delta_scale values.
    std::vector<std::optional<std::vector<std::int64_t>>> scalingLists;
    std::uint64_t pocType = 2;
    std::vector<std::int64_t> pocCycle;  // type 1
    std::uint64_t widthMbsMinus1 = 19;
    std::uint64_t heightUnitsMinus1 = 14;
    bool frameMbsOnly = true;
};

inline bool isHighProfile(std::uint8_t profile) {
    for (int p : {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135}) {
        if (profile == p) {
            return true;
        }
    }
    return false;
}

inline SpsBytes writeSps(const SpsFields& f) {
    SpsBitWriter w;
    w.bits(f.profile, 8);
    w.bits(f.constraints, 8);
    w.bits(f.level, 8);
    w.ue(0);  // id
    if (isHighProfile(f.profile)) {
        w.ue(f.chromaFormat);
        if (f.chromaFormat == 3) {
            w.bit(0);
        }
        w.ue(0);
        w.ue(0);
        w.bit(0);
        w.bit(f.scalingLists.empty() ? 0 : 1);
        for (const auto& list : f.scalingLists) {
            w.bit(list ? 1 : 0);
            if (list) {
                for (std::int64_t delta : *list) {
                    w.se(delta);
                }
            }
        }
    }
    w.ue(0);  // log2_max_frame_num_minus4
    w.ue(f.pocType);
    if (f.pocType == 0) {
        w.ue(0);
    } else if (f.pocType == 1) {
        w.bit(0);
        w.se(0);
        w.se(0);
        w.ue(f.pocCycle.size());
        for (std::int64_t offset : f.pocCycle) {
            w.se(offset);
        }
    }
    w.ue(1);  // reference frames
    w.bit(0);
    w.ue(f.widthMbsMinus1);
    w.ue(f.heightUnitsMinus1);
    w.bit(f.frameMbsOnly ? 1 : 0);
    if (!f.frameMbsOnly) {
        w.bit(0);  // no adaptive frame/field
    }
    w.bit(1);  // direct_8x8_inference
    w.bit(0);  // no cropping
    w.bit(0);  // no VUI
    return w.unit(0x67);
}

// An encoder's SPS (a profile without the high-profile fields) with another picture
// size in macroblocks; every other field is kept bit for bit, so the encoder's slices
// still decode against it. Its cropping must be off.
inline SpsBytes resizeSps(const SpsBytes& sps, std::uint64_t widthMbs, std::uint64_t heightMbs) {
    const auto bits = spsRbspBits(sps);
    std::size_t at = 0;
    auto read = [&](int count) {
        std::uint64_t v = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= bits.size()) {
                throw std::invalid_argument("SPS cut short");
            }
            v = v << 1 | bits[at++];
        }
        return v;
    };
    auto ue = [&] {
        int zeros = 0;
        while (read(1) == 0) {
            ++zeros;
        }
        return ((std::uint64_t{1} << zeros) - 1) + read(zeros);
    };
    SpsBitWriter w;
    const std::uint64_t profile = read(8);
    if (isHighProfile(static_cast<std::uint8_t>(profile))) {
        throw std::invalid_argument("high-profile SPS");
    }
    w.bits(profile, 8);
    w.bits(read(16), 16);
    w.ue(ue());  // id
    w.ue(ue());  // log2_max_frame_num_minus4
    const std::uint64_t pocType = ue();
    w.ue(pocType);
    if (pocType == 0) {
        w.ue(ue());
    } else if (pocType == 1) {
        w.bit(static_cast<int>(read(1)));
        w.ue(ue());
        w.ue(ue());
        const std::uint64_t cycle = ue();
        w.ue(cycle);
        for (std::uint64_t i = 0; i < cycle; ++i) {
            w.ue(ue());
        }
    }
    w.ue(ue());  // reference frames
    w.bit(static_cast<int>(read(1)));
    ue();
    ue();
    w.ue(widthMbs - 1);
    w.ue(heightMbs - 1);
    const std::uint64_t frameMbsOnly = read(1);
    if (!frameMbsOnly) {
        throw std::invalid_argument("field SPS");
    }
    w.bit(1);
    w.bit(static_cast<int>(read(1)));  // direct_8x8_inference
    if (read(1) != 0) {
        throw std::invalid_argument("cropped SPS");
    }
    w.bit(0);
    while (at < bits.size()) {
        w.bit(bits[at++]);  // the VUI as it was
    }
    return w.unit(sps[0]);
}

}  // namespace qx::testing
