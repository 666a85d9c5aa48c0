#pragma once

#include <functional>
#include <memory>

#include "server/headers/SendHeaders.h"
#include "server/operations/IRequest.h"
#include "server/operations/OperationContracts.h"

namespace qx::server {

// What a provider needs of the connection: the broker client of the current
// connection (RabbitClient), or a fake in tests.
class IProviderClient {
public:
    virtual ~IProviderClient() = default;
    virtual void send(const std::shared_ptr<IRequest>& request) = 0;
    virtual void subscribe(const std::shared_ptr<ISubscribe>& subscribe) = 0;
    virtual void unSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscribe) = 0;
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    // A fresh copy of the connection's send headers on every call.
    virtual SendHeaders sendHeaders() const = 0;
};

// The connection's current client at the moment of the call, or nullptr.
using ProviderClientFactory = std::function<IProviderClient*()>;

class IProviderErrorListener {
public:
    virtual ~IProviderErrorListener() = default;
    virtual void onOperationError(const OperationError& error) = 0;
};

}  // namespace qx::server
