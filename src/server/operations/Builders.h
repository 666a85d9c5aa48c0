#pragma once

#include <memory>
#include <stdexcept>

#include "server/operations/IListenerBuilder.h"
#include "server/operations/IRequestBuilder.h"
#include "server/operations/ISubscribeBuilder.h"
#include "server/operations/Listener.h"
#include "server/operations/Request.h"
#include "server/operations/Subscribe.h"
#include "server/operations/UnSubscribe.h"

namespace qx::server {

// The four builders of a provider; each holds the one operation it configures
// at the moment and forwards every call to it.

class RequestBuilder final : public IRequestBuilder {
public:
    RequestBuilder& build(std::shared_ptr<Request> request) {
        request_ = std::move(request);
        return *this;
    }

    IRequestBuilder& addResponder(std::shared_ptr<IResponder> responder) override {
        current().addResponder(std::move(responder));
        return *this;
    }
    IRequestBuilder& addResultHandler(ResultHandler handler) override {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    IRequestBuilder& addErrorHandler(ErrorCallback handler) override {
        current().addErrorHandler(std::move(handler));
        return *this;
    }
    IRequestBuilder& addTimeOutHandler(TimeOutCallback handler) override {
        current().addTimeOutHandler(std::move(handler));
        return *this;
    }
    IRequestBuilder& setResultClassType(const ResultType& type) override {
        current().setResultClassType(type);
        return *this;
    }
    using IRequestBuilder::setResultClassType;
    IRequestBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) override {
        current().setResultProcessor(std::move(processor));
        return *this;
    }
    IRequestBuilder& delay(double seconds) override {
        current().delay(seconds);
        return *this;
    }
    IRequestBuilder& timeOut(double seconds) override {
        current().timeOut(seconds);
        return *this;
    }
    IRequestBuilder& isDisposable(bool flag) override {
        current().isDisposable(flag);
        return *this;
    }
    // Lets go of the request, then executes it.
    std::shared_ptr<IRequest> execute() override {
        std::shared_ptr<Request> request = std::move(request_);
        if (!request) {
            throw std::logic_error("Request builder holds no request");
        }
        request->execute();
        return request;
    }

private:
    Request& current() {
        if (!request_) {
            throw std::logic_error("Request builder holds no request");
        }
        return *request_;
    }

    std::shared_ptr<Request> request_;
};

class ListenerBuilder final : public IListenerBuilder {
public:
    ListenerBuilder& build(std::shared_ptr<Listener> listener) {
        listener_ = std::move(listener);
        return *this;
    }

    IListenerBuilder& addResponder(std::shared_ptr<IResponder> responder) override {
        current().addResponder(std::move(responder));
        return *this;
    }
    IListenerBuilder& removeResponder(const std::shared_ptr<IResponder>& responder) override {
        current().removeResponder(responder);
        return *this;
    }
    IListenerBuilder& addResultHandler(ResultHandler handler) override {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    IListenerBuilder& removeResultHandler(const ResultHandler& handler) override {
        current().removeResultHandler(handler);
        return *this;
    }
    IListenerBuilder& setResultClassType(const ResultType& type) override {
        current().setResultClassType(type);
        return *this;
    }
    using IListenerBuilder::setResultClassType;
    IListenerBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) override {
        current().setResultProcessor(std::move(processor));
        return *this;
    }
    IListenerBuilder& fromCache(bool flag = false) override {
        current().setFromCache(flag);
        return *this;
    }
    IListenerBuilder& delay(double seconds) override {
        current().delay(seconds);
        return *this;
    }
    std::shared_ptr<IListener> execute() override {
        std::shared_ptr<Listener> listener = listener_;
        if (!listener) {
            throw std::logic_error("Listener builder holds no listener");
        }
        listener->execute();
        return listener;
    }
    void destroy() override {
        std::shared_ptr<Listener> listener = std::move(listener_);
        if (listener) {
            listener->destroy();
        }
    }

private:
    Listener& current() {
        if (!listener_) {
            throw std::logic_error("Listener builder holds no listener");
        }
        return *listener_;
    }

    std::shared_ptr<Listener> listener_;
};

template <class Interface, class Object>
class TopicBuilder final : public Interface {
public:
    TopicBuilder& build(std::shared_ptr<Object> object) {
        object_ = std::move(object);
        return *this;
    }
    Interface& addResponder(std::shared_ptr<IResponder> responder) override {
        current().addResponder(std::move(responder));
        return *this;
    }
    Interface& addResultHandler(ResultHandler handler) override {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    Interface& addErrorHandler(ErrorCallback handler) override {
        current().addErrorHandler(std::move(handler));
        return *this;
    }
    // Lets go of the object, then executes it.
    void execute() override {
        std::shared_ptr<Object> object = std::move(object_);
        if (!object) {
            throw std::logic_error("Subscription builder holds nothing to execute");
        }
        object->execute();
    }

private:
    Object& current() {
        if (!object_) {
            throw std::logic_error("Subscription builder holds nothing to configure");
        }
        return *object_;
    }

    std::shared_ptr<Object> object_;
};

using SubscribeBuilder = TopicBuilder<ISubscribeBuilder, Subscribe>;
using UnSubscribeBuilder = TopicBuilder<IUnSubscribeBuilder, UnSubscribe>;

}  // namespace qx::server
