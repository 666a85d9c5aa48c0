#pragma once

#include <memory>
#include <stdexcept>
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
// configures, so every call is a request of its own and two of them can be built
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

class RequestBuilder {
public:
    explicit RequestBuilder(std::shared_ptr<Request> request) : request_(std::move(request)) {}
    RequestBuilder(RequestBuilder&&) noexcept = default;
    RequestBuilder& operator=(RequestBuilder&&) noexcept = default;

    RequestBuilder& addResponder(std::shared_ptr<IResponder> responder) & {
        current().addResponder(std::move(responder));
        return *this;
    }
    RequestBuilder&& addResponder(std::shared_ptr<IResponder> responder) && {
        return std::move(addResponder(std::move(responder)));
    }
    RequestBuilder& addResultHandler(ResultHandler handler) & {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    RequestBuilder&& addResultHandler(ResultHandler handler) && {
        return std::move(addResultHandler(std::move(handler)));
    }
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
    RequestBuilder& setResultClassType(const ResultType& type) & {
        current().setResultClassType(type);
        return *this;
    }
    RequestBuilder&& setResultClassType(const ResultType& type) && {
        return std::move(setResultClassType(type));
    }
    template <class T>
    RequestBuilder& setResultClassType() & {
        return setResultClassType(ResultType::of<T>());
    }
    template <class T>
    RequestBuilder&& setResultClassType() && {
        return std::move(setResultClassType(ResultType::of<T>()));
    }
    RequestBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) & {
        current().setResultProcessor(std::move(processor));
        return *this;
    }
    RequestBuilder&& setResultProcessor(std::shared_ptr<IResultProcessor> processor) && {
        return std::move(setResultProcessor(std::move(processor)));
    }
    RequestBuilder& delay(double seconds) & {
        current().delay(seconds);
        return *this;
    }
    RequestBuilder&& delay(double seconds) && { return std::move(delay(seconds)); }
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
        std::shared_ptr<Request> request = std::move(request_);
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

// Pointed at the one listener of its key and topic, which other builders of the
// same key share.
//
//     gameProvider.gameUpdateListener(tableId).addResultHandler(onGameUpdate)
//         .setResultClassType<GameContractWrapper>().execute();
class ListenerBuilder {
public:
    explicit ListenerBuilder(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
    ListenerBuilder(ListenerBuilder&&) noexcept = default;
    ListenerBuilder& operator=(ListenerBuilder&&) noexcept = default;

    ListenerBuilder& addResponder(std::shared_ptr<IResponder> responder) & {
        current().addResponder(std::move(responder));
        return *this;
    }
    ListenerBuilder&& addResponder(std::shared_ptr<IResponder> responder) && {
        return std::move(addResponder(std::move(responder)));
    }
    ListenerBuilder& removeResponder(const std::shared_ptr<IResponder>& responder) & {
        current().removeResponder(responder);
        return *this;
    }
    ListenerBuilder&& removeResponder(const std::shared_ptr<IResponder>& responder) && {
        return std::move(removeResponder(responder));
    }
    ListenerBuilder& addResultHandler(ResultHandler handler) & {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    ListenerBuilder&& addResultHandler(ResultHandler handler) && {
        return std::move(addResultHandler(std::move(handler)));
    }
    ListenerBuilder& removeResultHandler(const ResultHandler& handler) & {
        current().removeResultHandler(handler);
        return *this;
    }
    ListenerBuilder&& removeResultHandler(const ResultHandler& handler) && {
        return std::move(removeResultHandler(handler));
    }
    ListenerBuilder& setResultClassType(const ResultType& type) & {
        current().setResultClassType(type);
        return *this;
    }
    ListenerBuilder&& setResultClassType(const ResultType& type) && {
        return std::move(setResultClassType(type));
    }
    template <class T>
    ListenerBuilder& setResultClassType() & {
        return setResultClassType(ResultType::of<T>());
    }
    template <class T>
    ListenerBuilder&& setResultClassType() && {
        return std::move(setResultClassType(ResultType::of<T>()));
    }
    ListenerBuilder& setResultProcessor(std::shared_ptr<IResultProcessor> processor) & {
        current().setResultProcessor(std::move(processor));
        return *this;
    }
    ListenerBuilder&& setResultProcessor(std::shared_ptr<IResultProcessor> processor) && {
        return std::move(setResultProcessor(std::move(processor)));
    }
    // With true, executing also hands over the pushes of the key stored meanwhile.
    ListenerBuilder& fromCache(bool flag = false) & {
        current().setFromCache(flag);
        return *this;
    }
    ListenerBuilder&& fromCache(bool flag = false) && { return std::move(fromCache(flag)); }
    ListenerBuilder& delay(double seconds) & {
        current().delay(seconds);
        return *this;
    }
    ListenerBuilder&& delay(double seconds) && { return std::move(delay(seconds)); }

    // The builder keeps the listener, so it may be destroyed through it later.
    std::shared_ptr<IListener> execute() {
        current();
        std::shared_ptr<Listener> listener = listener_;
        listener->execute();
        return listener;
    }
    // Unregisters the listener with the handlers of all its users.
    void destroy() {
        if (std::shared_ptr<Listener> listener = std::move(listener_)) {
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

// What the topic operations return. Result callbacks receive the topic text.
template <class Object>
class TopicBuilder {
public:
    explicit TopicBuilder(std::shared_ptr<Object> object) : object_(std::move(object)) {}
    TopicBuilder(TopicBuilder&&) noexcept = default;
    TopicBuilder& operator=(TopicBuilder&&) noexcept = default;

    TopicBuilder& addResponder(std::shared_ptr<IResponder> responder) & {
        current().addResponder(std::move(responder));
        return *this;
    }
    TopicBuilder&& addResponder(std::shared_ptr<IResponder> responder) && {
        return std::move(addResponder(std::move(responder)));
    }
    TopicBuilder& addResultHandler(ResultHandler handler) & {
        current().addResultHandler(std::move(handler));
        return *this;
    }
    TopicBuilder&& addResultHandler(ResultHandler handler) && {
        return std::move(addResultHandler(std::move(handler)));
    }
    TopicBuilder& addErrorHandler(ErrorCallback handler) & {
        current().addErrorHandler(std::move(handler));
        return *this;
    }
    TopicBuilder&& addErrorHandler(ErrorCallback handler) && {
        return std::move(addErrorHandler(std::move(handler)));
    }
    // Lets go of the object, then executes it.
    void execute() {
        current();
        std::shared_ptr<Object> object = std::move(object_);
        object->execute();
    }

private:
    Object& current() {
        if (!object_) {
            throw std::logic_error("Subscription builder holds nothing");
        }
        return *object_;
    }

    std::shared_ptr<Object> object_;
};

using SubscribeBuilder = TopicBuilder<Subscribe>;
using UnSubscribeBuilder = TopicBuilder<UnSubscribe>;

}  // namespace qx::server
