/*
 * Joins the broker channel's view of a subscription to the shared topic logic: the channel's two
 * outcome calls lead to complete() and fail(), and whichever comes first settles the operation.
 */
#pragma once

#include <string>

#include "server/operations/OperationContracts.h"
#include "server/operations/TopicOperation.h"

namespace qx::server {

// Binding one topic: handed to the provider's subscribe executor.
class Subscribe final : public ISubscribe, public TopicOperation {
public:
    Subscribe(OperationHost host, std::string destination)
        : TopicOperation(std::move(host), std::move(destination)) {}

    const std::string& destination() const override { return topic(); }
    void onSubscribeComplete() override { complete(); }
    void onSubscribeError(const OperationError& error) override { fail(error); }

private:
    bool handTo(const OperationHost& host) override;
};

}  // namespace qx::server
