#pragma once

#include <amqp.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace sandbox {

class AmqpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BrokerAccount {
    std::string host = "127.0.0.1";
    int port = 5672;
    std::string login;
    std::string password;
    std::string virtualHost = "/";
};

// A header value as the sandbox reads and writes it.
using HeaderValue = std::variant<std::monostate, std::int64_t, std::string>;

struct Message {
    std::string exchange;
    std::string routingKey;
    std::string correlationId;
    std::string replyTo;
    std::string contentType;
    int deliveryMode = 0;
    int priority = -1;
    std::map<std::string, HeaderValue> headers;
    std::map<std::string, char> headerTypes;  // the wire type letter of each header
    std::string body;
};

// One blocking rabbitmq-c connection, logged in with AMQPLAIN (which rabbitmq-c does
// not offer, so the handshake is done here by hand) and with no heartbeat. Every
// failure throws AmqpError and marks the peer broken; a broken peer closes without
// the close handshake, which a lost broker would never answer.
class AmqpPeer {
public:
    explicit AmqpPeer(const BrokerAccount& account);
    ~AmqpPeer();
    AmqpPeer(const AmqpPeer&) = delete;
    AmqpPeer& operator=(const AmqpPeer&) = delete;

    void declareExchange(const std::string& name, const std::string& type);
    void declareQueue(const std::string& name, std::int32_t expiresMs);
    void bind(const std::string& queue, const std::string& exchange, const std::string& routingKey);
    void consume(const std::string& queue);
    void publish(const std::string& exchange, const std::string& routingKey, const Message& message);
    // Waits up to timeoutMs for a delivery; false when none came.
    bool next(Message& out, int timeoutMs);
    // False once a call failed: the connection is to be dropped and made anew.
    bool healthy() const { return !broken_; }

private:
    void login(const BrokerAccount& account);
    void check(const char* what);
    [[noreturn]] void fail(const std::string& what);

    amqp_connection_state_t conn_ = nullptr;
    bool broken_ = false;
    static constexpr amqp_channel_t kChannel = 1;
    static constexpr int kTimeoutSeconds = 5;
};

}  // namespace sandbox
