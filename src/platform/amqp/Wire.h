#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amqp/CodecError.h"

namespace qx::amqp::wire {

// Reads big-endian values and 0-9-1 strings; every read is bounds-checked and throws
// CodecException(Truncated) past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint16_t u16() {
        need(2);
        const auto v = static_cast<std::uint16_t>((bytes_[pos_] << 8) | bytes_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32() {
        need(4);
        const std::uint32_t v = (std::uint32_t{bytes_[pos_]} << 24) |
                                (std::uint32_t{bytes_[pos_ + 1]} << 16) |
                                (std::uint32_t{bytes_[pos_ + 2]} << 8) | std::uint32_t{bytes_[pos_ + 3]};
        pos_ += 4;
        return v;
    }
    std::uint64_t u64() {
        const std::uint64_t high = u32();
        return (high << 32) | u32();
    }
    std::string shortString() { return text(u8()); }
    std::string longString() { return text(u32()); }
    // Into a string that already exists, so its storage serves again.
    void shortString(std::string& into) { text(u8(), into); }
    void longString(std::string& into) { text(u32(), into); }
    std::span<const std::uint8_t> take(std::size_t n) {
        need(n);
        auto out = bytes_.subspan(pos_, n);
        pos_ += n;
        return out;
    }
    std::string text(std::size_t n) {
        auto raw = take(n);
        return std::string(reinterpret_cast<const char*>(raw.data()), raw.size());
    }
    void text(std::size_t n, std::string& into) {
        auto raw = take(n);
        into.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
    }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) {
            throw CodecException(CodecErrc::Truncated, "truncated: need " + std::to_string(n) + " bytes at " +
                                                           std::to_string(pos_) + ", have " +
                                                           std::to_string(bytes_.size() - pos_));
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Appends big-endian values and 0-9-1 strings to a byte vector.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    std::size_t size() const { return out_.size(); }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
        out_.push_back(static_cast<std::uint8_t>(v));
    }
    void u32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out_.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    void u64(std::uint64_t v) {
        u32(static_cast<std::uint32_t>(v >> 32));
        u32(static_cast<std::uint32_t>(v));
    }
    void shortString(std::string_view s) {
        if (s.size() > 255) {
            throw CodecException(CodecErrc::ValueTooLong,
                                 "short string of " + std::to_string(s.size()) + " bytes (at most 255)");
        }
        u8(static_cast<std::uint8_t>(s.size()));
        bytes(s);
    }
    void longString(std::string_view s) {
        if (s.size() > UINT32_MAX) {
            throw CodecException(CodecErrc::ValueTooLong, "long string over 4 GiB");
        }
        u32(static_cast<std::uint32_t>(s.size()));
        bytes(s);
    }
    void bytes(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
    void bytes(std::span<const std::uint8_t> s) { out_.insert(out_.end(), s.begin(), s.end()); }
    // Writes a big-endian u32 at an earlier offset (a length known only afterwards).
    void patchU32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
        }
    }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace qx::amqp::wire
