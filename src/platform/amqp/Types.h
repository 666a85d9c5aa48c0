#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/amqp/ContentHeader.h"
#include "platform/amqp/FieldTable.h"
#include "platform/net/ITcpSocket.h"

namespace qx::amqp {

struct ConnectionParameters {
    std::string host;
    std::uint16_t port = 5672;
    std::string login;
    std::string password;
    std::string virtualHost = "/";
    // Shown by the broker's tools as the client's product.
    std::string product = "qx";
    // The largest message body accepted from the broker; a bigger one ends the connection.
    std::uint64_t maxBodySize = 64ull * 1024 * 1024;
    // Our heartbeat: tune-ok asks for the smaller of this and the broker's proposal, and
    // for this when the broker proposes none, so a silent broker is always noticed.
    // 0 turns heartbeats off.
    std::uint16_t heartbeatSeconds = 60;
    // From open() to open-ok (TCP connect and handshake); an attempt still short of
    // open-ok then fails with HandshakeTimeout. Never unbounded: values below 1 count as 1.
    std::int64_t handshakeTimeoutMs = 30'000;
};

// Why a connection ended without the client asking.
struct ConnectionError {
    enum class Kind {
        Socket,            // refused, unreachable, reset
        PeerClosed,        // the broker or the network ended the stream
        AccessRefused,     // the broker refused the login (reply code 403)
        ServerClosed,      // connection.close from the broker, for another reason
        HeartbeatTimeout,  // nothing heard for two heartbeat intervals
        ProtocolError,     // the broker sent bytes we cannot accept; we closed with a reply code
        VersionMismatch,   // the broker speaks another protocol version
        HandshakeTimeout,  // not open within the handshake time-out
    };
    Kind kind = Kind::PeerClosed;
    std::string message;
    std::uint16_t replyCode = 0;  // of the connection.close that ended it, ours or the broker's
    std::uint16_t classId = 0;    // the method the close names
    std::uint16_t methodId = 0;
    std::optional<net::SocketError> socketError;
};

const char* toString(ConnectionError::Kind kind);

// Why a channel ended.
struct ChannelCloseInfo {
    enum class Initiator { Broker, Client, Connection };
    Initiator initiator = Initiator::Broker;
    std::uint16_t replyCode = 0;
    std::string replyText;
    std::uint16_t classId = 0;  // the failed method a broker's close names
    std::uint16_t methodId = 0;
};

struct Delivery {
    std::string consumerTag;
    std::uint64_t deliveryTag = 0;
    bool redelivered = false;
    std::string exchange;
    std::string routingKey;
    BasicProperties properties;
    std::string body;
};

struct QueueDeclareOptions {
    bool passive = false;
    bool durable = false;
    bool exclusive = false;
    bool autoDelete = false;
    FieldTable arguments;
};

struct QueueDeclareResult {
    std::string queue;
    std::uint32_t messageCount = 0;
    std::uint32_t consumerCount = 0;
};

struct ConsumeOptions {
    std::string consumerTag;  // empty: the broker names it
    bool noLocal = false;
    bool noAck = false;
    bool exclusive = false;
    FieldTable arguments;
};

// Reply codes of 0-9-1 this client sends or tells apart.
namespace reply {
inline constexpr std::uint16_t kSuccess = 200;
inline constexpr std::uint16_t kAccessRefused = 403;
inline constexpr std::uint16_t kNotFound = 404;
inline constexpr std::uint16_t kFrameError = 501;
inline constexpr std::uint16_t kSyntaxError = 502;
inline constexpr std::uint16_t kCommandInvalid = 503;
inline constexpr std::uint16_t kChannelError = 504;
inline constexpr std::uint16_t kUnexpectedFrame = 505;
inline constexpr std::uint16_t kNotImplemented = 540;
}  // namespace reply

}  // namespace qx::amqp
