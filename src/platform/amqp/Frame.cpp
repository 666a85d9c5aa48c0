/*
 * Builds AMQP frames into a byte vector and cuts received bytes back into frames. On the way out,
 * beginFrame reserves the header, the payload is appended after it, and finishFrame patches the
 * size and adds the end octet. On the way in, feed buffers bytes and next is called until it
 * returns NeedMore or Error. The frames it yields point into the decoder's buffer, so they must be
 * used before the next feed.
 */
#include "platform/amqp/Frame.h"

#include <algorithm>
#include <string>

#include "platform/amqp/Wire.h"

namespace qx::amqp {

void appendFrame(std::vector<std::uint8_t>& out, FrameType type, std::uint16_t channel,
                 std::span<const std::uint8_t> payload) {
    const std::size_t start = beginFrame(out, type, channel);
    wire::Writer(out).bytes(payload);
    finishFrame(out, start);
}

std::size_t beginFrame(std::vector<std::uint8_t>& out, FrameType type, std::uint16_t channel) {
    const std::size_t start = out.size();
    out.resize(start + 7);  // the size, 0 for now, comes with finishFrame
    std::uint8_t* head = out.data() + start;
    head[0] = static_cast<std::uint8_t>(type);
    head[1] = static_cast<std::uint8_t>(channel >> 8);
    head[2] = static_cast<std::uint8_t>(channel);
    return start;
}

void finishFrame(std::vector<std::uint8_t>& out, std::size_t start) {
    wire::Writer w(out);
    // The size must be taken before the end octet goes in, since it counts the payload alone: a
    // frame starting at 100 in a vector of 112 bytes gets size 5.
    w.patchU32(start + 3, static_cast<std::uint32_t>(out.size() - start - 7));
    w.u8(kFrameEnd);
}

void FrameDecoder::feed(std::span<const std::uint8_t> bytes) {
    if (failed_) {
        return;
    }
    // Views handed out before stay valid until here; now is the time to compact.
    if (offset_ > 0 && (offset_ == buffer_.size() || offset_ > 64 * 1024)) {
        // Consumed bytes are dropped only when nothing is left unread or more than 64 KiB has
        // piled up, which spares moving the remainder on every feed.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> FrameDecoder::pending() const {
    return std::span<const std::uint8_t>(buffer_).subspan(offset_);
}

FrameDecoder::Status FrameDecoder::fail(CodecErrc code, std::string message) {
    failed_ = true;
    error_ = CodecError{code, std::move(message)};
    return Status::Error;
}

FrameDecoder::Status FrameDecoder::next(FrameView& frame) {
    if (failed_) {
        return Status::Error;
    }
    const std::size_t available = buffer_.size() - offset_;
    if (available < 7) {
        return Status::NeedMore;
    }
    const std::uint8_t* head = buffer_.data() + offset_;
    const std::uint8_t type = head[0];
    if (type != 1 && type != 2 && type != 3 && type != 8) {
        return fail(CodecErrc::UnknownFrameType, "unknown frame type " + std::to_string(type));
    }
    const auto channel = static_cast<std::uint16_t>((head[1] << 8) | head[2]);
    const std::uint32_t size = (std::uint32_t{head[3]} << 24) | (std::uint32_t{head[4]} << 16) |
                               (std::uint32_t{head[5]} << 8) | std::uint32_t{head[6]};
    const std::uint64_t limit = maxFrameSize_ == 0 ? kHardLimit : std::min(maxFrameSize_, kHardLimit);
    // The sum is done in 64 bits, as a size near the 32-bit maximum would wrap and slip under the
    // limit.
    if (std::uint64_t{size} + kFrameOverhead > limit) {
        return fail(CodecErrc::FrameTooLarge, "frame of " +
                                                  std::to_string(std::uint64_t{size} + kFrameOverhead) +
                                                  " bytes exceeds frame-max " + std::to_string(limit));
    }
    if (available < std::size_t{size} + kFrameOverhead) {
        // offset_ has not moved, so the next call parses the same header again.
        return Status::NeedMore;
    }
    if (head[7 + size] != kFrameEnd) {
        return fail(CodecErrc::BadFrameEnd,
                    "frame end octet " + std::to_string(head[7 + size]) + " instead of 206");
    }
    frame.type = static_cast<FrameType>(type);
    frame.channel = channel;
    frame.payload = std::span<const std::uint8_t>(head + 7, size);
    offset_ += std::size_t{size} + kFrameOverhead;
    return Status::Frame;
}

}  // namespace qx::amqp
