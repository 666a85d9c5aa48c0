/*
 * Ties a broker adapter, a provider registry and a delivery handler into one service that outside
 * code drives and listens to. It owns all three: the adapter reports connection changes through
 * the listeners, the handler routes messages to the registry's providers, and connection changes
 * and unclaimed messages leave as events of this object. Adapter and registry must not be null, as
 * both are dereferenced without a check, the registry already in the constructor.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/runtime/IRuntime.h"
#include "server/connection/IConnectionAdapter.h"
#include "server/connection/IConnectionService.h"
#include "server/connection/MessageDeliverHandler.h"
#include "server/provider/ProviderManager.h"

namespace qx::server {

class ConnectionService final : public events::EventDispatcher,
                                public IConnectionService,
                                public IProviderErrorListener {
public:
    ConnectionService(runtime::IRuntime& runtime, std::unique_ptr<IConnectionAdapter> adapter,
                      std::unique_ptr<ProviderManager> registry);
    ~ConnectionService() override;

    void connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) override;
    void disconnect() override;
    void prepare(const amqp::ConnectionParameters& parameters) override;
    void dropPrepared() override { adapter_->dropPrepared(); }
    void addProvider(std::shared_ptr<Provider> provider, const ProviderType* type = nullptr) override;
    using IConnectionService::addProvider;
    std::shared_ptr<Provider> getProvider(const std::string& name) const override {
        return registry_->getProvider(name);
    }
    bool hasProvider(const std::string& name) const override { return registry_->hasProvider(name); }
    SendHeaders& sendHeaders() override { return adapter_->sendHeaders(); }
    // Read when connect() runs, so a change does not touch an attempt under way.
    void setConnectionTimeOutSeconds(double seconds) override { timeOutSeconds_ = seconds; }
    bool isConnected() const override { return adapter_->isConnected(); }
    void setLogger(logging::LoggerPtr logger) override;
    // The message-by-message debug lines of the connection and the providers.
    void setDebug(bool on);

    void onOperationError(const OperationError& error) override;

    IConnectionAdapter& adapter() { return *adapter_; }
    MessageDeliverHandler& deliverHandler() { return handler_; }

    using events::EventDispatcher::addEventListener;
    using events::EventDispatcher::dispatchEvent;
    using events::EventDispatcher::hasEventListener;
    using events::EventDispatcher::removeEventListener;

private:
    void listen();
    void onLost(const events::Event& event, const char* type);
    void dispatch(const char* type);

    // Held by reference, so it must outlive the service and its timer.
    runtime::IRuntime& runtime_;
    std::unique_ptr<IConnectionAdapter> adapter_;
    // Must stay declared above handler_, which is built from *registry_ in the constructor.
    std::unique_ptr<ProviderManager> registry_;
    MessageDeliverHandler handler_;
    // At 0 connect() arms no timer.
    double timeOutSeconds_ = 0;
    runtime::ScopedTimer timeOut_;
    logging::LoggerPtr logger_;
    // Kept so that providers added after setDebug() get the same setting.
    bool debug_ = false;
    // Declared last, so it is destroyed first, while the adapter it listens to still exists.
    events::ListenerGroup listeners_;
};

}  // namespace qx::server
