#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/amqp/CodecError.h"

namespace qx::amqp {

// GCC 12 takes the scoped enumerator Method for a shadow of the method struct.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class FrameType : std::uint8_t { Method = 1, Header = 2, Body = 3, Heartbeat = 8 };
#pragma GCC diagnostic pop

inline constexpr std::uint8_t kFrameEnd = 0xCE;
// Type, channel and size before the payload, the end octet after it.
inline constexpr std::uint32_t kFrameOverhead = 8;
// Every peer must accept frames of this size before tune.
inline constexpr std::uint32_t kFrameMinSize = 4096;
// "AMQP" 0 0 9 1.
inline constexpr std::uint8_t kProtocolHeader[8] = {'A', 'M', 'Q', 'P', 0, 0, 9, 1};

// A frame seen in the decoder's buffer; the payload is valid until the next feed().
struct FrameView {
    FrameType type = FrameType::Heartbeat;
    std::uint16_t channel = 0;
    std::span<const std::uint8_t> payload;
};

// Appends one whole frame.
void appendFrame(std::vector<std::uint8_t>& out, FrameType type, std::uint16_t channel,
                 std::span<const std::uint8_t> payload);
// A frame written in place: beginFrame appends the header and returns where the frame
// starts, the caller appends the payload, finishFrame fills in its size and ends it.
std::size_t beginFrame(std::vector<std::uint8_t>& out, FrameType type, std::uint16_t channel);
void finishFrame(std::vector<std::uint8_t>& out, std::size_t start);

// Cuts a byte stream into frames. It checks the size against the limit as soon as the
// header is in, so an oversized frame is refused before its payload is buffered.
// After an error it stays failed.
class FrameDecoder {
public:
    enum class Status { Frame, NeedMore, Error };

    explicit FrameDecoder(std::uint32_t maxFrameSize = kFrameMinSize) : maxFrameSize_(maxFrameSize) {}

    // Frame-max, the whole frame with its overhead; 0 means no limit of the peer's,
    // which the decoder still caps at kHardLimit.
    void setMaxFrameSize(std::uint32_t size) { maxFrameSize_ = size; }
    std::uint32_t maxFrameSize() const { return maxFrameSize_; }

    void feed(std::span<const std::uint8_t> bytes);
    Status next(FrameView& frame);
    const CodecError& error() const { return error_; }
    std::size_t buffered() const { return buffer_.size() - offset_; }
    // The buffered bytes that have not become frames yet (the start of the stream
    // shows a protocol header when the peer refuses our version).
    std::span<const std::uint8_t> pending() const;

    static constexpr std::uint32_t kHardLimit = 64u * 1024u * 1024u;

private:
    Status fail(CodecErrc code, std::string message);

    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    std::uint32_t maxFrameSize_;
    bool failed_ = false;
    CodecError error_;
};

}  // namespace qx::amqp
