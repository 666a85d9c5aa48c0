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

void BasicProperties::swap(BasicProperties& other) noexcept {
    contentType.swap(other.contentType);
    contentEncoding.swap(other.contentEncoding);
    headers.swap(other.headers);
    deliveryMode.swap(other.deliveryMode);
    priority.swap(other.priority);
    correlationId.swap(other.correlationId);
    replyTo.swap(other.replyTo);
    expiration.swap(other.expiration);
    messageId.swap(other.messageId);
    timestamp.swap(other.timestamp);
    type.swap(other.type);
    userId.swap(other.userId);
    appId.swap(other.appId);
    clusterId.swap(other.clusterId);
}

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

namespace {

// A property present on the wire, read into the text it held before when it had one.
void readShort(wire::Reader& r, bool present, std::optional<std::string>& into) {
    if (!present) {
        into.reset();
        return;
    }
    if (!into) {
        into.emplace();
    }
    r.shortString(*into);
}

template <class T, class Read>
void readIf(bool present, std::optional<T>& into, Read read) {
    if (present) {
        into = read();
    } else {
        into.reset();
    }
}

}  // namespace

std::optional<CodecError> decodeContentHeader(std::span<const std::uint8_t> payload, ContentHeader& into) {
    into.classId = ContentHeader::kBasicClass;
    return decodeContentHeader(payload, into.bodySize, into.properties);
}

std::optional<CodecError> decodeContentHeader(std::span<const std::uint8_t> payload, std::uint64_t& bodySize,
                                              BasicProperties& p) {
    try {
        wire::Reader r(payload);
        const std::uint16_t classId = r.u16();
        if (classId != ContentHeader::kBasicClass) {
            return CodecError{CodecErrc::BadContentHeader,
                              "content header of class " + std::to_string(classId)};
        }
        r.u16();  // weight
        bodySize = r.u64();
        const std::uint16_t flags = r.u16();
        if ((flags & kUnusedFlags) != 0) {
            return CodecError{CodecErrc::BadContentHeader, "content header with unknown property flags"};
        }
        readShort(r, flags & kContentType, p.contentType);
        readShort(r, flags & kContentEncoding, p.contentEncoding);
        if (flags & kHeaders) {
            if (!p.headers) {
                p.headers.emplace();
            }
            codec::readTable(r, *p.headers);
        } else {
            p.headers.reset();
        }
        readIf(flags & kDeliveryMode, p.deliveryMode, [&] { return r.u8(); });
        readIf(flags & kPriority, p.priority, [&] { return r.u8(); });
        readShort(r, flags & kCorrelationId, p.correlationId);
        readShort(r, flags & kReplyTo, p.replyTo);
        readShort(r, flags & kExpiration, p.expiration);
        readShort(r, flags & kMessageId, p.messageId);
        readIf(flags & kTimestamp, p.timestamp, [&] { return r.u64(); });
        readShort(r, flags & kType, p.type);
        readShort(r, flags & kUserId, p.userId);
        readShort(r, flags & kAppId, p.appId);
        readShort(r, flags & kClusterId, p.clusterId);
        if (!r.atEnd()) {
            return CodecError{CodecErrc::TrailingBytes,
                              std::to_string(r.remaining()) + " bytes after the content header's properties"};
        }
        return std::nullopt;
    } catch (const CodecException& e) {
        return e.error();
    }
}

Decoded<ContentHeader> decodeContentHeader(std::span<const std::uint8_t> payload) {
    ContentHeader header;
    if (auto error = decodeContentHeader(payload, header)) {
        return std::move(*error);
    }
    return header;
}

}  // namespace qx::amqp
