#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"
#include "server/operations/Listener.h"
#include "server/operations/Request.h"
#include "server/operations/Subscribe.h"
#include "server/operations/UnSubscribe.h"

namespace qx::server {

// What the provider operations return: a value that owns the one operation it
// configures, so every call is an operation of its own and two of them can be built
// before either is executed.
//
//     gameProvider.getCurrentGame(tableId).addResponder(responder)
//         .setResultClassType<GameContractWrapper>().timeOut(5).execute();
//     auto tables = gameProvider.getTables("TEXAS", "CASH", "LOW");
//     tables.addResultHandler(onTables);
//     tables.execute();
//
// Builders move but do not copy. A chain on a temporary yields a temporary, so it
// cannot be kept by reference past its statement; keep it by value instead.

namespace builders {

// The calls every builder passes on to its operation. Self is the builder, so a chain
// keeps its type; each call has a form for a named builder and one for a temporary.
template <class Self, class Operation>
class Base {
public:
    Self& addResponder(std::shared_ptr<IResponder> responder) & {
        current().addResponder(std::move(responder));
        return self();
    }
    Self&& addResponder(std::shared_ptr<IResponder> responder) && {
        return std::move(addResponder(std::move(responder)));
    }
    Self& addResultHandler(ResultHandler handler) & {
        current().addResultHandler(std::move(handler));
        return self();
    }
    Self&& addResultHandler(ResultHandler handler) && {
        return std::move(addResultHandler(std::move(handler)));
    }

protected:
    Base(std::shared_ptr<Operation> operation, const char* kind)
        : operation_(std::move(operation)), kind_(kind) {}
    Base(Base&&) noexcept = default;
    Base& operator=(Base&&) noexcept = default;
    ~Base() = default;

    Operation& current() {
        if (!operation_) {
            throw std::logic_error(std::string(kind_) + " builder holds nothing: it was executed");
        }
        return *operation_;
    }
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<Operation> operation_;

private:
    const char* kind_;
};

// The calls of the operations whose results are records: requests and listeners.
template <class Self, class Operation>
class Typed : public Base<Self, Operation> {
public:
    Self& setResultClassType(const ResultType& type) & {
        this->current().setResultClassType(type);
        return this->self();
    }
    Self&& setResultClassType(const ResultType& type) && { return std::move(setResultClassType(type)); }
    template <class T>
    Self& setResultClassType() & {
        return setResultClassType(ResultType::of<T>());
    }
    template <class T>
    Self&& setResultClassType() && {
        return std::move(setResultClassType(ResultType::of<T>()));
    }
    Self& setResultProcessor(std::shared_ptr<IResultProcessor> processor) & {
        this->current().setResultProcessor(std::move(processor));
        return this->self();
    }
    Self&& setResultProcessor(std::shared_ptr<IResultProcessor> processor) && {
        return std::move(setResultProcessor(std::move(processor)));
    }
    Self& delay(double seconds) & {
        this->current().delay(seconds);
        return this->self();
    }
    Self&& delay(double seconds) && { return std::move(delay(seconds)); }

protected:
    using Base<Self, Operation>::Base;
};

}  // namespace builders

class RequestBuilder final : public builders::Typed<RequestBuilder, Request> {
public:
    explicit RequestBuilder(std::shared_ptr<Request> request) : Typed(std::move(request), "Request") {}

    RequestBuilder& addErrorHandler(ErrorCallback handler) & {
        current().addErrorHandler(std::move(handler));
        return *this;
    }
    RequestBuilder&& addErrorHandler(ErrorCallback handler) && {
        return std::move(addErrorHandler(std::move(handler)));
    }
    RequestBuilder& addTimeOutHandler(TimeOutCallback handler) & {
        current().addTimeOutHandler(std::move(handler));
        return *this;
    }
    RequestBuilder&& addTimeOutHandler(TimeOutCallback handler) && {
        return std::move(addTimeOutHandler(std::move(handler)));
    }
    // Whole seconds; 30 unless set, 0 never runs out.
    RequestBuilder& timeOut(double seconds) & {
        current().timeOut(seconds);
        return *this;
    }
    RequestBuilder&& timeOut(double seconds) && { return std::move(timeOut(seconds)); }
    RequestBuilder& isDisposable(bool flag) & {
        current().isDisposable(flag);
        return *this;
    }
    RequestBuilder&& isDisposable(bool flag) && { return std::move(isDisposable(flag)); }

    // Lets go of the request, then executes it; the builder holds nothing after.
    std::shared_ptr<IRequest> execute() {
        current();
        std::shared_ptr<Request> request = std::move(operation_);
        request->execute();
        return request;
    }
};

// Pointed at the one listener of its key and topic, which the builders of the same
// key share.
//
//     gameProvider.gameUpdateListener(tableId).addResultHandler(onGameUpdate)
//         .setResultClassType<GameContractWrapper>().execute();
class ListenerBuilder final : public builders::Typed<ListenerBuilder, Listener> {
public:
    explicit ListenerBuilder(std::shared_ptr<Listener> listener) : Typed(std::move(listener), "Listener") {}

    ListenerBuilder& removeResponder(const std::shared_ptr<IResponder>& responder) & {
        current().removeResponder(responder);
        return *this;
    }
    ListenerBuilder&& removeResponder(const std::shared_ptr<IResponder>& responder) && {
        return std::move(removeResponder(responder));
    }
    ListenerBuilder& removeResultHandler(const ResultHandler& handler) & {
        current().removeResultHandler(handler);
        return *this;
    }
    ListenerBuilder&& removeResultHandler(const ResultHandler& handler) && {
        return std::move(removeResultHandler(handler));
    }
    // With true, executing also hands over the pushes of the key stored meanwhile.
    ListenerBuilder& fromCache(bool flag = false) & {
        current().setFromCache(flag);
        return *this;
    }
    ListenerBuilder&& fromCache(bool flag = false) && { return std::move(fromCache(flag)); }

    // The builder keeps the listener, so it may be destroyed through it later.
    std::shared_ptr<IListener> execute() {
        current().execute();
        return operation_;
    }
    // Unregisters the listener with the handlers of all its users.
    void destroy() {
        if (std::shared_ptr<Listener> listener = std::move(operation_)) {
            listener->destroy();
        }
    }
};

// What the topic operations return. Result callbacks receive the topic text.
template <class Object>
class TopicBuilder final : public builders::Base<TopicBuilder<Object>, Object> {
public:
    explicit TopicBuilder(std::shared_ptr<Object> object)
        : builders::Base<TopicBuilder, Object>(std::move(object), "Subscription") {}

    TopicBuilder& addErrorHandler(ErrorCallback handler) & {
        this->current().addErrorHandler(std::move(handler));
        return *this;
    }
    TopicBuilder&& addErrorHandler(ErrorCallback handler) && {
        return std::move(addErrorHandler(std::move(handler)));
    }
    // Lets go of the object, then executes it.
    void execute() {
        this->current();
        std::shared_ptr<Object> object = std::move(this->operation_);
        object->execute();
    }
};

using SubscribeBuilder = TopicBuilder<Subscribe>;
using UnSubscribeBuilder = TopicBuilder<UnSubscribe>;

}  // namespace qx::server
