#pragma once

#include "platform/events/EventDispatcher.h"
#include "server/connection/IMessageDeliverHandler.h"
#include "server/provider/ProviderManager.h"

namespace qx::server {

// Hands every delivered message to the provider its "providerName" header
// names. Nothing a message holds, and nothing a provider's callbacks throw,
// leaves this call: the consumer goes on with the next message.
class MessageDeliverHandler final : public IMessageDeliverHandler {
public:
    MessageDeliverHandler(ProviderManager& registry, events::IEventDispatcher& eventTarget);

    void onMessageDeliverHandler(const amqp::BasicProperties& properties, std::string_view body,
                                 const std::optional<std::string>& routing) override;
    void setLogger(logging::LoggerPtr logger) override;
    void setDebug(bool on) { debug_ = on; }

private:
    void deliver(const amqp::BasicProperties& properties, std::string_view body,
                 const std::optional<std::string>& routing);

    ProviderManager& registry_;
    events::IEventDispatcher& eventTarget_;
    logging::LoggerPtr logger_;
    bool debug_ = false;
};

}  // namespace qx::server
