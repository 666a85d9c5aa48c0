/*
 * Turns a stream of RTMP chunks into whole messages and writes messages back out as chunks. Bytes
 * go in through feed, in pieces of any size, and next is then called until it stops returning
 * Message. Each chunk stream keeps its own header fields and partial payload, so messages
 * interleaved on different streams are assembled side by side. A running total of the room held by
 * unfinished messages bounds memory across all streams. A protocol error is final for the decoder.
 */
#include "platform/rtmp/Chunk.h"

#include <algorithm>

namespace qx::rtmp {

namespace {
// Marks a 3-byte timestamp field whose real value follows in 4 bytes. A timestamp equal to the
// mark must be sent that way as well.
constexpr std::uint32_t kExtendedTimestamp = 0xFFFFFF;
// Memory the assembly of one message may reserve ahead of its bytes.
constexpr std::uint32_t kReserveAhead = 64 * 1024;
}  // namespace

void ChunkDecoder::feed(std::span<const std::uint8_t> bytes) {
    if (failed_) {
        return;
    }
    compact();
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void ChunkDecoder::compact() {
    // Erasing moves the unread bytes to the front, so it waits until nothing is left to move or
    // more than 64 KiB has been consumed.
    if (offset_ > 0 && (offset_ == buffer_.size() || offset_ > 64 * 1024)) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
}

// Drops the bytes gathered so far and takes their room off the total. The header fields stay, so a
// later chunk on this stream may still leave out what it shares with the previous one. A chunk
// stream not yet known is ignored.
void ChunkDecoder::abort(std::uint32_t chunkStream) {
    auto it = streams_.find(chunkStream);
    if (it != streams_.end()) {
        unfinished_ -= it->second.partial.capacity();
        it->second.partial = {};
        it->second.inMessage = false;
    }
}

ChunkDecoder::Status ChunkDecoder::fail(std::string message) {
    failed_ = true;
    error_ = std::move(message);
    return Status::Error;
}

// Takes chunks one after another until one completes a message. offset_ moves only past a whole
// chunk, so after NeedMore the same chunk is parsed again from its first byte.
ChunkDecoder::Status ChunkDecoder::next(Message& out) {
    if (failed_) {
        return Status::Error;
    }
    for (;;) {
        const std::span<const std::uint8_t> in(buffer_.data() + offset_, buffer_.size() - offset_);
        if (in.empty()) {
            return Status::NeedMore;
        }
        std::size_t pos = 0;
        const std::uint8_t fmt = in[0] >> 6;
        std::uint32_t csid = in[0] & 0x3F;
        pos = 1;
        // Values 0 and 1 announce a longer id. One extra byte covers 64 to 319; two cover more,
        // low byte first, so 00 01 gives 64 + 0 + 256 = 320.
        if (csid == 0) {
            if (in.size() < 2) {
                return Status::NeedMore;
            }
            csid = 64u + in[1];
            pos = 2;
        } else if (csid == 1) {
            if (in.size() < 3) {
                return Status::NeedMore;
            }
            csid = 64u + in[1] + (static_cast<std::uint32_t>(in[2]) << 8);
            pos = 3;
        }
        static constexpr std::size_t kHeaderSize[4] = {11, 7, 3, 0};
        if (in.size() < pos + kHeaderSize[fmt]) {
            return Status::NeedMore;
        }
        auto found = streams_.find(csid);
        // Formats 1 to 3 leave out fields and take them from the stream's earlier header, so
        // without one there is nothing to fill them from.
        if (fmt != 0 && (found == streams_.end() || !found->second.seen)) {
            return fail("chunk stream " + std::to_string(csid) + " continues without a first header");
        }
        StreamState& s = streams_[csid];
        // Read into locals; the state changes only once the whole chunk is buffered.
        std::uint32_t stamp = s.extended ? kExtendedTimestamp : (fmt == 0 ? s.timestamp : s.delta);
        std::uint32_t length = s.length;
        std::uint8_t type = s.type;
        std::uint32_t streamId = s.streamId;
        if (fmt <= 2) {
            stamp = readBE(in, pos, 3);
        }
        if (fmt <= 1) {
            length = readBE(in, pos + 3, 3);
            type = in[pos + 6];
        }
        if (fmt == 0) {
            // The message stream id alone is little-endian.
            streamId = static_cast<std::uint32_t>(in[pos + 7]) |
                       static_cast<std::uint32_t>(in[pos + 8]) << 8 |
                       static_cast<std::uint32_t>(in[pos + 9]) << 16 |
                       static_cast<std::uint32_t>(in[pos + 10]) << 24;
        }
        pos += kHeaderSize[fmt];
        // Format 3 has no timestamp field to hold the mark, so the stream's last header decides
        // whether 4 more bytes come before the payload. Missing them would shift the payload by 4
        // bytes.
        const bool extended = fmt <= 2 ? stamp == kExtendedTimestamp : s.extended;
        if (extended) {
            if (in.size() < pos + 4) {
                return Status::NeedMore;
            }
            stamp = readBE(in, pos, 4);
            pos += 4;
        }
        if (length > kMaxMessageSize) {
            return fail("message of " + std::to_string(length) + " bytes");
        }
        if (s.inMessage && fmt <= 1 && length != s.length) {
            return fail("message length changed inside a message");
        }
        // A chunk carries at most chunkSize_ bytes and the last one only the rest: 300 bytes at a
        // chunk size of 128 arrive as 128, 128 and 44.
        const std::size_t have = s.inMessage ? s.partial.size() : 0;
        const std::size_t take =
            std::min<std::size_t>(chunkSize_, length - std::min<std::size_t>(have, length));
        if (in.size() < pos + take) {
            return Status::NeedMore;
        }
        // The room the message will hold once this chunk is in: what it reserved, or
        // twice that, never beyond its length.
        const std::size_t held = s.inMessage ? s.partial.capacity() : 0;
        const std::size_t needed = have + take;
        std::size_t room = held;
        // For a message of 1,000,000 bytes in 4096-byte chunks, the first chunk reserves 65,536.
        // The 17th needs 69,632, so the room doubles to 131,072. The declared length alone never
        // causes a large reservation.
        if (needed > held) {
            room = std::min<std::size_t>(
                length, std::max({needed, 2 * held, std::min<std::size_t>(length, kReserveAhead)}));
        }
        // This stream's present share is taken out before its new room is added, so it is not
        // counted twice. The test comes before the reservation it guards.
        if (unfinished_ - held + room > kMaxUnfinishedBytes) {
            return fail("unfinished messages beyond " + std::to_string(kMaxUnfinishedBytes) + " bytes");
        }

        // Only the first chunk of a message moves the clock. Format 0 sets it, 1 and 2 add a new
        // delta, and 3 repeats the last delta: 1000, then a delta of 40, then format 3 gives 1000,
        // 1040, 1080.
        if (!s.inMessage) {
            // A new message: its timestamp from this header.
            if (fmt == 0) {
                s.timestamp = stamp;
                s.delta = 0;
            } else {
                if (fmt <= 2) {
                    s.delta = stamp;
                }
                s.timestamp += s.delta;
            }
            s.inMessage = true;
        }
        if (room > s.partial.capacity()) {
            s.partial.reserve(room);
        }
        // Counts the real capacity, since reserve may provide more than was asked for.
        unfinished_ += s.partial.capacity() - held;
        s.seen = true;
        s.length = length;
        s.type = type;
        s.streamId = streamId;
        s.extended = extended;
        s.partial.insert(s.partial.end(), in.begin() + static_cast<std::ptrdiff_t>(pos),
                         in.begin() + static_cast<std::ptrdiff_t>(pos + take));
        offset_ += pos + take;
        // A message of length 0 is complete with its header alone.
        if (s.partial.size() >= s.length) {
            s.inMessage = false;
            out.chunkStream = csid;
            out.type = s.type;
            out.timestamp = s.timestamp;
            out.streamId = s.streamId;
            // Must come before the move, which takes the capacity away from partial.
            unfinished_ -= s.partial.capacity();
            // Moved, not swapped: a stream between messages keeps no buffer.
            out.payload = std::move(s.partial);
            s.partial = {};
            return Status::Message;
        }
    }
}

// Writes one full format 0 header, then format 3 headers between the pieces of payload. The
// receiver must be using the same chunkSize, or it will look for headers in the wrong places. The
// payload must not point into out, which may reallocate.
void encodeMessage(std::vector<std::uint8_t>& out, std::uint32_t chunkStream, MessageType type,
                   std::uint32_t timestamp, std::uint32_t streamId, std::span<const std::uint8_t> payload,
                   std::uint32_t chunkSize) {
    const bool extended = timestamp >= kExtendedTimestamp;
    auto basicHeader = [&](std::uint8_t fmt) {
        // The reverse of the id forms read in next: 100 is written as 0 and 36, and 320 as 1, 0,
        // 1.
        if (chunkStream < 64) {
            out.push_back(static_cast<std::uint8_t>(fmt << 6 | chunkStream));
        } else if (chunkStream < 320) {
            out.push_back(static_cast<std::uint8_t>(fmt << 6));
            out.push_back(static_cast<std::uint8_t>(chunkStream - 64));
        } else {
            out.push_back(static_cast<std::uint8_t>(fmt << 6 | 1));
            out.push_back(static_cast<std::uint8_t>((chunkStream - 64) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((chunkStream - 64) >> 8));
        }
    };
    basicHeader(0);
    putBE(out, extended ? kExtendedTimestamp : timestamp, 3);
    putBE(out, static_cast<std::uint32_t>(payload.size()), 3);
    out.push_back(static_cast<std::uint8_t>(type));
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(streamId >> shift));
    }
    if (extended) {
        putBE(out, timestamp, 4);
    }
    std::size_t at = 0;
    for (;;) {
        const std::size_t take = std::min<std::size_t>(chunkSize, payload.size() - at);
        out.insert(out.end(), payload.begin() + static_cast<std::ptrdiff_t>(at),
                   payload.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        // Tested after the write, so an empty payload still produces its header, and no format 3
        // header follows the last piece.
        if (at >= payload.size()) {
            break;
        }
        basicHeader(3);
        // Repeated in every continuation chunk, because next expects these 4 bytes there once the
        // first header carried the mark.
        if (extended) {
            putBE(out, timestamp, 4);
        }
    }
}

// Sends a decoded message on with a full first header, whichever shortened headers it arrived
// with.
void encodeMessage(std::vector<std::uint8_t>& out, const Message& message, std::uint32_t chunkSize) {
    encodeMessage(out, message.chunkStream, static_cast<MessageType>(message.type), message.timestamp,
                  message.streamId, message.payload, chunkSize);
}

}  // namespace qx::rtmp
