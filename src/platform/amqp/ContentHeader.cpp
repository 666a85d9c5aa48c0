#include "platform/amqp/ContentHeader.h"

#include "platform/amqp/Wire.h"

namespace qx::amqp {
namespace {

// Property flag bits of the basic class, highest first; bit 0 would continue the flags.
enum Flag : std::uint16_t {
    kContentType = 1 << 15,
    kContentEncoding = 1 << 14,
    kHeaders = 1 << 13,
    kDeliveryMode = 1 << 12,
    kPriority = 1 << 11,
    kCorrelationId = 1 << 10,
    kReplyTo = 1 << 9,
    kExpiration = 1 << 8,
    kMessageId = 1 << 7,
    kTimestamp = 1 << 6,
    kType = 1 << 5,
    kUserId = 1 << 4,
    kAppId = 1 << 3,
    kClusterId = 1 << 2,
};
constexpr std::uint16_t kUnusedFlags = 0x0003;

}  // namespace

void encodeContentHeader(std::vector<std::uint8_t>& out, const ContentHeader& header) {
    encodeContentHeader(out, header.classId, header.bodySize, header.properties);
}

void encodeContentHeader(std::vector<std::uint8_t>& out, std::uint16_t classId, std::uint64_t bodySize,
                         const BasicProperties& p) {
    wire::Writer w(out);
    w.u16(classId);
    w.u16(0);  // weight
    w.u64(bodySize);
    std::uint16_t flags = 0;
    flags |= p.contentType ? kContentType : 0;
    flags |= p.contentEncoding ? kContentEncoding : 0;
    flags |= p.headers ? kHeaders : 0;
    flags |= p.deliveryMode ? kDeliveryMode : 0;
    flags |= p.priority ? kPriority : 0;
    flags |= p.correlationId ? kCorrelationId : 0;
    flags |= p.replyTo ? kReplyTo : 0;
    flags |= p.expiration ? kExpiration : 0;
    flags |= p.messageId ? kMessageId : 0;
    flags |= p.timestamp ? kTimestamp : 0;
    flags |= p.type ? kType : 0;
    flags |= p.userId ? kUserId : 0;
    flags |= p.appId ? kAppId : 0;
    flags |= p.clusterId ? kClusterId : 0;
    w.u16(flags);
    if (p.contentType)
        w.shortString(*p.contentType);
    if (p.contentEncoding)
        w.shortString(*p.contentEncoding);
    if (p.headers)
        codec::writeTable(w, *p.headers);
    if (p.deliveryMode)
        w.u8(*p.deliveryMode);
    if (p.priority)
        w.u8(*p.priority);
    if (p.correlationId)
        w.shortString(*p.correlationId);
    if (p.replyTo)
        w.shortString(*p.replyTo);
    if (p.expiration)
        w.shortString(*p.expiration);
    if (p.messageId)
        w.shortString(*p.messageId);
    if (p.timestamp)
        w.u64(*p.timestamp);
    if (p.type)
        w.shortString(*p.type);
    if (p.userId)
        w.shortString(*p.userId);
    if (p.appId)
        w.shortString(*p.appId);
    if (p.clusterId)
        w.shortString(*p.clusterId);
}

std::vector<std::uint8_t> encodeContentHeader(const ContentHeader& header) {
    std::vector<std::uint8_t> out;
    encodeContentHeader(out, header);
    return out;
}

Decoded<ContentHeader> decodeContentHeader(std::span<const std::uint8_t> payload) {
    try {
        wire::Reader r(payload);
        ContentHeader header;
        header.classId = r.u16();
        if (header.classId != ContentHeader::kBasicClass) {
            return CodecError{CodecErrc::BadContentHeader,
                              "content header of class " + std::to_string(header.classId)};
        }
        r.u16();  // weight
        header.bodySize = r.u64();
        const std::uint16_t flags = r.u16();
        if ((flags & kUnusedFlags) != 0) {
            return CodecError{CodecErrc::BadContentHeader, "content header with unknown property flags"};
        }
        BasicProperties& p = header.properties;
        if (flags & kContentType)
            p.contentType = r.shortString();
        if (flags & kContentEncoding)
            p.contentEncoding = r.shortString();
        if (flags & kHeaders)
            p.headers = codec::readTable(r);
        if (flags & kDeliveryMode)
            p.deliveryMode = r.u8();
        if (flags & kPriority)
            p.priority = r.u8();
        if (flags & kCorrelationId)
            p.correlationId = r.shortString();
        if (flags & kReplyTo)
            p.replyTo = r.shortString();
        if (flags & kExpiration)
            p.expiration = r.shortString();
        if (flags & kMessageId)
            p.messageId = r.shortString();
        if (flags & kTimestamp)
            p.timestamp = r.u64();
        if (flags & kType)
            p.type = r.shortString();
        if (flags & kUserId)
            p.userId = r.shortString();
        if (flags & kAppId)
            p.appId = r.shortString();
        if (flags & kClusterId)
            p.clusterId = r.shortString();
        if (!r.atEnd()) {
            return CodecError{CodecErrc::TrailingBytes,
                              std::to_string(r.remaining()) + " bytes after the content header's properties"};
        }
        return header;
    } catch (const CodecException& e) {
        return e.error();
    }
}

}  // namespace qx::amqp
