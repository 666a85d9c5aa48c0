#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/amqp/Types.h"
#include "platform/events/EventDispatcher.h"
#include "server/connection/IMessageDeliverHandler.h"
#include "server/headers/SendHeaders.h"
#include "server/provider/IProviderClient.h"

namespace qx::server {

// The broker connection under the connection service; raises "connected",
// "connection_error" and "connection_close" (ConnectionEvent).
class IConnectionAdapter : public virtual events::IEventDispatcher {
public:
    // Throws ArgumentError "Reply queue is not valid: " and the name for a blank name.
    virtual void connect(const amqp::ConnectionParameters& parameters, const std::string& replyQueue) = 0;
    // Opens the broker connection of the next connect ahead of it, so the handshake runs
    // while the reply queue is looked up; connect() with the same parameters takes it
    // over. Nothing of it is told: one that fails is dropped and connect() starts afresh.
    virtual void prepare(const amqp::ConnectionParameters&) {}
    // Closes a connection prepare() opened that no connect() took.
    virtual void dropPrepared() {}
    virtual void close() = 0;
    // The provider client of the current connection, or nullptr before the first.
    virtual IProviderClient* getProviderClientFactory() = 0;
    virtual bool isConnected() const = 0;
    // The one shared object, not a copy; its values outlive reconnects.
    virtual SendHeaders& sendHeaders() = 0;
    virtual void setMessageDeliverHandler(IMessageDeliverHandler* handler) = 0;
    virtual void setLogger(logging::LoggerPtr logger) = 0;
};

}  // namespace qx::server
