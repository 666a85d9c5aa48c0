/*
 * Gives each protocol method a plain struct with its ids as compile-time constants, and gathers
 * the structs in the Method variant, so the alternative held tells which method it is. A received
 * payload goes through decodeMethod into that variant, and a method to send goes through
 * encodeMethod, while encodeBasicPublish takes the publish fields as arguments instead. MethodId
 * is the pair of ids alone, for naming a method or asking whether content follows it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/amqp/CodecError.h"
#include "platform/amqp/FieldTable.h"

namespace qx::amqp {

// The methods of 0-9-1 that this client sends or may receive, with every field of
// the protocol (reserved fields included, so they encode to the exact bytes).
namespace method {

// Both ids are static, so they add nothing to an object and the defaulted equality compares just
// the fields. The last line has no semicolon because each use supplies it.
#define QX_AMQP_METHOD_ID(Name, cls, mth)           \
    static constexpr std::uint16_t kClassId = cls;  \
    static constexpr std::uint16_t kMethodId = mth; \
    bool operator==(const Name&) const = default

// Comes first in Method, so a default-constructed Method holds this type.
struct ConnectionStart {
    QX_AMQP_METHOD_ID(ConnectionStart, 10, 10);
    std::uint8_t versionMajor = 0;
    std::uint8_t versionMinor = 9;
    FieldTable serverProperties;
    std::string mechanisms;  // blank-separated
    std::string locales;
};
struct ConnectionStartOk {
    QX_AMQP_METHOD_ID(ConnectionStartOk, 10, 11);
    FieldTable clientProperties;
    std::string mechanism;
    std::string response;
    std::string locale = "en_US";
};
struct ConnectionSecure {
    QX_AMQP_METHOD_ID(ConnectionSecure, 10, 20);
    std::string challenge;
};
struct ConnectionSecureOk {
    QX_AMQP_METHOD_ID(ConnectionSecureOk, 10, 21);
    std::string response;
};
// A 0 in channelMax or frameMax means the broker sets no limit, and a 0 in heartbeat that it wants
// none.
struct ConnectionTune {
    QX_AMQP_METHOD_ID(ConnectionTune, 10, 30);
    std::uint16_t channelMax = 0;
    std::uint32_t frameMax = 0;
    std::uint16_t heartbeat = 0;
};
// A type of its own despite the same fields, since the type is what selects method id 31 instead
// of 30.
struct ConnectionTuneOk {
    QX_AMQP_METHOD_ID(ConnectionTuneOk, 10, 31);
    std::uint16_t channelMax = 0;
    std::uint32_t frameMax = 0;
    std::uint16_t heartbeat = 0;
};
struct ConnectionOpen {
    QX_AMQP_METHOD_ID(ConnectionOpen, 10, 40);
    std::string virtualHost;
    std::string reserved1;
    bool reserved2 = false;
};
struct ConnectionOpenOk {
    QX_AMQP_METHOD_ID(ConnectionOpenOk, 10, 41);
    std::string reserved1;
};
// classId and methodId name the method that caused the close and are both 0 when none did; the
// struct's own ids are kClassId and kMethodId.
struct ConnectionClose {
    QX_AMQP_METHOD_ID(ConnectionClose, 10, 50);
    std::uint16_t replyCode = 0;
    std::string replyText;
    std::uint16_t classId = 0;
    std::uint16_t methodId = 0;
};
// Has no arguments, so its payload is the two ids alone: 10 and 51 give 00 0A 00 33.
struct ConnectionCloseOk {
    QX_AMQP_METHOD_ID(ConnectionCloseOk, 10, 51);
};
struct ConnectionBlocked {
    QX_AMQP_METHOD_ID(ConnectionBlocked, 10, 60);
    std::string reason;
};
struct ConnectionUnblocked {
    QX_AMQP_METHOD_ID(ConnectionUnblocked, 10, 61);
};

struct ChannelOpen {
    QX_AMQP_METHOD_ID(ChannelOpen, 20, 10);
    std::string reserved1;
};
// The C++ type does not show the wire form: this string has a four-byte length in front, the one
// in ChannelOpen a one-byte length.
struct ChannelOpenOk {
    QX_AMQP_METHOD_ID(ChannelOpenOk, 20, 11);
    std::string reserved1;  // a long string
};
struct ChannelFlow {
    QX_AMQP_METHOD_ID(ChannelFlow, 20, 20);
    bool active = true;
};
struct ChannelFlowOk {
    QX_AMQP_METHOD_ID(ChannelFlowOk, 20, 21);
    bool active = true;
};
struct ChannelClose {
    QX_AMQP_METHOD_ID(ChannelClose, 20, 40);
    std::uint16_t replyCode = 0;
    std::string replyText;
    std::uint16_t classId = 0;
    std::uint16_t methodId = 0;
};
struct ChannelCloseOk {
    QX_AMQP_METHOD_ID(ChannelCloseOk, 20, 41);
};

// The five flags share one octet on the wire, the first in the lowest bit, so their order matters:
// durable and autoDelete alone give 2 + 8 = 10.
struct QueueDeclare {
    QX_AMQP_METHOD_ID(QueueDeclare, 50, 10);
    std::uint16_t reserved1 = 0;
    // Empty asks the broker to make up a name, which comes back in QueueDeclareOk.
    std::string queue;
    bool passive = false;
    bool durable = false;
    bool exclusive = false;
    bool autoDelete = false;
    // When set, the broker sends no QueueDeclareOk, so nothing may wait for one.
    bool noWait = false;
    FieldTable arguments;
};
struct QueueDeclareOk {
    QX_AMQP_METHOD_ID(QueueDeclareOk, 50, 11);
    std::string queue;
    std::uint32_t messageCount = 0;
    std::uint32_t consumerCount = 0;
};
struct QueueBind {
    QX_AMQP_METHOD_ID(QueueBind, 50, 20);
    std::uint16_t reserved1 = 0;
    std::string queue;
    std::string exchange;
    std::string routingKey;
    bool noWait = false;
    FieldTable arguments;
};
struct QueueBindOk {
    QX_AMQP_METHOD_ID(QueueBindOk, 50, 21);
};
// Unlike QueueBind it has no noWait, so no flag octet stands between routingKey and arguments.
struct QueueUnbind {
    QX_AMQP_METHOD_ID(QueueUnbind, 50, 50);
    std::uint16_t reserved1 = 0;
    std::string queue;
    std::string exchange;
    std::string routingKey;
    FieldTable arguments;
};
struct QueueUnbindOk {
    QX_AMQP_METHOD_ID(QueueUnbindOk, 50, 51);
};

struct BasicConsume {
    QX_AMQP_METHOD_ID(BasicConsume, 60, 20);
    std::uint16_t reserved1 = 0;
    std::string queue;
    std::string consumerTag;
    bool noLocal = false;
    bool noAck = false;
    bool exclusive = false;
    bool noWait = false;
    FieldTable arguments;
};
struct BasicConsumeOk {
    QX_AMQP_METHOD_ID(BasicConsumeOk, 60, 21);
    std::string consumerTag;
};
struct BasicCancel {
    QX_AMQP_METHOD_ID(BasicCancel, 60, 30);
    std::string consumerTag;
    bool noWait = false;
};
struct BasicCancelOk {
    QX_AMQP_METHOD_ID(BasicCancelOk, 60, 31);
    std::string consumerTag;
};
struct BasicPublish {
    QX_AMQP_METHOD_ID(BasicPublish, 60, 40);
    std::uint16_t reserved1 = 0;
    std::string exchange;
    std::string routingKey;
    bool mandatory = false;
    bool immediate = false;
};
struct BasicReturn {
    QX_AMQP_METHOD_ID(BasicReturn, 60, 50);
    std::uint16_t replyCode = 0;
    std::string replyText;
    std::string exchange;
    std::string routingKey;
};
struct BasicDeliver {
    QX_AMQP_METHOD_ID(BasicDeliver, 60, 60);
    std::string consumerTag;
    // Counts within one channel, so it identifies a delivery only together with the channel it
    // came on.
    std::uint64_t deliveryTag = 0;
    bool redelivered = false;
    std::string exchange;
    std::string routingKey;
};

#undef QX_AMQP_METHOD_ID

}  // namespace method

using Method =
    std::variant<method::ConnectionStart, method::ConnectionStartOk, method::ConnectionSecure,
                 method::ConnectionSecureOk, method::ConnectionTune, method::ConnectionTuneOk,
                 method::ConnectionOpen, method::ConnectionOpenOk, method::ConnectionClose,
                 method::ConnectionCloseOk, method::ConnectionBlocked, method::ConnectionUnblocked,
                 method::ChannelOpen, method::ChannelOpenOk, method::ChannelFlow, method::ChannelFlowOk,
                 method::ChannelClose, method::ChannelCloseOk, method::QueueDeclare, method::QueueDeclareOk,
                 method::QueueBind, method::QueueBindOk, method::QueueUnbind, method::QueueUnbindOk,
                 method::BasicConsume, method::BasicConsumeOk, method::BasicCancel, method::BasicCancelOk,
                 method::BasicPublish, method::BasicReturn, method::BasicDeliver>;

// Both halves are needed to tell methods apart: method id 10 is ConnectionStart in class 10,
// ChannelOpen in class 20 and QueueDeclare in class 50.
struct MethodId {
    std::uint16_t classId = 0;
    std::uint16_t methodId = 0;
    bool operator==(const MethodId&) const = default;
};

// The ids of the method itself: a ConnectionClose gives 10 and 50, whatever its classId and
// methodId fields hold.
MethodId methodId(const Method& m);
// "queue.bind" and the like, for logs and errors.
const char* methodName(MethodId id);
// Whether a method of this id is followed by a content header and body.
bool carriesContent(MethodId id);

// The payload of a method frame: class id, method id, arguments. Throws
// CodecException(ValueTooLong) for a short string over 255 bytes.
void encodeMethod(std::vector<std::uint8_t>& out, const Method& m);
// basic.publish, sent for every message, straight from the caller's names: no Method
// and no copies of the names are made first.
void encodeBasicPublish(std::vector<std::uint8_t>& out, std::string_view exchange,
                        std::string_view routingKey, bool mandatory, bool immediate);
std::vector<std::uint8_t> encodeMethod(const Method& m);
Decoded<Method> decodeMethod(std::span<const std::uint8_t> payload);
// The same into a method that exists: when it holds one of the same type, the storage
// of its texts and tables serves again. On an error the method is left half written.
std::optional<CodecError> decodeMethod(std::span<const std::uint8_t> payload, Method& into);

}  // namespace qx::amqp
