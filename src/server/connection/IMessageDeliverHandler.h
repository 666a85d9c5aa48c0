#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/amqp/ContentHeader.h"

namespace qx::server {

// Takes every message the broker delivers to the client.
class IMessageDeliverHandler {
public:
    virtual ~IMessageDeliverHandler() = default;
    // routing: the topic the message came through, none when it came straight.
    virtual void onMessageDeliverHandler(const amqp::BasicProperties& properties, std::string_view body,
                                         const std::optional<std::string>& routing) = 0;
    virtual void setLogger(logging::LoggerPtr logger) = 0;
};

}  // namespace qx::server
