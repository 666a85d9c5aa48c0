/*
 * Serves requests and subscriptions over one open connection, with one RpcClient for requests and
 * a SubscribeClient per destination. A subscription's client sits in subscriptions_ until it is
 * unsubscribed, then in unsubscribed_ until close(). close() ends the use of the object: it hands
 * the clients to the runtime to be freed and clears connection_, which the other calls test.
 */
#include "server/connection/RabbitClient.h"

#include "platform/amqp/Methods.h"
#include "server/OperationError.h"

namespace qx::server {

RabbitClient::RabbitClient(runtime::IRuntime& runtime, amqp::Connection& connection, std::string exchange,
                           std::string exchangeType, std::string replyQueue, IMessageDeliverHandler* handler,
                           std::shared_ptr<SendHeaders> sendHeaders, logging::LoggerPtr logger)
    : runtime_(runtime),
      connection_(&connection),
      exchange_(exchange),
      replyQueue_(replyQueue),
      handler_(handler),
      sendHeaders_(std::move(sendHeaders)),
      logger_(std::move(logger)),
      rpc_(std::make_unique<RpcClient>(runtime, connection, std::move(exchange), std::move(exchangeType),
                                       std::move(replyQueue), logger_)) {
    rpc_->addMessageDeliverHandler(handler_);
}

RabbitClient::~RabbitClient() = default;

template <class T>
void RabbitClient::release(std::unique_ptr<T> object) {
    if (!object) {
        return;
    }
    // The object is destroyed in a posted task and not here, because close() may be running inside
    // one of its callbacks. The shared_ptr makes the lambda copyable, which a captured unique_ptr
    // would not.
    auto held = std::make_shared<std::unique_ptr<T>>(std::move(object));
    runtime_.post([held] { held->reset(); });
}

void RabbitClient::send(const std::shared_ptr<IRequest>& request) {
    // After close() a request goes no further than this test.
    if (rpc_ && connection_ != nullptr) {
        rpc_->send(request);
    }
}

void RabbitClient::subscribe(const std::shared_ptr<ISubscribe>& subscription) {
    if (connection_ == nullptr) {
        subscription->onSubscribeError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    const std::string destination = subscription->destination();
    // One client per destination: a second subscribe is refused until the first is unsubscribed.
    if (hasSubscription(destination)) {
        subscription->onSubscribeError(OperationError(OperationError::ALREADY_SUBSCRIBE));
        return;
    }
    std::unique_ptr<SubscribeClient> client;
    try {
        client = std::make_unique<SubscribeClient>(*connection_, replyQueue_, exchange_);
    } catch (const std::exception& e) {
        // No channel left (channel-max) or the connection is going.
        subscription->onSubscribeError(OperationError(OperationError::UNKNOWN_ERROR, e.what()));
        return;
    }
    client->addMessageDeliverHandler(handler_);
    // The reference stays valid after the move, as only the owning pointer changes place. The map
    // entry exists before subscribe() runs, so a callback from it already finds the client
    // registered.
    SubscribeClient& held = *client;
    subscriptions_.emplace(destination, std::move(client));
    held.subscribe(subscription);
}

void RabbitClient::unSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscription) {
    const auto it = subscriptions_.find(unSubscription->destination());
    if (it == subscriptions_.end() || connection_ == nullptr) {
        return;
    }
    std::unique_ptr<SubscribeClient> client = std::move(it->second);
    subscriptions_.erase(it);
    SubscribeClient& held = *client;
    // Keeps the client alive while its unsubscribe is under way; its destination has already left
    // the map, so it can be subscribed anew.
    unsubscribed_.push_back(std::move(client));
    held.unSubscribe(unSubscription);
}

void RabbitClient::close() {
    if (rpc_) {
        rpc_->close();
    }
    release(std::move(rpc_));
    // The moved-out entries stay null until clear(). A second close() finds nothing left to
    // release.
    for (auto& [destination, client] : subscriptions_) {
        release(std::move(client));
    }
    subscriptions_.clear();
    for (auto& client : unsubscribed_) {
        release(std::move(client));
    }
    unsubscribed_.clear();
    connection_ = nullptr;
    exchange_.clear();
    handler_ = nullptr;
}

bool RabbitClient::isConnected() const {
    return connection_ != nullptr && connection_->isSocketConnected();
}

namespace {
// A channel.close from the broker names the method that caused it by class and method id. Both
// must match: in AMQP 0-9-1 method 20 is queue.bind in class 50 but basic.consume in class 60.
bool names(const amqp::ChannelCloseInfo& info, std::uint16_t classId, std::uint16_t methodId) {
    return info.classId == classId && info.methodId == methodId;
}
}  // namespace

bool RabbitClient::isConsumeError(const amqp::ChannelCloseInfo& info) {
    return names(info, amqp::method::BasicConsume::kClassId, amqp::method::BasicConsume::kMethodId);
}
bool RabbitClient::isQueueDeclareError(const amqp::ChannelCloseInfo& info) {
    return names(info, amqp::method::QueueDeclare::kClassId, amqp::method::QueueDeclare::kMethodId);
}
bool RabbitClient::isQueueBindError(const amqp::ChannelCloseInfo& info) {
    return names(info, amqp::method::QueueBind::kClassId, amqp::method::QueueBind::kMethodId);
}
bool RabbitClient::isQueueUnBindError(const amqp::ChannelCloseInfo& info) {
    return names(info, amqp::method::QueueUnbind::kClassId, amqp::method::QueueUnbind::kMethodId);
}

}  // namespace qx::server
