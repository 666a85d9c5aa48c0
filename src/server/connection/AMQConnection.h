#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/amqp/Connection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "server/connection/IConnectionAdapter.h"
#include "server/connection/RabbitClient.h"

namespace qx::server {

// The broker connection of the current attempt and the provider client built
// on it once it is open. A new attempt replaces both; the old ones are freed on
// the next turn of the loop, since the attempt may start inside their callbacks.
class AMQConnection final : public events::EventDispatcher, public IConnectionAdapter {
public:
    static constexpr const char* EXCHANGE = "qxv";
    static constexpr const char* EXCHANGE_TYPE = "direct";

    AMQConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets);
    ~AMQConnection() override;

    void connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) override;
    void prepare(const amqp::ConnectionParameters& parameters) override;
    void dropPrepared() override;
    void close() override;
    IProviderClient* getProviderClientFactory() override { return client_.get(); }
    bool isConnected() const override;
    SendHeaders& sendHeaders() override { return *sendHeaders_; }
    void setMessageDeliverHandler(IMessageDeliverHandler* handler) override { handler_ = handler; }
    void setLogger(logging::LoggerPtr logger) override;

    using events::EventDispatcher::addEventListener;
    using events::EventDispatcher::dispatchEvent;
    using events::EventDispatcher::hasEventListener;
    using events::EventDispatcher::removeEventListener;

private:
    void afterOpen();
    void onFailed(const amqp::ConnectionError& error);
    void retire();
    void adopt(std::unique_ptr<amqp::Connection> connection);
    void dispatch(const char* type);

    runtime::IRuntime& runtime_;
    net::ITcpSocketFactory& sockets_;
    std::shared_ptr<SendHeaders> sendHeaders_ = std::make_shared<SendHeaders>();
    std::unique_ptr<amqp::Connection> connection_;
    std::unique_ptr<RabbitClient> client_;
    sigc::connection opened_;
    sigc::connection failed_;
    // Opened by prepare(), not yet taken by connect().
    std::unique_ptr<amqp::Connection> prepared_;
    amqp::ConnectionParameters preparedParameters_;
    sigc::connection preparedFailed_;
    IMessageDeliverHandler* handler_ = nullptr;
    std::string replyQueue_;
    logging::LoggerPtr logger_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::server
