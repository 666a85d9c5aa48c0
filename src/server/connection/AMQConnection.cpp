/*
 * Owns the current broker connection, the RabbitClient built on it and an optional connection
 * prepared in advance. connect() retires the current pair, then adopts the prepared connection if
 * its parameters match, or opens a new one. Once the connection is open, afterOpen() builds the
 * client and dispatches CONNECTED; failures come out as CONNECTION_ERROR. Replaced objects are
 * closed at once but freed on a later turn, because the call may come from one of their own
 * callbacks.
 */
#include "server/connection/AMQConnection.h"

#include "core/errors/ArgumentError.h"
#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "server/connection/ConnectionEvent.h"

namespace qx::server {

AMQConnection::AMQConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets)
    : runtime_(runtime), sockets_(sockets), logger_(logging::NullLogger::shared()) {}

namespace {

// A difference in any of these settings, even just the heartbeat, keeps a prepared connection from
// being reused.
bool sameBroker(const amqp::ConnectionParameters& a, const amqp::ConnectionParameters& b) {
    return a.host == b.host && a.port == b.port && a.login == b.login && a.password == b.password &&
           a.virtualHost == b.virtualHost && a.product == b.product && a.maxBodySize == b.maxBodySize &&
           a.heartbeatSeconds == b.heartbeatSeconds && a.handshakeTimeoutMs == b.handshakeTimeoutMs;
}

// Freed on the next turn: the caller may be inside one of its callbacks.
void releaseLater(runtime::IRuntime& runtime, std::unique_ptr<amqp::Connection> connection) {
    // Accepts null, so callers can hand over an empty pointer. The shared_ptr makes the lambda
    // copyable, which capturing a unique_ptr would not.
    if (connection) {
        connection->close();
        auto held = std::shared_ptr<amqp::Connection>(std::move(connection));
        runtime.post([held]() mutable { held.reset(); });
    }
}

}  // namespace

AMQConnection::~AMQConnection() {
    if (prepared_) {
        prepared_->close();
    }
    if (client_) {
        client_->close();
    }
    if (connection_) {
        connection_->close();
    }
}

// A null logger is replaced by the shared NullLogger, so logger_ can be used everywhere without a
// check.
void AMQConnection::setLogger(logging::LoggerPtr logger) {
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

bool AMQConnection::isConnected() const {
    return connection_ && connection_->isSocketConnected();
}

// Detaches and closes the current client and connection, leaving both members null. The signals
// are disconnected first, so closing the old connection is not reported as a failure of the new
// one.
void AMQConnection::retire() {
    opened_.disconnect();
    failed_.disconnect();
    auto connection = std::shared_ptr<amqp::Connection>(std::move(connection_));
    auto client = std::shared_ptr<RabbitClient>(std::move(client_));
    if (client) {
        client->close();
    }
    if (connection) {
        connection->close();
    }
    if (connection || client) {
        runtime_.post([connection, client]() mutable {
            // The client was built on a reference to the connection, so it has to go first.
            client.reset();
            connection.reset();
        });
    }
}

void AMQConnection::connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) {
    const std::string queue = StringUtil::trim(replyQueue);
    // Checked before retire(), so an invalid queue name throws and leaves the current connection
    // as it was.
    if (!StringUtil::isTextValid(queue)) {
        throw ArgumentError("Reply queue is not valid: " + replyQueue);
    }
    logger_->debug("connect, host: {0}", parameters.host);
    retire();
    replyQueue_ = queue;
    std::unique_ptr<amqp::Connection> prepared = std::move(prepared_);
    // From here a failure must reach onFailed() through the handler that adopt() sets, not the
    // quiet one from prepare().
    preparedFailed_.disconnect();
    if (prepared && sameBroker(preparedParameters_, parameters)) {
        logger_->debug("connect, prepared: {0}", prepared->isOpen() ? "open" : "opening");
        // Not opened again: prepare() has already called open(), and the connection may still be
        // in its handshake.
        adopt(std::move(prepared));
        return;
    }
    releaseLater(runtime_, std::move(prepared));
    // Adopted before it is opened, so the handlers are in place for whatever open() triggers.
    adopt(std::make_unique<amqp::Connection>(runtime_, sockets_.createSocket(), parameters));
    connection_->open();
}

void AMQConnection::adopt(std::unique_ptr<amqp::Connection> connection) {
    connection_ = std::move(connection);
    amqp::Connection* current = connection_.get();
    opened_ = current->opened().connect([this] { afterOpen(); });
    failed_ = current->failed().connect([this](const amqp::ConnectionError& error) { onFailed(error); });
    if (current->isOpen()) {
        // Open already: "connected" still comes after connect() returns, as for a new one.
        runtime_.post([this, current, alive = std::weak_ptr<bool>(alive_)] {
            // Much can change before the posted call runs: this object may be gone, the connection
            // replaced or closed, or the client already built by the opened signal. In each case
            // afterOpen() must not run.
            if (!alive.expired() && connection_.get() == current && current->isOpen() && !client_) {
                afterOpen();
            }
        });
    }
}

// Repeating the call with the same parameters keeps the connection already under way; other
// parameters replace it.
void AMQConnection::prepare(const amqp::ConnectionParameters& parameters) {
    if (prepared_ && sameBroker(preparedParameters_, parameters)) {
        return;
    }
    dropPrepared();
    preparedParameters_ = parameters;
    prepared_ = std::make_unique<amqp::Connection>(runtime_, sockets_.createSocket(), parameters);
    preparedFailed_ = prepared_->failed().connect([this](const amqp::ConnectionError& error) {
        // Not told: the connect that would have taken it opens its own.
        logger_->debug("prepared connection failed: {0}", error.message);
        preparedFailed_.disconnect();
        // Moving prepared_ out leaves it null, so a later prepare() with the same parameters
        // starts afresh.
        releaseLater(runtime_, std::move(prepared_));
    });
    prepared_->open();
}

void AMQConnection::dropPrepared() {
    preparedFailed_.disconnect();
    releaseLater(runtime_, std::move(prepared_));
}

// Runs from the opened signal or from the call posted by adopt(). The client is in place before
// CONNECTED is dispatched, so listeners can use it right away.
void AMQConnection::afterOpen() {
    logger_->info("session open");
    sendHeaders_->messageType(SendHeaders::MSG_TYPE_REQUEST);
    if (client_) {
        client_->close();
        auto old = std::shared_ptr<RabbitClient>(std::move(client_));
        // The old client is already closed, but it may be on the call stack, so it is freed on a
        // later turn.
        runtime_.post([old]() mutable { old.reset(); });
    }
    client_ = std::make_unique<RabbitClient>(runtime_, *connection_, EXCHANGE, EXCHANGE_TYPE, replyQueue_,
                                             handler_, sendHeaders_, logger_);
    dispatch(ConnectionEvent::CONNECTED);
}

void AMQConnection::onFailed(const amqp::ConnectionError& error) {
    // Both branches dispatch CONNECTION_ERROR; only a socket error passes its message on to
    // listeners, while other failures put theirs in the log alone.
    if (error.socketError) {
        logger_->error("onSocketErrorHandler: {0}", error.message);
        ConnectionEvent event(ConnectionEvent::CONNECTION_ERROR, error.message);
        dispatchEvent(event);
        return;
    }
    logger_->warn("onSocketCloseHandler: {0}", error.message);
    dispatch(ConnectionEvent::CONNECTION_ERROR);
}

// Unlike retire(), this keeps both objects and their signal handlers; the next connect() replaces
// them.
void AMQConnection::close() {
    logger_->warn("close");
    if (connection_) {
        connection_->close();
    }
    // The closed client stays the current one: providers that call it fail with 2.
    if (client_) {
        client_->close();
    }
}

void AMQConnection::dispatch(const char* type) {
    ConnectionEvent event(type);
    dispatchEvent(event);
}

}  // namespace qx::server
