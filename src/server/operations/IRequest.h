#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"
#include "server/headers/SendHeaders.h"

namespace qx::server {

// One message to a provider's destination, answered once: by a result, an
// error or a time-out.
class IRequest {
public:
    virtual ~IRequest() = default;

    // Throws "Request already execute" while it is executing.
    virtual void execute() = 0;
    virtual void addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual void addResultHandler(ResultHandler handler) = 0;
    virtual void addErrorHandler(ErrorCallback handler) = 0;
    virtual void addTimeOutHandler(TimeOutCallback handler) = 0;
    virtual void setResultClassType(const ResultType& type) = 0;
    virtual void setResultProcessor(std::shared_ptr<IResultProcessor> processor) = 0;
    virtual void delay(double seconds) = 0;
    virtual void timeOut(double seconds) = 0;
    virtual void isDisposable(bool flag) = 0;
    // Ends a pending request; none of its callbacks runs afterwards.
    virtual void destroy() = 0;

    virtual bool isExecuting() const = 0;
    virtual bool isDisposed() const = 0;
    virtual bool disposable() const = 0;
    virtual const nlohmann::json& message() const = 0;
    virtual const std::string& correlationID() const = 0;
    virtual const std::string& destination() const = 0;
    // nullptr once the request is disposed.
    virtual const SendHeaders* headers() const = 0;
    virtual double timeOutSeconds() const = 0;

    // Milliseconds since start: published, answered, and the difference.
    virtual std::int64_t timeRequest() const = 0;
    virtual void setTimeRequest(std::int64_t ms) = 0;
    virtual std::int64_t timeResponse() const = 0;
    virtual std::int64_t totalTime() const = 0;
};

}  // namespace qx::server
