/*
 * Adapts a topic operation to the unsubscribe contract: the executor reads the topic through
 * destination() and reports back through one of two callbacks, which pass the outcome to the
 * complete() or fail() of the base.
 */
#pragma once

#include <string>

#include "server/operations/OperationContracts.h"
#include "server/operations/TopicOperation.h"

namespace qx::server {

// Unbinding one topic: handed to the provider's unsubscribe executor.
class UnSubscribe final : public IUnSubscribe, public TopicOperation {
public:
    UnSubscribe(OperationHost host, std::string destination)
        : TopicOperation(std::move(host), std::move(destination)) {}

    const std::string& destination() const override { return topic(); }
    void onUnSubscribeComplete() override { complete(); }
    void onUnSubscribeError(const OperationError& error) override { fail(error); }

private:
    bool handTo(const OperationHost& host) override;
};

}  // namespace qx::server
