#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/amqp/CodecError.h"
#include "platform/amqp/FieldTable.h"

namespace qx::amqp {

// The properties of the basic class, each present or absent on the wire.
struct BasicProperties {
    std::optional<std::string> contentType;
    std::optional<std::string> contentEncoding;
    std::optional<FieldTable> headers;
    std::optional<std::uint8_t> deliveryMode;  // 1 transient, 2 persistent
    std::optional<std::uint8_t> priority;
    std::optional<std::string> correlationId;
    std::optional<std::string> replyTo;
    std::optional<std::string> expiration;
    std::optional<std::string> messageId;
    std::optional<std::uint64_t> timestamp;
    std::optional<std::string> type;
    std::optional<std::string> userId;
    std::optional<std::string> appId;
    std::optional<std::string> clusterId;

    bool operator==(const BasicProperties&) const = default;
    // Property by property, without a third copy of them all.
    void swap(BasicProperties& other) noexcept;
};

// The payload of a content header frame.
struct ContentHeader {
    static constexpr std::uint16_t kBasicClass = 60;
    std::uint16_t classId = kBasicClass;
    std::uint64_t bodySize = 0;
    BasicProperties properties;

    bool operator==(const ContentHeader&) const = default;
};

void encodeContentHeader(std::vector<std::uint8_t>& out, const ContentHeader& header);
// The same without a ContentHeader to hold a copy of the properties.
void encodeContentHeader(std::vector<std::uint8_t>& out, std::uint16_t classId, std::uint64_t bodySize,
                         const BasicProperties& properties);
std::vector<std::uint8_t> encodeContentHeader(const ContentHeader& header);
Decoded<ContentHeader> decodeContentHeader(std::span<const std::uint8_t> payload);
// The same into a header that exists, so the storage of its texts and tables serves
// again. On an error the header is left half written.
std::optional<CodecError> decodeContentHeader(std::span<const std::uint8_t> payload, ContentHeader& into);
// The same into the properties of the message being put together, so nothing is moved
// after; the class is the basic class when it succeeds.
std::optional<CodecError> decodeContentHeader(std::span<const std::uint8_t> payload, std::uint64_t& bodySize,
                                              BasicProperties& into);

}  // namespace qx::amqp
