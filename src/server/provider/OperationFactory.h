#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "platform/runtime/IRuntime.h"
#include "server/headers/SendHeaders.h"
#include "server/operations/Listener.h"
#include "server/operations/Request.h"
#include "server/operations/Subscribe.h"
#include "server/operations/UnSubscribe.h"

namespace qx::server {

class OperationManager;

// Makes the operations of one provider, each with the provider in its roles.
class OperationFactory {
public:
    static constexpr const char* CORRELATION_PREFIX = "someString_userId_";

    OperationFactory(runtime::IRuntime& runtime, OperationHost host, const OperationManager& pending);

    // "someString_userId_" and 1 to 4 lower-case hex digits, unique among the
    // pending operations of the provider.
    std::string createUniqueCorrelationId();
    // With "method_name" and "correlation_id" set over the given headers.
    std::shared_ptr<Request> createRequest(const std::string& destination, const std::string& method,
                                           SendHeaders headers, nlohmann::json message);
    static std::string createListenerCorrelationId(std::int32_t subscriptionKey,
                                                   const std::string& topic = {}) {
        return Listener::correlationIdFor(subscriptionKey, topic);
    }
    std::shared_ptr<Listener> createListener(const std::string& correlationID);
    std::shared_ptr<Subscribe> createSubscribe(const std::string& topic);
    std::shared_ptr<UnSubscribe> createUnSubscribe(const std::string& topic);

private:
    runtime::IRuntime& runtime_;
    OperationHost host_;
    const OperationManager& pending_;
    std::mt19937 random_;
};

}  // namespace qx::server
