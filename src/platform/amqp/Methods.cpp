/*
 * Translates between AMQP method structs and the payload of a method frame: class id, method id,
 * then the arguments. Encoding visits the variant, writes the two ids and picks the put overload
 * for the type it holds. Decoding reads the ids, switches on them to a type, and runs the matching
 * get overload on the caller's variant. Each put and its get must name the same fields in the same
 * order and width, because the wire carries no field names or markers. Decoding failures travel as
 * CodecException inside and leave decodeMethod as a returned CodecError.
 */
#include "platform/amqp/Methods.h"

#include "platform/amqp/Wire.h"

namespace qx::amqp {
namespace {

// Packs both ids into one number so that a single switch can tell methods apart: class 60, method
// 40 gives 0x003C0028. It is constexpr because the results serve as case labels, which also makes
// two methods with the same pair of ids a compile error.
constexpr std::uint32_t key(std::uint16_t classId, std::uint16_t methodId) {
    return (std::uint32_t{classId} << 16) | methodId;
}

// The put overloads write arguments only; encodeOne has already written the ids. Short and long
// strings differ in the width of their length prefix, so swapping one for the other shifts
// everything that follows.
void put(wire::Writer& w, const method::ConnectionStart& m) {
    w.u8(m.versionMajor);
    w.u8(m.versionMinor);
    codec::writeTable(w, m.serverProperties);
    w.longString(m.mechanisms);
    w.longString(m.locales);
}

void put(wire::Writer& w, const method::ConnectionStartOk& m) {
    codec::writeTable(w, m.clientProperties);
    w.shortString(m.mechanism);
    w.longString(m.response);
    w.shortString(m.locale);
}

void put(wire::Writer& w, const method::ConnectionSecure& m) {
    w.longString(m.challenge);
}

void put(wire::Writer& w, const method::ConnectionSecureOk& m) {
    w.longString(m.response);
}

// The widths are fixed, so the arguments take 2 + 4 + 2 = 8 bytes, and the whole payload 12 with
// the two ids.
void put(wire::Writer& w, const method::ConnectionTune& m) {
    w.u16(m.channelMax);
    w.u32(m.frameMax);
    w.u16(m.heartbeat);
}

void put(wire::Writer& w, const method::ConnectionTuneOk& m) {
    w.u16(m.channelMax);
    w.u32(m.frameMax);
    w.u16(m.heartbeat);
}

void put(wire::Writer& w, const method::ConnectionOpen& m) {
    w.shortString(m.virtualHost);
    // Reserved fields still take up room on the wire and have to be written in their place, or the
    // peer would read the next field from the wrong offset.
    w.shortString(m.reserved1);
    w.u8(static_cast<std::uint8_t>((m.reserved2 ? 1 : 0)));
}

void put(wire::Writer& w, const method::ConnectionOpenOk& m) {
    w.shortString(m.reserved1);
}

// classId and methodId are ordinary arguments here, naming the method that led to the close. They
// are not the ids of connection.close itself, which are kClassId and kMethodId.
void put(wire::Writer& w, const method::ConnectionClose& m) {
    w.u16(m.replyCode);
    w.shortString(m.replyText);
    w.u16(m.classId);
    w.u16(m.methodId);
}

// No arguments, so the payload is just the four bytes of ids. The empty overload is still needed,
// as encodeMethod instantiates a put call for every type in the variant.
void put(wire::Writer& /*w*/, const method::ConnectionCloseOk& /*m*/) {}

void put(wire::Writer& w, const method::ConnectionBlocked& m) {
    w.shortString(m.reason);
}

void put(wire::Writer& /*w*/, const method::ConnectionUnblocked& /*m*/) {}

void put(wire::Writer& w, const method::ChannelOpen& m) {
    w.shortString(m.reserved1);
}

void put(wire::Writer& w, const method::ChannelOpenOk& m) {
    // A long string, although the reserved field of channel.open is a short one. The two are not
    // interchangeable: an empty long string takes four bytes, an empty short string one.
    w.longString(m.reserved1);
}

void put(wire::Writer& w, const method::ChannelFlow& m) {
    w.u8(static_cast<std::uint8_t>((m.active ? 1 : 0)));
}

void put(wire::Writer& w, const method::ChannelFlowOk& m) {
    w.u8(static_cast<std::uint8_t>((m.active ? 1 : 0)));
}

void put(wire::Writer& w, const method::ChannelClose& m) {
    w.u16(m.replyCode);
    w.shortString(m.replyText);
    w.u16(m.classId);
    w.u16(m.methodId);
}

void put(wire::Writer& /*w*/, const method::ChannelCloseOk& /*m*/) {}

void put(wire::Writer& w, const method::QueueDeclare& m) {
    w.u16(m.reserved1);
    w.shortString(m.queue);
    // Neighbouring flags share one octet, the first in the lowest bit. A durable queue declared
    // with noWait gives 2 | 16 = 18. The bit values must match those tested in the get overload
    // for this type.
    w.u8(static_cast<std::uint8_t>((m.passive ? 1 : 0) | (m.durable ? 2 : 0) | (m.exclusive ? 4 : 0) |
                                   (m.autoDelete ? 8 : 0) | (m.noWait ? 16 : 0)));
    codec::writeTable(w, m.arguments);
}

void put(wire::Writer& w, const method::QueueDeclareOk& m) {
    w.shortString(m.queue);
    w.u32(m.messageCount);
    w.u32(m.consumerCount);
}

void put(wire::Writer& w, const method::QueueBind& m) {
    w.u16(m.reserved1);
    w.shortString(m.queue);
    w.shortString(m.exchange);
    w.shortString(m.routingKey);
    // A lone flag still takes a whole octet, between the routing key and the table.
    w.u8(static_cast<std::uint8_t>((m.noWait ? 1 : 0)));
    codec::writeTable(w, m.arguments);
}

void put(wire::Writer& /*w*/, const method::QueueBindOk& /*m*/) {}

// Unlike queue.bind there is no flag octet here: the table follows the routing key directly.
// Sharing one function between the two would put a stray byte before the table's length.
void put(wire::Writer& w, const method::QueueUnbind& m) {
    w.u16(m.reserved1);
    w.shortString(m.queue);
    w.shortString(m.exchange);
    w.shortString(m.routingKey);
    codec::writeTable(w, m.arguments);
}

void put(wire::Writer& /*w*/, const method::QueueUnbindOk& /*m*/) {}

void put(wire::Writer& w, const method::BasicConsume& m) {
    w.u16(m.reserved1);
    w.shortString(m.queue);
    w.shortString(m.consumerTag);
    // The bit positions belong to this method alone: exclusive is 4 here as in queue.declare, but
    // noWait is 8 rather than 16. With noAck and exclusive set the octet is 2 | 4 = 6.
    w.u8(static_cast<std::uint8_t>((m.noLocal ? 1 : 0) | (m.noAck ? 2 : 0) | (m.exclusive ? 4 : 0) |
                                   (m.noWait ? 8 : 0)));
    codec::writeTable(w, m.arguments);
}

void put(wire::Writer& w, const method::BasicConsumeOk& m) {
    w.shortString(m.consumerTag);
}

void put(wire::Writer& w, const method::BasicCancel& m) {
    w.shortString(m.consumerTag);
    w.u8(static_cast<std::uint8_t>((m.noWait ? 1 : 0)));
}

void put(wire::Writer& w, const method::BasicCancelOk& m) {
    w.shortString(m.consumerTag);
}

// Takes loose arguments rather than the struct, so that put and encodeBasicPublish share one field
// layout and cannot drift apart. With both flags set the last octet is 3, with immediate alone it
// is 2.
void putBasicPublish(wire::Writer& w, std::uint16_t reserved1, std::string_view exchange,
                     std::string_view routingKey, bool mandatory, bool immediate) {
    w.u16(reserved1);
    w.shortString(exchange);
    w.shortString(routingKey);
    w.u8(static_cast<std::uint8_t>((mandatory ? 1 : 0) | (immediate ? 2 : 0)));
}

void put(wire::Writer& w, const method::BasicPublish& m) {
    putBasicPublish(w, m.reserved1, m.exchange, m.routingKey, m.mandatory, m.immediate);
}

void put(wire::Writer& w, const method::BasicReturn& m) {
    w.u16(m.replyCode);
    w.shortString(m.replyText);
    w.shortString(m.exchange);
    w.shortString(m.routingKey);
}

void put(wire::Writer& w, const method::BasicDeliver& m) {
    w.shortString(m.consumerTag);
    w.u64(m.deliveryTag);
    // The redelivered octet sits between the delivery tag and the exchange, not at the end as the
    // flags of basic.publish do.
    w.u8(static_cast<std::uint8_t>((m.redelivered ? 1 : 0)));
    w.shortString(m.exchange);
    w.shortString(m.routingKey);
}

// The get overloads mirror the put overloads field by field. They may be handed a struct that
// still holds an earlier method's values, so each has to assign every field it owns; one left out
// would silently keep the old value.
void get(wire::Reader& r, method::ConnectionStart& m) {
    m.versionMajor = r.u8();
    m.versionMinor = r.u8();
    // The overload that decodes into an existing table, which lets its entries be overwritten
    // rather than built anew.
    codec::readTable(r, m.serverProperties);
    r.longString(m.mechanisms);
    r.longString(m.locales);
}

void get(wire::Reader& r, method::ConnectionStartOk& m) {
    codec::readTable(r, m.clientProperties);
    r.shortString(m.mechanism);
    r.longString(m.response);
    r.shortString(m.locale);
}

void get(wire::Reader& r, method::ConnectionSecure& m) {
    r.longString(m.challenge);
}

void get(wire::Reader& r, method::ConnectionSecureOk& m) {
    r.longString(m.response);
}

void get(wire::Reader& r, method::ConnectionTune& m) {
    m.channelMax = r.u16();
    m.frameMax = r.u32();
    m.heartbeat = r.u16();
}

void get(wire::Reader& r, method::ConnectionTuneOk& m) {
    m.channelMax = r.u16();
    m.frameMax = r.u32();
    m.heartbeat = r.u16();
}

void get(wire::Reader& r, method::ConnectionOpen& m) {
    r.shortString(m.virtualHost);
    r.shortString(m.reserved1);
    {
        const std::uint8_t bits = r.u8();
        // Only the bits that have a field are looked at. Others set by the peer are ignored rather
        // than refused, and they are lost if the method is encoded again.
        m.reserved2 = (bits & 1) != 0;
    }
}

void get(wire::Reader& r, method::ConnectionOpenOk& m) {
    r.shortString(m.reserved1);
}

void get(wire::Reader& r, method::ConnectionClose& m) {
    m.replyCode = r.u16();
    r.shortString(m.replyText);
    m.classId = r.u16();
    m.methodId = r.u16();
}

// Nothing to read, but decodeAs still checks the end afterwards, so a close-ok with extra bytes is
// refused.
void get(wire::Reader& /*r*/, method::ConnectionCloseOk& /*m*/) {}

void get(wire::Reader& r, method::ConnectionBlocked& m) {
    r.shortString(m.reason);
}

void get(wire::Reader& /*r*/, method::ConnectionUnblocked& /*m*/) {}

void get(wire::Reader& r, method::ChannelOpen& m) {
    r.shortString(m.reserved1);
}

void get(wire::Reader& r, method::ChannelOpenOk& m) {
    r.longString(m.reserved1);
}

void get(wire::Reader& r, method::ChannelFlow& m) {
    {
        const std::uint8_t bits = r.u8();
        m.active = (bits & 1) != 0;
    }
}

void get(wire::Reader& r, method::ChannelFlowOk& m) {
    {
        const std::uint8_t bits = r.u8();
        m.active = (bits & 1) != 0;
    }
}

void get(wire::Reader& r, method::ChannelClose& m) {
    m.replyCode = r.u16();
    r.shortString(m.replyText);
    m.classId = r.u16();
    m.methodId = r.u16();
}

void get(wire::Reader& /*r*/, method::ChannelCloseOk& /*m*/) {}

void get(wire::Reader& r, method::QueueDeclare& m) {
    m.reserved1 = r.u16();
    r.shortString(m.queue);
    {
        // The octet is read once and then tested bit by bit, because each r.u8() moves the reader
        // on. A value of 18 sets durable and noWait and clears the other three.
        const std::uint8_t bits = r.u8();
        m.passive = (bits & 1) != 0;
        m.durable = (bits & 2) != 0;
        m.exclusive = (bits & 4) != 0;
        m.autoDelete = (bits & 8) != 0;
        m.noWait = (bits & 16) != 0;
    }
    // The table comes last and brings its own length, so bytes left over after it are caught by
    // decodeAs.
    codec::readTable(r, m.arguments);
}

void get(wire::Reader& r, method::QueueDeclareOk& m) {
    r.shortString(m.queue);
    m.messageCount = r.u32();
    m.consumerCount = r.u32();
}

void get(wire::Reader& r, method::QueueBind& m) {
    m.reserved1 = r.u16();
    r.shortString(m.queue);
    r.shortString(m.exchange);
    r.shortString(m.routingKey);
    {
        const std::uint8_t bits = r.u8();
        m.noWait = (bits & 1) != 0;
    }
    codec::readTable(r, m.arguments);
}

void get(wire::Reader& /*r*/, method::QueueBindOk& /*m*/) {}

void get(wire::Reader& r, method::QueueUnbind& m) {
    m.reserved1 = r.u16();
    r.shortString(m.queue);
    r.shortString(m.exchange);
    r.shortString(m.routingKey);
    // No flag octet is read before the table, matching the put overload for queue.unbind.
    codec::readTable(r, m.arguments);
}

void get(wire::Reader& /*r*/, method::QueueUnbindOk& /*m*/) {}

void get(wire::Reader& r, method::BasicConsume& m) {
    m.reserved1 = r.u16();
    r.shortString(m.queue);
    r.shortString(m.consumerTag);
    {
        const std::uint8_t bits = r.u8();
        m.noLocal = (bits & 1) != 0;
        m.noAck = (bits & 2) != 0;
        m.exclusive = (bits & 4) != 0;
        m.noWait = (bits & 8) != 0;
    }
    codec::readTable(r, m.arguments);
}

void get(wire::Reader& r, method::BasicConsumeOk& m) {
    r.shortString(m.consumerTag);
}

void get(wire::Reader& r, method::BasicCancel& m) {
    r.shortString(m.consumerTag);
    {
        const std::uint8_t bits = r.u8();
        m.noWait = (bits & 1) != 0;
    }
}

void get(wire::Reader& r, method::BasicCancelOk& m) {
    r.shortString(m.consumerTag);
}

void get(wire::Reader& r, method::BasicPublish& m) {
    // Kept rather than skipped, so a decoded method encodes back with the same reserved value,
    // whereas encodeBasicPublish always writes 0.
    m.reserved1 = r.u16();
    r.shortString(m.exchange);
    r.shortString(m.routingKey);
    {
        const std::uint8_t bits = r.u8();
        m.mandatory = (bits & 1) != 0;
        m.immediate = (bits & 2) != 0;
    }
}

void get(wire::Reader& r, method::BasicReturn& m) {
    m.replyCode = r.u16();
    r.shortString(m.replyText);
    r.shortString(m.exchange);
    r.shortString(m.routingKey);
}

void get(wire::Reader& r, method::BasicDeliver& m) {
    r.shortString(m.consumerTag);
    m.deliveryTag = r.u64();
    {
        // Has to be read here, before the two strings, or its byte would be taken as the length of
        // the exchange name.
        const std::uint8_t bits = r.u8();
        m.redelivered = (bits & 1) != 0;
    }
    r.shortString(m.exchange);
    r.shortString(m.routingKey);
}

// Decodes into the method the variant holds when it is of this type, so the storage
// of its texts and tables serves again.
template <class M>
void decodeAs(wire::Reader& r, Method& into) {
    // Two basic.deliver in a row land in the same struct and reuse its strings.
    M* m = std::get_if<M>(&into);
    if (m == nullptr) {
        // A change of type destroys the method held before, so pointers or references into it no
        // longer hold after this call.
        m = &into.emplace<M>();
    }
    get(r, *m);
    // The arguments must fill the payload exactly. By the time this throws, the fields have
    // already been written into the variant, so the error and not the variant tells whether
    // decoding worked.
    if (!r.atEnd()) {
        throw CodecException(CodecErrc::TrailingBytes, std::to_string(r.remaining()) +
                                                           " bytes after the arguments of " +
                                                           methodName({M::kClassId, M::kMethodId}));
    }
}

void decodeBody(std::uint16_t classId, std::uint16_t methodIdValue, wire::Reader& r, Method& into) {
    // A new method needs a case here and in methodName besides its put and get. A missing put
    // fails to compile through encodeMethod's visit, but a missing case here compiles and shows up
    // only as UnknownMethod at run time.
    switch (key(classId, methodIdValue)) {
        case key(method::ConnectionStart::kClassId, method::ConnectionStart::kMethodId):
            return decodeAs<method::ConnectionStart>(r, into);
        case key(method::ConnectionStartOk::kClassId, method::ConnectionStartOk::kMethodId):
            return decodeAs<method::ConnectionStartOk>(r, into);
        case key(method::ConnectionSecure::kClassId, method::ConnectionSecure::kMethodId):
            return decodeAs<method::ConnectionSecure>(r, into);
        case key(method::ConnectionSecureOk::kClassId, method::ConnectionSecureOk::kMethodId):
            return decodeAs<method::ConnectionSecureOk>(r, into);
        case key(method::ConnectionTune::kClassId, method::ConnectionTune::kMethodId):
            return decodeAs<method::ConnectionTune>(r, into);
        case key(method::ConnectionTuneOk::kClassId, method::ConnectionTuneOk::kMethodId):
            return decodeAs<method::ConnectionTuneOk>(r, into);
        case key(method::ConnectionOpen::kClassId, method::ConnectionOpen::kMethodId):
            return decodeAs<method::ConnectionOpen>(r, into);
        case key(method::ConnectionOpenOk::kClassId, method::ConnectionOpenOk::kMethodId):
            return decodeAs<method::ConnectionOpenOk>(r, into);
        case key(method::ConnectionClose::kClassId, method::ConnectionClose::kMethodId):
            return decodeAs<method::ConnectionClose>(r, into);
        case key(method::ConnectionCloseOk::kClassId, method::ConnectionCloseOk::kMethodId):
            return decodeAs<method::ConnectionCloseOk>(r, into);
        case key(method::ConnectionBlocked::kClassId, method::ConnectionBlocked::kMethodId):
            return decodeAs<method::ConnectionBlocked>(r, into);
        case key(method::ConnectionUnblocked::kClassId, method::ConnectionUnblocked::kMethodId):
            return decodeAs<method::ConnectionUnblocked>(r, into);
        case key(method::ChannelOpen::kClassId, method::ChannelOpen::kMethodId):
            return decodeAs<method::ChannelOpen>(r, into);
        case key(method::ChannelOpenOk::kClassId, method::ChannelOpenOk::kMethodId):
            return decodeAs<method::ChannelOpenOk>(r, into);
        case key(method::ChannelFlow::kClassId, method::ChannelFlow::kMethodId):
            return decodeAs<method::ChannelFlow>(r, into);
        case key(method::ChannelFlowOk::kClassId, method::ChannelFlowOk::kMethodId):
            return decodeAs<method::ChannelFlowOk>(r, into);
        case key(method::ChannelClose::kClassId, method::ChannelClose::kMethodId):
            return decodeAs<method::ChannelClose>(r, into);
        case key(method::ChannelCloseOk::kClassId, method::ChannelCloseOk::kMethodId):
            return decodeAs<method::ChannelCloseOk>(r, into);
        case key(method::QueueDeclare::kClassId, method::QueueDeclare::kMethodId):
            return decodeAs<method::QueueDeclare>(r, into);
        case key(method::QueueDeclareOk::kClassId, method::QueueDeclareOk::kMethodId):
            return decodeAs<method::QueueDeclareOk>(r, into);
        case key(method::QueueBind::kClassId, method::QueueBind::kMethodId):
            return decodeAs<method::QueueBind>(r, into);
        case key(method::QueueBindOk::kClassId, method::QueueBindOk::kMethodId):
            return decodeAs<method::QueueBindOk>(r, into);
        case key(method::QueueUnbind::kClassId, method::QueueUnbind::kMethodId):
            return decodeAs<method::QueueUnbind>(r, into);
        case key(method::QueueUnbindOk::kClassId, method::QueueUnbindOk::kMethodId):
            return decodeAs<method::QueueUnbindOk>(r, into);
        case key(method::BasicConsume::kClassId, method::BasicConsume::kMethodId):
            return decodeAs<method::BasicConsume>(r, into);
        case key(method::BasicConsumeOk::kClassId, method::BasicConsumeOk::kMethodId):
            return decodeAs<method::BasicConsumeOk>(r, into);
        case key(method::BasicCancel::kClassId, method::BasicCancel::kMethodId):
            return decodeAs<method::BasicCancel>(r, into);
        case key(method::BasicCancelOk::kClassId, method::BasicCancelOk::kMethodId):
            return decodeAs<method::BasicCancelOk>(r, into);
        case key(method::BasicPublish::kClassId, method::BasicPublish::kMethodId):
            return decodeAs<method::BasicPublish>(r, into);
        case key(method::BasicReturn::kClassId, method::BasicReturn::kMethodId):
            return decodeAs<method::BasicReturn>(r, into);
        case key(method::BasicDeliver::kClassId, method::BasicDeliver::kMethodId):
            return decodeAs<method::BasicDeliver>(r, into);
        default:
            break;
    }
    // Reached only for a pair of ids without a case. Nothing has touched the variant yet, so it
    // still holds the previous method. The message gives the ids as numbers, such as "60.999".
    throw CodecException(CodecErrc::UnknownMethod,
                         "unknown method " + std::to_string(classId) + "." + std::to_string(methodIdValue));
}

}  // namespace

// The ids are constants of the type the variant holds, so they come from the type alone and not
// from any field, even for the close methods that have a classId and methodId of their own.
MethodId methodId(const Method& m) {
    return std::visit([](const auto& v) { return MethodId{v.kClassId, v.kMethodId}; }, m);
}

// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* methodName(MethodId id) {
    switch (key(id.classId, id.methodId)) {
        case key(method::ConnectionStart::kClassId, method::ConnectionStart::kMethodId):
            return "connection.start";
        case key(method::ConnectionStartOk::kClassId, method::ConnectionStartOk::kMethodId):
            return "connection.start-ok";
        case key(method::ConnectionSecure::kClassId, method::ConnectionSecure::kMethodId):
            return "connection.secure";
        case key(method::ConnectionSecureOk::kClassId, method::ConnectionSecureOk::kMethodId):
            return "connection.secure-ok";
        case key(method::ConnectionTune::kClassId, method::ConnectionTune::kMethodId):
            return "connection.tune";
        case key(method::ConnectionTuneOk::kClassId, method::ConnectionTuneOk::kMethodId):
            return "connection.tune-ok";
        case key(method::ConnectionOpen::kClassId, method::ConnectionOpen::kMethodId):
            return "connection.open";
        case key(method::ConnectionOpenOk::kClassId, method::ConnectionOpenOk::kMethodId):
            return "connection.open-ok";
        case key(method::ConnectionClose::kClassId, method::ConnectionClose::kMethodId):
            return "connection.close";
        case key(method::ConnectionCloseOk::kClassId, method::ConnectionCloseOk::kMethodId):
            return "connection.close-ok";
        case key(method::ConnectionBlocked::kClassId, method::ConnectionBlocked::kMethodId):
            return "connection.blocked";
        case key(method::ConnectionUnblocked::kClassId, method::ConnectionUnblocked::kMethodId):
            return "connection.unblocked";
        case key(method::ChannelOpen::kClassId, method::ChannelOpen::kMethodId):
            return "channel.open";
        case key(method::ChannelOpenOk::kClassId, method::ChannelOpenOk::kMethodId):
            return "channel.open-ok";
        case key(method::ChannelFlow::kClassId, method::ChannelFlow::kMethodId):
            return "channel.flow";
        case key(method::ChannelFlowOk::kClassId, method::ChannelFlowOk::kMethodId):
            return "channel.flow-ok";
        case key(method::ChannelClose::kClassId, method::ChannelClose::kMethodId):
            return "channel.close";
        case key(method::ChannelCloseOk::kClassId, method::ChannelCloseOk::kMethodId):
            return "channel.close-ok";
        case key(method::QueueDeclare::kClassId, method::QueueDeclare::kMethodId):
            return "queue.declare";
        case key(method::QueueDeclareOk::kClassId, method::QueueDeclareOk::kMethodId):
            return "queue.declare-ok";
        case key(method::QueueBind::kClassId, method::QueueBind::kMethodId):
            return "queue.bind";
        case key(method::QueueBindOk::kClassId, method::QueueBindOk::kMethodId):
            return "queue.bind-ok";
        case key(method::QueueUnbind::kClassId, method::QueueUnbind::kMethodId):
            return "queue.unbind";
        case key(method::QueueUnbindOk::kClassId, method::QueueUnbindOk::kMethodId):
            return "queue.unbind-ok";
        case key(method::BasicConsume::kClassId, method::BasicConsume::kMethodId):
            return "basic.consume";
        case key(method::BasicConsumeOk::kClassId, method::BasicConsumeOk::kMethodId):
            return "basic.consume-ok";
        case key(method::BasicCancel::kClassId, method::BasicCancel::kMethodId):
            return "basic.cancel";
        case key(method::BasicCancelOk::kClassId, method::BasicCancelOk::kMethodId):
            return "basic.cancel-ok";
        case key(method::BasicPublish::kClassId, method::BasicPublish::kMethodId):
            return "basic.publish";
        case key(method::BasicReturn::kClassId, method::BasicReturn::kMethodId):
            return "basic.return";
        case key(method::BasicDeliver::kClassId, method::BasicDeliver::kMethodId):
            return "basic.deliver";
        default:
            break;
    }
    // Unknown ids yield a text instead of a null pointer, so the result can be joined to a message
    // without a check.
    return "unknown method";
}

// True for basic.publish (60.40), basic.return (60.50) and basic.deliver (60.60), which are
// followed by a content header frame and any body frames. The ids are spelled out here, so a
// further method with content has to be added by hand.
bool carriesContent(MethodId id) {
    return id.classId == 60 && (id.methodId == 40 || id.methodId == 50 || id.methodId == 60);
}

namespace {
// Writes the ids ahead of the arguments, in the order decodeMethod reads them. Overload resolution
// on M picks the put for the type.
template <class M>
void encodeOne(std::vector<std::uint8_t>& out, const M& m) {
    wire::Writer w(out);
    w.u16(M::kClassId);
    w.u16(M::kMethodId);
    put(w, m);
}
}  // namespace

// Appends to what out already holds and never clears it, so it can write a payload in place
// between beginFrame and finishFrame. A caller that reuses a vector for separate payloads has to
// clear it first.
void encodeMethod(std::vector<std::uint8_t>& out, const Method& m) {
    std::visit([&out](const auto& v) { encodeOne(out, v); }, m);
}

// Gives the same bytes as encodeMethod on a BasicPublish whose reserved1 is 0, but without
// building that struct and its strings first. Like encodeMethod it appends the payload only,
// without a frame around it.
void encodeBasicPublish(std::vector<std::uint8_t>& out, std::string_view exchange,
                        std::string_view routingKey, bool mandatory, bool immediate) {
    wire::Writer w(out);
    w.u16(method::BasicPublish::kClassId);
    w.u16(method::BasicPublish::kMethodId);
    putBasicPublish(w, 0, exchange, routingKey, mandatory, immediate);
}

std::vector<std::uint8_t> encodeMethod(const Method& m) {
    std::vector<std::uint8_t> out;
    encodeMethod(out, m);
    return out;
}

// Returns nullopt on success. After an error the contents of into must not be relied on: it may be
// untouched, partly overwritten, or fully decoded with bytes left over. Passing the same variant
// again is still fine, since the next decode overwrites the fields or replaces the method.
std::optional<CodecError> decodeMethod(std::span<const std::uint8_t> payload, Method& into) {
    try {
        wire::Reader r(payload);
        const std::uint16_t classId = r.u16();
        const std::uint16_t id = r.u16();
        // Goes on from the reader's position just past the ids, so the arguments start at byte 4
        // of the payload.
        decodeBody(classId, id, r, into);
        return std::nullopt;
    } catch (const CodecException& e) {
        return e.error();
    }
}

// Starts from a fresh variant on each call, so no storage carries over between methods. The
// overload that takes into suits a loop over many frames better.
Decoded<Method> decodeMethod(std::span<const std::uint8_t> payload) {
    Method m;
    if (auto error = decodeMethod(payload, m)) {
        // The error is a local about to go out of scope, so it is moved out along with its message
        // text.
        return std::move(*error);
    }
    return m;
}

}  // namespace qx::amqp
