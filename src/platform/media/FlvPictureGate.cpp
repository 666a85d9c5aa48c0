/*
 * Passes an FLV byte stream from a source to its reader one whole unit at a time, a unit being the
 * file header or a tag together with the size field before it. read() serves bytes from pending_;
 * when those are used up, fill() collects the next unit through take() and checks it before a byte
 * of it is served. Video tags go on to admitVideo() and admitSps(). A failed check ends in
 * refuse(), and from then on read() answers only kRefused.
 */
#include "platform/media/FlvPictureGate.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/media/H264Decoder.h"
#include "platform/rtmp/Avc.h"
#include "platform/rtmp/Chunk.h"

namespace qx::media {

namespace {
constexpr std::size_t kFlvHeaderBytes = 9;
// Each tag comes after the size of the one before it.
constexpr std::size_t kPreviousTagSize = 4;
constexpr std::size_t kTagHeader = 11;
constexpr std::size_t kTagLead = kPreviousTagSize + kTagHeader;
constexpr std::uint8_t kTagTypeMask = 0x1F;
constexpr std::uint8_t kTagVideo = 9;
// A video tag of this frame type carries a command, not a picture.
constexpr std::uint8_t kFrameInfoCommand = 5;
}  // namespace

FlvPictureGate::FlvPictureGate(Source source, std::uint64_t maxPixels)
    : source_(std::move(source)), maxPixels_(maxPixels) {}

int FlvPictureGate::read(std::uint8_t* into, int size) {
    if (refused_) {
        return kRefused;
    }
    if (size <= 0) {
        return 0;
    }
    if (served_ == pending_.size()) {
        pending_.clear();
        served_ = 0;
        // A fill() that succeeds leaves at least 4 bytes in pending_, so the count below is never
        // 0 and cannot be mistaken for the end of the stream.
        if (!fill()) {
            pending_.clear();  // a unit cut short goes nowhere
            return refused_ ? kRefused : sourceError_;
        }
    }
    const std::size_t count = std::min(static_cast<std::size_t>(size), pending_.size() - served_);
    std::memcpy(into, pending_.data() + served_, count);
    served_ += count;
    return static_cast<int>(count);
}

bool FlvPictureGate::take(std::size_t count) {
    const std::size_t start = pending_.size();
    pending_.resize(start + count);
    std::size_t got = 0;
    while (got < count) {
        const int read = source_(pending_.data() + start + got,
                                 static_cast<int>(std::min<std::size_t>(count - got, INT_MAX)));
        if (read <= 0) {
            // A plain end stores 0 and an error its negative value, which read() then returns. The
            // bytes that did arrive stay in pending_, because fill() looks at how many there were.
            sourceError_ = std::min(read, 0);
            pending_.resize(start + got);
            return false;
        }
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// Returns false so that a check can refuse and fail in one statement.
bool FlvPictureGate::refuse(std::string reason) {
    refused_ = true;
    error_ = std::move(reason);
    return false;
}

bool FlvPictureGate::fill() {
    if (!headerRead_) {
        if (!take(kFlvHeaderBytes)) {
            return false;
        }
        if (std::memcmp(pending_.data(), "FLV", 3) != 0) {
            return refuse("not an FLV stream");
        }
        const std::uint32_t length = rtmp::readBE(pending_, 5, 4);
        // The first test also keeps the unsigned subtraction from wrapping round. The longest
        // header accepted is 9 + 65536 = 65545 bytes.
        if (length < kFlvHeaderBytes || length - kFlvHeaderBytes > kMaxHeaderBytes) {
            return refuse("FLV header of " + std::to_string(length) + " bytes");
        }
        if (!take(length - kFlvHeaderBytes)) {
            return false;
        }
        headerRead_ = true;
        return true;
    }
    if (!take(kTagLead)) {
        // The file ends with the size of its last tag.
        return sourceError_ == 0 && pending_.size() == kPreviousTagSize;
    }
    // The 15 bytes just read put the type at index 4, the data size at 5 to 7 and the body at 15.
    // The mask drops the upper bits, so a type byte of 0x29 still counts as video (9).
    const std::uint8_t type = pending_[4] & kTagTypeMask;
    const std::size_t dataSize = rtmp::readBE(pending_, 5, 3);
    if (!take(dataSize)) {
        return false;
    }
    // The body pointer is formed only after the last take(), since growing pending_ may move its
    // bytes.
    return type != kTagVideo || admitVideo(pending_.data() + kTagLead, dataSize);
}

bool FlvPictureGate::admitVideo(const std::uint8_t* body, std::size_t size) {
    if (size == 0 || (body[0] >> 4) == kFrameInfoCommand) {
        return true;
    }
    if ((body[0] & 0x0F) != rtmp::kCodecAvc) {
        return refuse("video codec " + std::to_string(body[0] & 0x0F));
    }
    const auto packet = rtmp::parseAvcPacket(std::span(body, size));
    if (!packet) {
        return refuse("damaged video tag");
    }
    if (packet->kind == rtmp::AvcPacket::Kind::SequenceHeader) {
        const auto record = rtmp::parseAvcConfig(packet->data);
        if (!record) {
            return refuse("configuration refused");
        }
        // Later sample tags are split with this size, so the record has to be seen before them;
        // until then 4 is assumed.
        lengthSize_ = record->lengthSize;
        for (const auto& sps : record->sps) {
            if (!admitSps(sps.data(), sps.size())) {
                return false;
            }
        }
        return true;
    }
    if (packet->kind == rtmp::AvcPacket::Kind::Nalu) {
        const auto units = rtmp::splitLengthPrefixed(packet->data, lengthSize_);
        if (!units) {
            return refuse("damaged sample");
        }
        for (const auto unit : *units) {
            // A sample can bring a new SPS of its own, so the record's check alone would not hold
            // the limit.
            if (rtmp::nalType(unit) == rtmp::kNalTypeSps && !admitSps(unit.data(), unit.size())) {
                return false;
            }
        }
    }
    return true;
}

bool FlvPictureGate::admitSps(const std::uint8_t* sps, std::size_t size) {
    auto refusal = spsRefusal(std::span(sps, size), maxPixels_);
    return !refusal || refuse(std::move(*refusal));
}

}  // namespace qx::media
