/*
 * Chained interfaces for binding and unbinding a topic: each add call returns the builder for the
 * next one, and execute() ends the chain.
 */
#pragma once

#include <memory>

#include "server/IResponder.h"
#include "server/Result.h"

namespace qx::server {

// What the topic operations return. Result callbacks receive the topic text.
class ISubscribeBuilder {
public:
    virtual ~ISubscribeBuilder() = default;
    virtual ISubscribeBuilder& addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual ISubscribeBuilder& addResultHandler(ResultHandler handler) = 0;
    virtual ISubscribeBuilder& addErrorHandler(ErrorCallback handler) = 0;
    // Returns nothing, unlike the builder of a request: the caller gets no handle to the
    // operation, so the callbacks are where its outcome arrives.
    virtual void execute() = 0;
};

class IUnSubscribeBuilder {
public:
    virtual ~IUnSubscribeBuilder() = default;
    virtual IUnSubscribeBuilder& addResponder(std::shared_ptr<IResponder> responder) = 0;
    virtual IUnSubscribeBuilder& addResultHandler(ResultHandler handler) = 0;
    virtual IUnSubscribeBuilder& addErrorHandler(ErrorCallback handler) = 0;
    virtual void execute() = 0;
};

}  // namespace qx::server
