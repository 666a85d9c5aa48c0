#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amqp/Channel.h"
#include "platform/amqp/Connection.h"
#include "server/connection/IMessageDeliverHandler.h"

namespace qx::server {

// The base of the two channel clients: a channel of its own on an open
// connection, opened at once, and the delivery handlers it passes messages to.
class AbstractClient {
public:
    AbstractClient(amqp::Connection& connection, std::string exchange, std::string exchangeType);
    virtual ~AbstractClient();
    AbstractClient(const AbstractClient&) = delete;
    AbstractClient& operator=(const AbstractClient&) = delete;

    // Kept in the order added; none, or one already held, is ignored.
    void addMessageDeliverHandler(IMessageDeliverHandler* handler);
    void removeMessageDeliverHandler(IMessageDeliverHandler* handler);

    amqp::Channel& channel() { return *channel_; }
    const std::string& exchange() const { return exchange_; }
    const std::string& exchangeType() const { return exchangeType_; }

protected:
    void deliver(const amqp::Delivery& delivery, const std::optional<std::string>& routing);
    void dropHandlers() { handlers_.clear(); }

    std::unique_ptr<amqp::Channel> channel_;
    std::string exchange_;
    std::string exchangeType_;

private:
    std::vector<IMessageDeliverHandler*> handlers_;
};

}  // namespace qx::server
