#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/IResponder.h"
#include "server/OperationError.h"
#include "server/Result.h"
#include "server/operations/OperationContracts.h"

namespace qx::server {

// Binding or unbinding one topic; told its outcome once. The result callbacks
// receive the topic as text. No time-out, nothing pending at the provider.
// Subscribe and UnSubscribe differ only in the executor they are handed to.
class TopicOperation : public std::enable_shared_from_this<TopicOperation> {
public:
    virtual ~TopicOperation() = default;
    TopicOperation(const TopicOperation&) = delete;
    TopicOperation& operator=(const TopicOperation&) = delete;

    // The responder's result and error callbacks; its time-out callback is not used.
    void addResponder(std::shared_ptr<IResponder> responder);
    void addResultHandler(ResultHandler handler);
    void addErrorHandler(ErrorCallback handler);
    // Hands the operation to its executor once; without one it fails as not connected.
    void execute();
    bool settled() const { return settled_; }

protected:
    TopicOperation(OperationHost host, std::string destination)
        : host_(std::move(host)), destination_(std::move(destination)) {}

    // Passes the operation to its executor in host; false when host has none.
    virtual bool handTo(const OperationHost& host) = 0;
    void complete();
    void fail(const OperationError& error);

    const std::string& topic() const { return destination_; }

private:
    OperationHost host_;
    std::string destination_;
    std::vector<ResultHandler> results_;
    std::vector<ErrorCallback> errors_;
    bool executed_ = false;
    bool settled_ = false;
};

}  // namespace qx::server
