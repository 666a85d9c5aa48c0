#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/amqp/Types.h"
#include "platform/events/EventDispatcher.h"
#include "server/headers/SendHeaders.h"
#include "server/provider/Provider.h"
#include "server/provider/ProviderType.h"

namespace qx::server {

// The server connection for the whole run: connect, disconnect, the providers
// by name, the shared send headers; raises the ConnectionEvent types.
class IConnectionService : public virtual events::IEventDispatcher {
public:
    // Throws ConnectionError when connected already.
    virtual void connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) = 0;
    // The next connect's broker connection opened ahead (IConnectionAdapter::prepare);
    // nothing while connected.
    virtual void prepare(const amqp::ConnectionParameters&) {}
    virtual void dropPrepared() {}
    // Closes the connection and fails every pending operation with error 2.
    virtual void disconnect() = 0;
    virtual void addProvider(std::shared_ptr<Provider> provider, const ProviderType* type = nullptr) = 0;
    virtual std::shared_ptr<Provider> getProvider(const std::string& name) const = 0;
    virtual bool hasProvider(const std::string& name) const = 0;
    virtual SendHeaders& sendHeaders() = 0;
    // For the next attempts, in whole seconds: an attempt not connected by then is
    // closed and reported once as "connection_time_out", and nothing of it comes later.
    // Below 1 there is none; the AMQP handshake time-out of the connection parameters
    // still ends such an attempt, as a "connection_error".
    virtual void setConnectionTimeOutSeconds(double seconds) = 0;
    virtual bool isConnected() const = 0;
    virtual void setLogger(logging::LoggerPtr logger) = 0;

    // A provider under its interface: addProvider<IGameProvider>(gameProvider).
    template <class I, class P>
    void addProvider(std::shared_ptr<P> provider) {
        addProvider(std::shared_ptr<Provider>(std::move(provider)), &ProviderType::of<I>());
    }
    // The provider of a name as its interface, or nullptr.
    template <class I>
    std::shared_ptr<I> getProviderAs(const std::string& name) const {
        return std::dynamic_pointer_cast<I>(getProvider(name));
    }
};

}  // namespace qx::server
