#pragma once

#include <cstdint>
#include <memory>

#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"

namespace qx::server {

// A standing receiver of the server's pushes of one key (and topic). Many
// services share one listener, each with its own handlers.
class IListener {
public:
    virtual ~IListener() = default;

    virtual void execute() = 0;
    // Only the responder's result callback is used.
    virtual void addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual void removeResponder(const std::shared_ptr<IResponder>& responder) = 0;
    // A handler already held is not added again.
    virtual void addResultHandler(ResultHandler handler) = 0;
    virtual void removeResultHandler(const ResultHandler& handler) = 0;
    // Another type than the one set throws "Result class type already added".
    virtual void setResultClassType(const ResultType& type) = 0;
    // Another processor than the one set throws "Result processor already added".
    virtual void setResultProcessor(std::shared_ptr<IResultProcessor> processor) = 0;
    virtual void delay(double seconds) = 0;
    virtual void destroy() = 0;

    virtual std::int32_t subscriptionKey() const = 0;
    virtual void setSubscriptionKey(std::int32_t key) = 0;
    virtual bool fromCache() const = 0;
    virtual void setFromCache(bool flag) = 0;
    virtual bool isDisposed() const = 0;
    virtual std::size_t handlerCount() const = 0;
};

}  // namespace qx::server
