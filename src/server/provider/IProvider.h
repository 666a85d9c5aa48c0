#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "server/headers/Headers.h"
#include "server/operations/IListenerBuilder.h"
#include "server/operations/IRequestBuilder.h"
#include "server/operations/ISubscribeBuilder.h"

namespace qx::server {

// One service of the game server as the client sees it: requests to its
// destination, listeners of its pushes, topic subscriptions.
class IProvider {
public:
    virtual ~IProvider() = default;

    // A request of any method; the message is the body ({} when null), extra
    // headers go over the connection's (but never over "method_name" and
    // "correlation_id"). Nothing is sent before execute().
    virtual IRequestBuilder& send(const std::string& method, const nlohmann::json& message = nullptr,
                                  const Headers* headers = nullptr) = 0;
    // The listener of a push key (and topic): the registered one, or a new one.
    virtual IListenerBuilder& getListener(std::int32_t subscriptionKey, const std::string& topic = {}) = 0;
    virtual ISubscribeBuilder& subscribe(const std::string& topic) = 0;
    virtual IUnSubscribeBuilder& unSubscribe(const std::string& topic) = 0;
    virtual const std::string& name() const = 0;
};

}  // namespace qx::server
