#include "server/connection/RpcClient.h"

#include "server/connection/AmqpHeaders.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {

RpcClient::RpcClient(runtime::IRuntime& runtime, amqp::Connection& connection, std::string exchange,
                     std::string exchangeType, std::string replyQueue, logging::LoggerPtr logger)
    : AbstractClient(connection, std::move(exchange), std::move(exchangeType)),
      runtime_(runtime),
      replyQueue_(std::move(replyQueue)),
      logger_(std::move(logger)) {
    amqp::ConsumeOptions options;
    options.noAck = true;
    channel_->basicConsume(
        replyQueue_, options, [this](const amqp::Delivery& d) { onDelivery(d); },
        [this](const std::string& tag) { consumerTag_ = tag; });
    // The consume goes first once the channel is open; the requests follow it at once,
    // since the broker takes a channel's methods in order and the consumer is there
    // before any reply is routed.
    channel_->opened().connect([this] { onChannelOpen(); });
}

void RpcClient::send(const std::shared_ptr<IRequest>& request) {
    if (closed_ || !request) {
        return;
    }
    if (!channel_->isOpen()) {
        buffer_.push_back(request);
        return;
    }
    publish(*request);
}

void RpcClient::onChannelOpen() {
    // Taken out first: a request published here may make its caller send more.
    std::deque<std::shared_ptr<IRequest>> waiting;
    waiting.swap(buffer_);
    for (const auto& request : waiting) {
        if (closed_) {
            return;
        }
        publish(*request);
    }
}

void RpcClient::publish(IRequest& request) {
    const SendHeaders* headers = request.headers();
    if (headers == nullptr) {
        return;  // disposed while it waited
    }
    amqp::BasicProperties properties;
    properties.contentType = "application/json";
    properties.deliveryMode = 1;
    properties.priority = 0;
    properties.correlationId = request.correlationID();
    properties.replyTo = replyQueue_;
    properties.headers = toFieldTable(*headers);
    try {
        channel_->basicPublish(exchange_, request.destination(), properties,
                               JSONSerializer::serialize(request.message()));
    } catch (const std::exception& e) {
        logger_->error("publish of {0} failed: {1}", request.correlationID(), e.what());
        return;
    }
    request.setTimeRequest(runtime_.millisecondsSinceStart());
}

void RpcClient::onDelivery(const amqp::Delivery& delivery) {
    if (closed_) {
        return;
    }
    std::optional<std::string> routing;
    if (delivery.routingKey != replyQueue_) {
        routing = delivery.routingKey;
    }
    deliver(delivery, routing);
}

void RpcClient::close() {
    closed_ = true;
    buffer_.clear();
    dropHandlers();
}

}  // namespace qx::server
