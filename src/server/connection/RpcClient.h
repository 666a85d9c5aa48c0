#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "server/connection/AbstractClient.h"
#include "server/operations/IRequest.h"

namespace qx::server {

// The request channel: consumes the reply queue (no-ack, broker-named tag) and
// publishes requests. Requests sent before the channel is open wait, in order,
// and go out right behind the consume once it is; a request disposed meanwhile
// is skipped.
class RpcClient final : public AbstractClient {
public:
    RpcClient(runtime::IRuntime& runtime, amqp::Connection& connection, std::string exchange,
              std::string exchangeType, std::string replyQueue, logging::LoggerPtr logger);

    void send(const std::shared_ptr<IRequest>& request);
    // Empties the buffer and lets go of the handlers.
    void close();

    bool isConsuming() const { return !consumerTag_.empty(); }
    std::size_t buffered() const { return buffer_.size(); }

private:
    void onChannelOpen();
    void publish(IRequest& request);
    void onDelivery(const amqp::Delivery& delivery);

    runtime::IRuntime& runtime_;
    std::string replyQueue_;
    std::string consumerTag_;
    std::deque<std::shared_ptr<IRequest>> buffer_;
    logging::LoggerPtr logger_;
    bool closed_ = false;
};

}  // namespace qx::server
