/*
 * Speaks AMQP to a broker through rabbitmq-c, on one connection and one channel. The constructor
 * connects, runs the handshake in login and opens the channel, so an object that exists is ready
 * for use. Declaring, binding and consuming each send a request and then call check, which reads
 * that request's outcome; publish has no reply to read and looks at the send status instead.
 * Errors after construction pass through fail, which sets broken_, and the destructor reads that
 * flag to decide how to close. next hands out one delivery at a time, copied out of the library's
 * memory.
 */
#include "AmqpPeer.h"

#include <amqp_framing.h>
#include <amqp_tcp_socket.h>

#include <cstring>
#include <vector>

namespace sandbox {
namespace {

// An AMQP short string: one length byte, then the text, so s may hold at most 255 bytes. "LOGIN"
// becomes the byte 5 and five letters.
void putShortString(std::string& out, const std::string& s) {
    out.push_back(static_cast<char>(s.size()));
    out += s;
}

// An AMQP long string: a 32-bit length, highest byte first, then the text. A length of 300 is
// 0x12C and goes out as 00 00 01 2C.
void putLongString(std::string& out, const std::string& s) {
    const auto n = static_cast<std::uint32_t>(s.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((n >> shift) & 0xFF));
    }
    out += s;
}

// Copies the bytes, so the result stays valid once the library frees or reuses its buffer. Empty
// values return early because their pointer may be null.
std::string text(amqp_bytes_t bytes) {
    return bytes.len == 0 ? std::string() : std::string(static_cast<const char*>(bytes.bytes), bytes.len);
}

std::string describe(const amqp_rpc_reply_t& reply) {
    switch (reply.reply_type) {
        case AMQP_RESPONSE_NORMAL:
            return "ok";
        case AMQP_RESPONSE_NONE:
            return "no reply";
        case AMQP_RESPONSE_LIBRARY_EXCEPTION:
            return amqp_error_string2(reply.library_error);
        case AMQP_RESPONSE_SERVER_EXCEPTION:
            // The type behind decoded depends on the method id, so the id is compared before the
            // cast.
            if (reply.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
                const auto* m = static_cast<amqp_connection_close_t*>(reply.reply.decoded);
                return "connection closed: " + text(m->reply_text);
            }
            if (reply.reply.id == AMQP_CHANNEL_CLOSE_METHOD) {
                const auto* m = static_cast<amqp_channel_close_t*>(reply.reply.decoded);
                return "channel closed: " + text(m->reply_text);
            }
            return "server exception";
    }
    return "unknown reply";
}

}  // namespace

// A constructor that throws gets no destructor call, so each failure path here frees conn_ itself;
// the socket belongs to the connection and goes with it.
AmqpPeer::AmqpPeer(const BrokerAccount& account) {
    conn_ = amqp_new_connection();
    amqp_socket_t* socket = amqp_tcp_socket_new(conn_);
    // A broker that accepts and then says nothing must not hold the caller for good.
    timeval timeout{kTimeoutSeconds, 0};
    amqp_set_rpc_timeout(conn_, &timeout);
    if (socket == nullptr ||
        amqp_socket_open_noblock(socket, account.host.c_str(), account.port, &timeout) != AMQP_STATUS_OK) {
        amqp_destroy_connection(conn_);
        throw AmqpError("cannot reach the broker at " + account.host + ":" + std::to_string(account.port));
    }
    try {
        login(account);
        amqp_channel_open(conn_, kChannel);
        check("channel.open");
    } catch (...) {
        amqp_destroy_connection(conn_);
        throw;
    }
}

AmqpPeer::~AmqpPeer() {
    if (!broken_) {
        amqp_channel_close(conn_, kChannel, AMQP_REPLY_SUCCESS);
        amqp_connection_close(conn_, AMQP_REPLY_SUCCESS);
    }
    amqp_destroy_connection(conn_);
}

// The flag is set before the throw, so healthy() is already false when the caller catches the
// error.
void AmqpPeer::fail(const std::string& what) {
    broken_ = true;
    throw AmqpError(what);
}

// Runs the connection handshake on channel 0 in the protocol's fixed order: header, start,
// start-ok, tune, tune-ok, open, open-ok. It throws without setting broken_, since its caller is
// the constructor, which frees the connection on an exception.
void AmqpPeer::login(const BrokerAccount& account) {
    if (amqp_send_header(conn_) != AMQP_STATUS_OK) {
        throw AmqpError("cannot send the protocol header");
    }
    amqp_method_t method;
    if (amqp_simple_wait_method(conn_, 0, AMQP_CONNECTION_START_METHOD, &method) != AMQP_STATUS_OK) {
        throw AmqpError("no connection.start from the broker");
    }
    const auto* start = static_cast<amqp_connection_start_t*>(method.decoded);
    // mechanisms is one string of names with spaces between: "PLAIN AMQPLAIN" passes, "PLAIN"
    // alone does not.
    if (text(start->mechanisms).find("AMQPLAIN") == std::string::npos) {
        throw AmqpError("the broker does not offer AMQPLAIN");
    }
    // AMQPLAIN's response: the entries of a field table, without its length.
    std::string response;
    putShortString(response, "LOGIN");
    response.push_back('S');
    putLongString(response, account.login);
    putShortString(response, "PASSWORD");
    response.push_back('S');
    putLongString(response, account.password);

    // startOk points at productEntry and response without copying them, so both must stay alive
    // and unchanged until the method is sent.
    amqp_table_entry_t productEntry;
    productEntry.key = amqp_cstring_bytes("product");
    productEntry.value.kind = AMQP_FIELD_KIND_UTF8;
    productEntry.value.value.bytes = amqp_cstring_bytes("qx-sandbox");
    amqp_connection_start_ok_t startOk;
    startOk.client_properties = amqp_table_t{1, &productEntry};
    startOk.mechanism = amqp_cstring_bytes("AMQPLAIN");
    startOk.response = amqp_bytes_t{response.size(), response.data()};
    startOk.locale = amqp_cstring_bytes("en_US");
    if (amqp_send_method(conn_, 0, AMQP_CONNECTION_START_OK_METHOD, &startOk) != AMQP_STATUS_OK) {
        throw AmqpError("cannot send connection.start-ok");
    }
    if (amqp_simple_wait_method(conn_, 0, AMQP_CONNECTION_TUNE_METHOD, &method) != AMQP_STATUS_OK) {
        // A broker that rejects the credentials does not go on to tune; the message names the
        // login but leaves the password out.
        throw AmqpError("the broker refused the login of " + account.login);
    }
    const auto* tune = static_cast<amqp_connection_tune_t*>(method.decoded);
    const int channelMax = tune->channel_max;
    // In AMQP a frame limit of 0 means no limit, so a concrete 131072 bytes is used in its place;
    // an offer of 4096 is taken as it is.
    const int frameMax = static_cast<int>(tune->frame_max == 0 ? 131072 : tune->frame_max);
    // No heartbeat: this peer blocks between calls and must not be dropped for it.
    if (amqp_tune_connection(conn_, channelMax, frameMax, 0) != AMQP_STATUS_OK) {
        throw AmqpError("cannot tune the connection");
    }
    amqp_connection_tune_ok_t tuneOk{static_cast<uint16_t>(channelMax), static_cast<uint32_t>(frameMax), 0};
    if (amqp_send_method(conn_, 0, AMQP_CONNECTION_TUNE_OK_METHOD, &tuneOk) != AMQP_STATUS_OK) {
        throw AmqpError("cannot send connection.tune-ok");
    }
    amqp_connection_open_t open{amqp_cstring_bytes(account.virtualHost.c_str()), amqp_empty_bytes, 0};
    if (amqp_send_method(conn_, 0, AMQP_CONNECTION_OPEN_METHOD, &open) != AMQP_STATUS_OK ||
        amqp_simple_wait_method(conn_, 0, AMQP_CONNECTION_OPEN_OK_METHOD, &method) != AMQP_STATUS_OK) {
        throw AmqpError("the broker refused the virtual host " + account.virtualHost);
    }
}

// amqp_get_rpc_reply reports on the latest request of the connection, so check must follow its
// request with no other in between. what leads the message, as in "queue.declare: channel closed:
// ...".
void AmqpPeer::check(const char* what) {
    const amqp_rpc_reply_t reply = amqp_get_rpc_reply(conn_);
    if (reply.reply_type != AMQP_RESPONSE_NORMAL) {
        fail(std::string(what) + ": " + describe(reply));
    }
}

// The zeros are passive, durable, auto-delete and internal. Not passive means the broker creates a
// missing exchange and accepts an equal one; a type that differs from the existing exchange's is
// an error.
void AmqpPeer::declareExchange(const std::string& name, const std::string& type) {
    amqp_exchange_declare(conn_, kChannel, amqp_cstring_bytes(name.c_str()), amqp_cstring_bytes(type.c_str()),
                          0, 0, 0, 0, amqp_empty_table);
    check("exchange.declare");
}

// A positive expiresMs has the broker delete the queue after that long without use; 0 or less
// sends no arguments. The table points at expires, which therefore lives until the declare
// returns. The queue is not exclusive, so other connections can consume from it.
void AmqpPeer::declareQueue(const std::string& name, std::int32_t expiresMs) {
    amqp_table_entry_t expires;
    expires.key = amqp_cstring_bytes("x-expires");
    expires.value.kind = AMQP_FIELD_KIND_I32;
    expires.value.value.i32 = expiresMs;
    const amqp_table_t arguments = expiresMs > 0 ? amqp_table_t{1, &expires} : amqp_empty_table;
    amqp_queue_declare(conn_, kChannel, amqp_cstring_bytes(name.c_str()), 0, 0, 0, 0, arguments);
    check("queue.declare");
}

void AmqpPeer::bind(const std::string& queue, const std::string& exchange, const std::string& routingKey) {
    amqp_queue_bind(conn_, kChannel, amqp_cstring_bytes(queue.c_str()), amqp_cstring_bytes(exchange.c_str()),
                    amqp_cstring_bytes(routingKey.c_str()), amqp_empty_table);
    check("queue.bind");
}

// The 1 is no-ack: the broker forgets a message as soon as it is sent, which is why next
// acknowledges nothing. The empty tag lets the broker name the consumer.
void AmqpPeer::consume(const std::string& queue) {
    amqp_basic_consume(conn_, kChannel, amqp_cstring_bytes(queue.c_str()), amqp_empty_bytes, 0, 1, 0,
                       amqp_empty_table);
    check("basic.consume");
}

// Header and body bytes are not copied here: entries points into message.headers and props into
// entries and message, so all of them must stay unchanged until amqp_basic_publish returns.
void AmqpPeer::publish(const std::string& exchange, const std::string& routingKey, const Message& message) {
    std::vector<amqp_table_entry_t> entries;
    entries.reserve(message.headers.size());
    for (const auto& [name, value] : message.headers) {
        amqp_table_entry_t entry;
        entry.key = amqp_bytes_t{name.size(), const_cast<char*>(name.data())};
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            // Integers travel as 32-bit values, so a number has to fit that range to arrive
            // unchanged.
            entry.value.kind = AMQP_FIELD_KIND_I32;
            entry.value.value.i32 = static_cast<std::int32_t>(*number);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            entry.value.kind = AMQP_FIELD_KIND_UTF8;
            entry.value.value.bytes = amqp_bytes_t{s->size(), const_cast<char*>(s->data())};
        } else {
            entry.value.kind = AMQP_FIELD_KIND_VOID;
        }
        entries.push_back(entry);
    }
    amqp_basic_properties_t props;
    std::memset(&props, 0, sizeof props);
    props._flags = AMQP_BASIC_CONTENT_TYPE_FLAG | AMQP_BASIC_DELIVERY_MODE_FLAG | AMQP_BASIC_HEADERS_FLAG;
    props.content_type = amqp_cstring_bytes("application/json");
    props.delivery_mode = 1;
    props.headers = amqp_table_t{static_cast<int>(entries.size()), entries.data()};
    if (!message.correlationId.empty()) {
        props._flags |= AMQP_BASIC_CORRELATION_ID_FLAG;
        props.correlation_id = amqp_cstring_bytes(message.correlationId.c_str());
    }
    if (!message.replyTo.empty()) {
        props._flags |= AMQP_BASIC_REPLY_TO_FLAG;
        props.reply_to = amqp_cstring_bytes(message.replyTo.c_str());
    }
    // -1 means no priority; 0 is a real one and is sent.
    if (message.priority >= 0) {
        props._flags |= AMQP_BASIC_PRIORITY_FLAG;
        props.priority = static_cast<std::uint8_t>(message.priority);
    }
    // basic.publish gets no answer from the broker, so a good status says that the message was
    // sent, not that a queue took it. With an empty exchange name the routing key is the name of
    // the target queue.
    const int status = amqp_basic_publish(
        conn_, kChannel, amqp_cstring_bytes(exchange.c_str()), amqp_cstring_bytes(routingKey.c_str()), 0, 0,
        &props, amqp_bytes_t{message.body.size(), const_cast<char*>(message.body.data())});
    if (status != AMQP_STATUS_OK) {
        fail(std::string("basic.publish: ") + amqp_error_string2(status));
    }
}

bool AmqpPeer::next(Message& out, int timeoutMs) {
    // Earlier messages were copied out by text(), so the library may recycle its buffers here.
    amqp_maybe_release_buffers(conn_);
    amqp_envelope_t envelope;
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    const amqp_rpc_reply_t reply = amqp_consume_message(conn_, &envelope, &timeout, 0);
    // A timeout is the normal idle case: out stays as it was and the peer stays healthy.
    if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION && reply.library_error == AMQP_STATUS_TIMEOUT) {
        return false;
    }
    if (reply.reply_type != AMQP_RESPONSE_NORMAL) {
        fail("consume: " + describe(reply));
    }
    const amqp_basic_properties_t& p = envelope.message.properties;
    out = Message{};
    out.exchange = text(envelope.exchange);
    out.routingKey = text(envelope.routing_key);
    // A property without its flag holds no value, so out keeps the default, such as -1 for
    // priority.
    if (p._flags & AMQP_BASIC_CORRELATION_ID_FLAG)
        out.correlationId = text(p.correlation_id);
    if (p._flags & AMQP_BASIC_REPLY_TO_FLAG)
        out.replyTo = text(p.reply_to);
    if (p._flags & AMQP_BASIC_CONTENT_TYPE_FLAG)
        out.contentType = text(p.content_type);
    if (p._flags & AMQP_BASIC_DELIVERY_MODE_FLAG)
        out.deliveryMode = p.delivery_mode;
    if (p._flags & AMQP_BASIC_PRIORITY_FLAG)
        out.priority = p.priority;
    if (p._flags & AMQP_BASIC_HEADERS_FLAG) {
        for (int i = 0; i < p.headers.num_entries; ++i) {
            const amqp_table_entry_t& e = p.headers.entries[i];
            const std::string name = text(e.key);
            // Each header gets an entry here, also of a kind the switch below turns into
            // monostate; Sandbox::onRequest looks up the letter of every header and relies on it.
            out.headerTypes[name] = static_cast<char>(e.value.kind);
            switch (e.value.kind) {
                case AMQP_FIELD_KIND_UTF8:
                case AMQP_FIELD_KIND_BYTES:
                    out.headers[name] = text(e.value.value.bytes);
                    break;
                case AMQP_FIELD_KIND_I32:
                    out.headers[name] = std::int64_t{e.value.value.i32};
                    break;
                case AMQP_FIELD_KIND_U32:
                    out.headers[name] = std::int64_t{e.value.value.u32};
                    break;
                case AMQP_FIELD_KIND_I64:
                    out.headers[name] = std::int64_t{e.value.value.i64};
                    break;
                case AMQP_FIELD_KIND_I16:
                    out.headers[name] = std::int64_t{e.value.value.i16};
                    break;
                case AMQP_FIELD_KIND_I8:
                    out.headers[name] = std::int64_t{e.value.value.i8};
                    break;
                default:
                    out.headers[name] = std::monostate{};
                    break;
            }
        }
    }
    out.body = text(envelope.message.body);
    amqp_destroy_envelope(&envelope);
    return true;
}

}  // namespace sandbox
