#include "server/connection/AMQConnection.h"

#include "core/errors/ArgumentError.h"
#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "server/connection/ConnectionEvent.h"

namespace qx::server {

AMQConnection::AMQConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets)
    : runtime_(runtime), sockets_(sockets), logger_(logging::NullLogger::shared()) {}

AMQConnection::~AMQConnection() {
    if (client_) {
        client_->close();
    }
    if (connection_) {
        connection_->close();
    }
}

void AMQConnection::setLogger(logging::LoggerPtr logger) {
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

bool AMQConnection::isConnected() const {
    return connection_ && connection_->isSocketConnected();
}

void AMQConnection::retire() {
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
            client.reset();
            connection.reset();
        });
    }
}

void AMQConnection::connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) {
    const std::string queue = StringUtil::trim(replyQueue);
    if (!StringUtil::isTextValid(queue)) {
        throw ArgumentError("Reply queue is not valid: " + replyQueue);
    }
    logger_->debug("connect, host: {0}", parameters.host);
    retire();
    replyQueue_ = queue;
    connection_ = std::make_unique<amqp::Connection>(runtime_, sockets_.createSocket(), parameters);
    connection_->opened().connect([this] { afterOpen(); });
    connection_->failed().connect([this](const amqp::ConnectionError& error) { onFailed(error); });
    connection_->open();
}

void AMQConnection::afterOpen() {
    logger_->info("session open");
    sendHeaders_->messageType(SendHeaders::MSG_TYPE_REQUEST);
    if (client_) {
        client_->close();
        auto old = std::shared_ptr<RabbitClient>(std::move(client_));
        runtime_.post([old]() mutable { old.reset(); });
    }
    client_ = std::make_unique<RabbitClient>(runtime_, *connection_, EXCHANGE, EXCHANGE_TYPE, replyQueue_,
                                             handler_, sendHeaders_, logger_);
    dispatch(ConnectionEvent::CONNECTED);
}

void AMQConnection::onFailed(const amqp::ConnectionError& error) {
    if (error.socketError) {
        logger_->error("onSocketErrorHandler: {0}", error.message);
        ConnectionEvent event(ConnectionEvent::CONNECTION_ERROR, error.message);
        dispatchEvent(event);
        return;
    }
    logger_->warn("onSocketCloseHandler: {0}", error.message);
    dispatch(ConnectionEvent::CONNECTION_ERROR);
}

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
