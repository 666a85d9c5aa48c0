#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace qx::storage {

// Bytes that do not decode as the reader expects.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Big-endian primitives, the byte order of the stored forms.
class DataOutput {
public:
    void writeByte(std::uint8_t value) { bytes_.push_back(value); }
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeDouble(double value);
    // 16-bit unsigned byte length, then the UTF-8 bytes; longer texts are refused.
    void writeUTF(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    // Room for size bytes in all, so that writing up to it moves nothing.
    void reserve(std::size_t size) { bytes_.reserve(size); }

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

// Reads from a span; every read past its end throws DecodeError.
class DataInput {
public:
    explicit DataInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t readByte();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();
    // The form writeUTF writes; the bytes must be valid UTF-8.
    std::string readUTF();
    std::string readUTFBytes(std::size_t length);
    // The next length bytes as they are.
    std::span<const std::uint8_t> readBytes(std::size_t length) { return need(length); }

    std::size_t position() const { return position_; }
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> need(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace qx::storage
