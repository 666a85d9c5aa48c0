#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/headers/Headers.h"
#include "server/operations/Builders.h"

namespace qx::server {

// One service of the game server as the client sees it: requests to its
// destination, listeners of its pushes, topic subscriptions.
class IProvider {
public:
    virtual ~IProvider() = default;

    // A request of any method; the message is the body ({} when null), extra
    // headers go over the connection's (but never over "method_name" and
    // "correlation_id"). Nothing is sent before execute(). Each call makes a request
    // of its own.
    virtual RequestBuilder send(const std::string& method, const nlohmann::json& message = nullptr,
                                const Headers* headers = nullptr) = 0;
    // The listener of a push key (and topic): the registered one, or a new one.
    virtual ListenerBuilder getListener(std::int32_t subscriptionKey, const std::string& topic = {}) = 0;
    virtual SubscribeBuilder subscribe(const std::string& topic) = 0;
    virtual UnSubscribeBuilder unSubscribe(const std::string& topic) = 0;
    virtual const std::string& name() const = 0;
};

}  // namespace qx::server
