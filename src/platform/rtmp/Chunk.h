#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace qx::rtmp {

enum class MessageType : std::uint8_t {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowAckSize = 5,
    SetPeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    DataAmf3 = 15,
    CommandAmf3 = 17,
    DataAmf0 = 18,
    CommandAmf0 = 20,
    Aggregate = 22,
};

struct Message {
    std::uint32_t chunkStream = 0;
    std::uint8_t type = 0;
    std::uint32_t timestamp = 0;
    std::uint32_t streamId = 0;
    std::vector<std::uint8_t> payload;
};

inline constexpr std::uint32_t kDefaultChunkSize = 128;
// The largest message either side takes; the wire allows 16 MiB - 1 in one header.
inline constexpr std::uint32_t kMaxMessageSize = 16u * 1024u * 1024u;
// The chunk sizes the protocol allows.
inline constexpr std::uint32_t kMaxChunkSize = 0x7FFFFFFF;
inline constexpr std::uint32_t kMaxChunkStreamId = 65599;
// What all unfinished messages of a connection may hold together, reserved room
// included: the largest message, with as much again for those interleaved with it.
// A peer that opens messages it never finishes fails here instead of taking memory.
inline constexpr std::size_t kMaxUnfinishedBytes = 2 * std::size_t{kMaxMessageSize};

// Cuts the chunk stream that follows the handshake into messages. A chunk is taken
// once it is whole, so memory grows only with bytes the peer really sent, and the
// unfinished messages together hold at most kMaxUnfinishedBytes. After an error it
// stays failed.
class ChunkDecoder {
public:
    enum class Status { Message, NeedMore, Error };

    void feed(std::span<const std::uint8_t> bytes);
    // The next whole message. A SetChunkSize message must be applied (setChunkSize)
    // before the following call, as the peer's next chunk already uses it.
    Status next(Message& out);
    void setChunkSize(std::uint32_t size) { chunkSize_ = size; }
    // Drops the partial message of a chunk stream (the peer's Abort message).
    void abort(std::uint32_t chunkStream);
    const std::string& error() const { return error_; }
    std::size_t buffered() const { return buffer_.size() - offset_; }
    // Memory held by the messages being assembled.
    std::size_t unfinishedBytes() const { return unfinished_; }

private:
    struct StreamState {
        bool seen = false;
        std::uint32_t timestamp = 0;
        std::uint32_t delta = 0;
        std::uint32_t length = 0;
        std::uint8_t type = 0;
        std::uint32_t streamId = 0;
        bool extended = false;
        std::vector<std::uint8_t> partial;  // the message being assembled
        bool inMessage = false;
    };
    Status fail(std::string message);
    void compact();

    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    std::uint32_t chunkSize_ = kDefaultChunkSize;
    std::unordered_map<std::uint32_t, StreamState> streams_;
    std::size_t unfinished_ = 0;  // the capacity of every partial message
    bool failed_ = false;
    std::string error_;
};

// Appends a whole message as chunks of chunkSize: a full header first, continuation
// headers after it.
void encodeMessage(std::vector<std::uint8_t>& out, const Message& message, std::uint32_t chunkSize);
void encodeMessage(std::vector<std::uint8_t>& out, std::uint32_t chunkStream, MessageType type,
                   std::uint32_t timestamp, std::uint32_t streamId, std::span<const std::uint8_t> payload,
                   std::uint32_t chunkSize);

// Big-endian helpers shared by the protocol's control messages and the video tags.
inline void putBE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}
inline std::uint32_t readBE(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        v = v << 8 | bytes[at + i];
    }
    return v;
}

}  // namespace qx::rtmp
