/*
 * Writes and reads numbers in big-endian order and text as UTF-8 bytes. The readers here take
 * their bytes through need(), which checks the remaining length and moves the position, so the
 * order of reads must mirror the order of writes. Text is validated on reading but not in
 * writeUTF().
 */
#include "platform/storage/DataStream.h"

#include <bit>
#include <cstring>

namespace qx::storage {

void DataOutput::writeInt(std::int32_t value) {
    writeUnsignedInt(static_cast<std::uint32_t>(value));
}

void DataOutput::writeUnsignedInt(std::uint32_t value) {
    // The highest byte goes first: 0x01020304 becomes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void DataOutput::writeDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void DataOutput::writeUTF(std::string_view text) {
    // The limit counts bytes, not characters, and is checked before anything is appended, so a
    // failure leaves the output as it was.
    if (text.size() > 0xFFFF) {
        throw std::length_error("text too long for a 16-bit length: " + std::to_string(text.size()) +
                                " bytes");
    }
    bytes_.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Returns a view into the input, not a copy. When too little is left it throws before moving the
// position.
std::span<const std::uint8_t> DataInput::need(std::size_t count) {
    if (bytesAvailable() < count) {
        throw DecodeError("unexpected end of data at byte " + std::to_string(position_));
    }
    auto part = bytes_.subspan(position_, count);
    position_ += count;
    return part;
}

std::uint8_t DataInput::readByte() {
    return need(1)[0];
}

std::uint32_t DataInput::readUnsignedInt() {
    const auto b = need(4);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::int32_t DataInput::readInt() {
    return static_cast<std::int32_t>(readUnsignedInt());
}

double DataInput::readDouble() {
    const auto b = need(8);
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : b) {
        bits = (bits << 8) | byte;
    }
    return std::bit_cast<double>(bits);
}

std::string DataInput::readUTF() {
    const auto b = need(2);
    return readUTFBytes((std::size_t{b[0]} << 8) | b[1]);
}

std::string DataInput::readUTFBytes(std::size_t length) {
    const auto b = need(length);
    std::string text(reinterpret_cast<const char*>(b.data()), b.size());
    if (!isValidUtf8(text)) {
        // The position has already passed the text when this is thrown.
        throw DecodeError("text is not valid UTF-8");
    }
    return text;
}

// Decodes each sequence to its code point, because a correct bit pattern alone does not make it
// valid.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a text ending in a lone C3 fails here
        // before anything is read past the end.
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds 6 bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs this many extra bytes. C0 80 decodes to 0, below
        // 0x80, and is rejected as overlong; surrogates and values above 0x10FFFF are refused as
        // well.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace qx::storage
