#pragma once

#include <functional>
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
class UnSubscribe final : public IUnSubscribe, public std::enable_shared_from_this<UnSubscribe> {
public:
    UnSubscribe(OperationHost host, std::string destination)
        : host_(std::move(host)), destination_(std::move(destination)) {}

    // The responder's result and error callbacks; its time-out callback is not used.
    void addResponder(std::shared_ptr<IResponder> responder);
    void addResultHandler(ResultHandler handler);
    void addErrorHandler(ErrorCallback handler);
    void execute();

    const std::string& destination() const override { return destination_; }
    void onUnSubscribeComplete() override;
    void onUnSubscribeError(const OperationError& error) override;
    bool settled() const { return settled_; }

private:
    void guarded(const std::function<void()>& call);

    OperationHost host_;
    std::string destination_;
    std::vector<ResultHandler> results_;
    std::vector<ErrorCallback> errors_;
    bool executed_ = false;
    bool settled_ = false;
};

}  // namespace qx::server
