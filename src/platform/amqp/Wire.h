/*
 * Moves single values between C++ and the big-endian bytes of the protocol. On the way in, reads
 * advance a position through a span that is only borrowed, with a bounds check before the bytes
 * are touched. On the way out, values are appended to the caller's vector, and a length not yet
 * known can be written as a placeholder and patched afterwards.
 */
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
    // Keeps a view, so the bytes must outlive the Reader and the spans take() returns.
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
        // Each byte is widened before the shift: as an int, a top byte of 128 or more would run
        // into the sign bit.
        const std::uint32_t v = (std::uint32_t{bytes_[pos_]} << 24) |
                                (std::uint32_t{bytes_[pos_ + 1]} << 16) |
                                (std::uint32_t{bytes_[pos_ + 2]} << 8) | std::uint32_t{bytes_[pos_ + 3]};
        pos_ += 4;
        return v;
    }
    std::uint64_t u64() {
        // Read in its own statement because the operands of | have no fixed order. If just the
        // second half is truncated, the first four bytes stay consumed.
        const std::uint64_t high = u32();
        return (high << 32) | u32();
    }
    std::string shortString() { return text(u8()); }
    // take() checks the announced length before a string is built, so a huge length in a short
    // payload throws without allocating.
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
        // Throws before into is touched, so a truncated text leaves its old value.
        auto raw = take(n);
        into.assign(reinterpret_cast<const char*>(raw.data()), raw.size());
    }

private:
    // The check stays small enough to inline into every read; the throw is apart.
    void need(std::size_t n) const {
        // pos_ never passes the size, so the subtraction cannot wrap, whereas pos_ + n could
        // overflow for a large n.
        if (bytes_.size() - pos_ < n) [[unlikely]] {
            truncated(n);
        }
    }
    [[noreturn, gnu::cold, gnu::noinline]] void truncated(std::size_t n) const {
        throw CodecException(CodecErrc::Truncated, "truncated: need " + std::to_string(n) + " bytes at " +
                                                       std::to_string(pos_) + ", have " +
                                                       std::to_string(bytes_.size() - pos_));
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Appends big-endian values and 0-9-1 strings to a byte vector. Each value grows the
// vector once and is stored in place (the vector is reused, so its capacity serves).
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    // Counts what the vector held before as well, so it can serve as the offset for patchU32.
    std::size_t size() const { return out_.size(); }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) { store(grow(2), v, 2); }
    void u32(std::uint32_t v) { store(grow(4), v, 4); }
    void u64(std::uint64_t v) { store(grow(8), v, 8); }
    void shortString(std::string_view s) {
        // Checked before growing, so the vector is unchanged when this throws.
        if (s.size() > 255) [[unlikely]] {
            tooLong(s.size());
        }
        std::uint8_t* at = grow(1 + s.size());
        *at = static_cast<std::uint8_t>(s.size());
        copy(at + 1, s.data(), s.size());
    }
    void longString(std::string_view s) {
        if (s.size() > UINT32_MAX) [[unlikely]] {
            throw CodecException(CodecErrc::ValueTooLong, "long string over 4 GiB");
        }
        std::uint8_t* at = grow(4 + s.size());
        store(at, s.size(), 4);
        copy(at + 4, s.data(), s.size());
    }
    // Raw, with no length in front. The source must not lie in the same vector, whose storage may
    // move as it grows.
    void bytes(std::string_view s) { copy(grow(s.size()), s.data(), s.size()); }
    void bytes(std::span<const std::uint8_t> s) { copy(grow(s.size()), s.data(), s.size()); }
    // Writes a big-endian u32 at an earlier offset (a length known only afterwards).
    void patchU32(std::size_t at, std::uint32_t v) { store(out_.data() + at, v, 4); }

private:
    std::uint8_t* grow(std::size_t n) {
        const std::size_t at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }
    static void store(std::uint8_t* at, std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            // With n = 2 and v = 300 the shifts are 8 and then 0, giving 01 2C.
            at[i] = static_cast<std::uint8_t>(v >> (8 * (n - 1 - i)));
        }
    }
    static void copy(std::uint8_t* at, const void* from, std::size_t n) {
        // An empty view may hold a null pointer, which memcpy must not get even for a size of
        // zero.
        if (n > 0) {
            std::memcpy(at, from, n);
        }
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void tooLong(std::size_t size) {
        throw CodecException(CodecErrc::ValueTooLong,
                             "short string of " + std::to_string(size) + " bytes (at most 255)");
    }

    std::vector<std::uint8_t>& out_;
};

}  // namespace qx::amqp::wire
