/*
 * Opens a channel on the given connection at construction and fans each delivery out to the
 * registered handlers, in the order they were added.
 */
#include "server/connection/AbstractClient.h"

#include <algorithm>

namespace qx::server {

AbstractClient::AbstractClient(amqp::Connection& connection, std::string exchange, std::string exchangeType)
    : channel_(connection.openChannel()),
      exchange_(std::move(exchange)),
      exchangeType_(std::move(exchangeType)) {}

AbstractClient::~AbstractClient() = default;

void AbstractClient::addMessageDeliverHandler(IMessageDeliverHandler* handler) {
    if (handler == nullptr || std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) {
        return;
    }
    handlers_.push_back(handler);
}

void AbstractClient::removeMessageDeliverHandler(IMessageDeliverHandler* handler) {
    std::erase(handlers_, handler);
}

void AbstractClient::deliver(const amqp::Delivery& delivery, const std::optional<std::string>& routing) {
    // Works on a copy, so a handler may add or remove handlers during the call; the change counts
    // from the next delivery on.
    const auto handlers = handlers_;
    for (IMessageDeliverHandler* handler : handlers) {
        handler->onMessageDeliverHandler(delivery.properties, delivery.body, routing);
    }
}

}  // namespace qx::server
