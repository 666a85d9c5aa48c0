#pragma once

#include <memory>
#include <string>

#include "server/connection/AbstractClient.h"
#include "server/operations/OperationContracts.h"

namespace qx::server {

// One topic on a channel of its own: queue.bind of the reply queue to the
// exchange with the topic as routing key, and queue.unbind later.
class SubscribeClient final : public AbstractClient {
public:
    SubscribeClient(amqp::Connection& connection, std::string replyQueue, std::string exchange);

    void subscribe(std::shared_ptr<ISubscribe> subscription);
    void unSubscribe(std::shared_ptr<IUnSubscribe> unSubscription);
    bool isSubscribed() const { return subscribed_; }

private:
    void onChannelOpen();
    void onChannelClosed(const amqp::ChannelCloseInfo& info);

    std::string replyQueue_;
    std::string destination_;
    bool subscribed_ = false;
    std::shared_ptr<ISubscribe> subscription_;
    std::shared_ptr<IUnSubscribe> unSubscription_;
};

}  // namespace qx::server
