#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/amqp/Connection.h"
#include "platform/runtime/IRuntime.h"
#include "server/connection/IMessageDeliverHandler.h"
#include "server/connection/RpcClient.h"
#include "server/connection/SubscribeClient.h"
#include "server/provider/IProviderClient.h"

namespace qx::server {

// The provider client of one open broker connection: the request channel and
// one channel per subscribed topic.
class RabbitClient final : public IProviderClient {
public:
    RabbitClient(runtime::IRuntime& runtime, amqp::Connection& connection, std::string exchange,
                 std::string exchangeType, std::string replyQueue, IMessageDeliverHandler* handler,
                 std::shared_ptr<SendHeaders> sendHeaders, logging::LoggerPtr logger);
    ~RabbitClient() override;

    void send(const std::shared_ptr<IRequest>& request) override;
    // A topic already in the table fails at once with error 8.
    void subscribe(const std::shared_ptr<ISubscribe>& subscription) override;
    // A topic not in the table is ignored.
    void unSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscription) override;
    // Drops the buffer and the subscriptions (the connection is closed first, so
    // nothing is unbound) and the connection: isConnected() is false from then on.
    void close() override;
    bool isConnected() const override;
    SendHeaders sendHeaders() const override { return *sendHeaders_; }

    const RpcClient* rpcClient() const { return rpc_.get(); }
    bool hasSubscription(const std::string& destination) const {
        return subscriptions_.count(destination) != 0;
    }

    // Which method a broker's channel.close names.
    static bool isConsumeError(const amqp::ChannelCloseInfo& info);
    static bool isQueueDeclareError(const amqp::ChannelCloseInfo& info);
    static bool isQueueBindError(const amqp::ChannelCloseInfo& info);
    static bool isQueueUnBindError(const amqp::ChannelCloseInfo& info);

private:
    // Channel clients may be inside their own callbacks: they are freed on the
    // next turn of the loop.
    template <class T>
    void release(std::unique_ptr<T> object);

    runtime::IRuntime& runtime_;
    amqp::Connection* connection_;
    std::string exchange_;
    std::string replyQueue_;
    IMessageDeliverHandler* handler_;
    std::shared_ptr<SendHeaders> sendHeaders_;
    logging::LoggerPtr logger_;
    std::unique_ptr<RpcClient> rpc_;
    std::map<std::string, std::unique_ptr<SubscribeClient>> subscriptions_;
    std::vector<std::unique_ptr<SubscribeClient>> unsubscribed_;  // until their unbind-ok
};

}  // namespace qx::server
