/*
 * Connects operations, the current client and incoming messages. An executed request or listener
 * is entered in the pending list, and only requests are then sent. An incoming message goes to the
 * request with its correlation id, otherwise to the listeners of its push key, otherwise to
 * storage for a later replay. The owner hooks take finished requests out before their callbacks
 * and dispose of them afterwards. A client factory must be set before anything is sent or
 * executed.
 */
#include "server/provider/Provider.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {

namespace {
constexpr const char* kNoClientFactory = "Provider client factory is null";

// Runs while the provider is still being constructed, so it only takes addresses and calls nothing
// on it.
OperationHost hostOf(Provider& provider, const std::shared_ptr<int>& alive) {
    OperationHost host;
    host.executor = &provider;
    host.owner = &provider;
    host.subscribeExecutor = &provider;
    host.unSubscribeExecutor = &provider;
    host.alive = alive;
    return host;
}
}  // namespace

// The initialisers depend on the declaration order of the members: alive_ and pending_ come before
// factory_, and logger_ before both deserializers.
Provider::Provider(runtime::IRuntime& runtime, std::string name, std::string destination)
    : runtime_(runtime),
      name_(std::move(name)),
      destination_(std::move(destination)),
      logger_(logging::NullLogger::shared()),
      factory_(runtime, hostOf(*this, alive_), pending_),
      replies_(logger_),
      pushes_(logger_) {}

Provider::~Provider() {
    // The token is released before the disposals, because the error handlers added in send() test
    // it before they call into this object.
    alive_.reset();
    // Nothing is told: whoever still holds an operation finds it disposed.
    const auto pending = pending_.operations();
    // The loop runs over a copy of the list, so an operation that removes itself during dispose()
    // does not disturb it.
    for (const auto& operation : pending) {
        operation->dispose();
    }
}

void Provider::setLogger(logging::LoggerPtr logger) {
    // Null becomes the null logger, so logger_ can be used everywhere here without a test.
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
    replies_.setLogger(logger_);
    pushes_.setLogger(logger_);
    storage_.setLogger(logger_);
}

IProviderClient* Provider::client() const {
    // A factory that was never set is a programming error and throws; a factory that returns null
    // merely means there is no connection.
    if (!clientFactory_) {
        throw std::logic_error(kNoClientFactory);
    }
    return clientFactory_();
}

RequestBuilder Provider::send(const std::string& method, const nlohmann::json& message,
                              const Headers* headers) {
    IProviderClient* current = client();
    // The connection's headers are captured when the request is built, not when it is executed.
    // Without a client the request can still be built, starting from empty headers.
    SendHeaders copy = current != nullptr ? current->sendHeaders() : SendHeaders();
    if (headers != nullptr) {
        copy.addHeaders(*headers);
    }
    auto request = factory_.createRequest(destination_, method, std::move(copy),
                                          message.is_null() ? nlohmann::json::object() : message);
    // The handler lives in the request, which may outlast the provider, so it holds a weak token
    // and touches this only while the token lives.
    std::weak_ptr<int> alive = alive_;
    request->addErrorHandler([this, alive](const OperationError& error) {
        if (!alive.expired()) {
            onRequestError(error);
        }
    });
    return RequestBuilder(std::move(request));
}

ListenerBuilder Provider::getListener(std::int32_t subscriptionKey, const std::string& topic) {
    const std::string id = OperationFactory::createListenerCorrelationId(subscriptionKey, topic);
    std::shared_ptr<Listener> listener = pending_.getListenerById(id);
    if (!listener) {
        // A new listener enters the pending list only when it is executed; until then
        // getListener() does not find it.
        listener = factory_.createListener(id);
    }
    listener->setSubscriptionKey(subscriptionKey);
    return ListenerBuilder(std::move(listener));
}

SubscribeBuilder Provider::subscribe(const std::string& topic) {
    return SubscribeBuilder(factory_.createSubscribe(topic));
}

UnSubscribeBuilder Provider::unSubscribe(const std::string& topic) {
    return UnSubscribeBuilder(factory_.createUnSubscribe(topic));
}

void Provider::executeOperation(const std::shared_ptr<Operation>& operation) {
    if (debug_) {
        logger_->debug("executeOperation: {0}", operation->toJson());
    }
    IProviderClient* current = client();
    // This test comes before registration, so an operation refused here is never pending and
    // disconnect() will not fail it a second time.
    if (current == nullptr || !current->isConnected()) {
        operation->onError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    // A registered listener returned by getListener() may be executed again, and addOperation()
    // would throw on it. Registering before the send lets a reply that arrives during the send
    // find its request.
    if (!pending_.hasOperation(operation.get())) {
        pending_.addOperation(operation);
    }
    if (!operation->isListener()) {
        current->send(std::static_pointer_cast<Request>(operation));
        return;
    }
    auto listener = std::static_pointer_cast<Listener>(operation);
    if (listener->fromCache()) {
        // The messages leave the store before the first is delivered. If a callback disposes of
        // the listener midway, the rest are not put back.
        for (const Message& message : storage_.getMessagesByMethod(listener->subscriptionKey())) {
            if (listener->isDisposed()) {
                break;
            }
            deliverPush(*listener, message.properties, message.body);
        }
    }
}

void Provider::executeSubscribe(const std::shared_ptr<ISubscribe>& subscribe) {
    if (debug_) {
        logger_->debug("executeSubscribe: {0}", subscribe->destination());
    }
    IProviderClient* current = client();
    if (current == nullptr || !current->isConnected()) {
        subscribe->onSubscribeError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    // Topic operations are not entered in pending_, so their outcome comes from the client through
    // the callbacks, not from disconnect().
    current->subscribe(subscribe);
}

void Provider::executeUnSubscribe(const std::shared_ptr<IUnSubscribe>& unSubscribe) {
    if (debug_) {
        logger_->debug("executeUnSubscribe: {0}", unSubscribe->destination());
    }
    IProviderClient* current = client();
    if (current == nullptr || !current->isConnected()) {
        unSubscribe->onUnSubscribeError(
            OperationError(OperationError::NOT_CONNECTED, OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    current->unSubscribe(unSubscribe);
}

std::int32_t Provider::pushKeyOf(const Headers& headers) {
    const nlohmann::json* value = headers.getHeader(SendHeaders::METHOD_NAME);
    if (value == nullptr) {
        return 0;
    }
    double number = std::numeric_limits<double>::quiet_NaN();
    if (value->is_number()) {
        number = value->get<double>();
    } else if (value->is_string()) {
        const std::string text = StringUtil::trim(value->get<std::string>());
        const char* first = text.data();
        const char* last = first + text.size();
        const auto [end, error] = std::from_chars(first, last, number);
        // The whole trimmed text must be a number: " 12 " gives 12, while "12abc" stops early and
        // ends as 0. Exponents are accepted, so "1e3" gives 1000.
        if (error != std::errc() || end != last) {
            number = std::numeric_limits<double>::quiet_NaN();
        }
    }
    // Converting an out-of-range double to an integer is undefined, so the range is tested before
    // the cast: 3000000000 gives 0. This also catches the NaN that marks an unreadable value.
    if (!std::isfinite(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    // The cast cuts fractions toward zero, so 7.9 gives 7.
    return static_cast<std::int32_t>(number);
}

void Provider::onMessage(const MessageProperties& properties, std::string_view body,
                         const std::optional<std::string>& routing) {
    if (properties.correlationId) {
        // A listener's id does not count as a reply match; such a message goes on to the push
        // routing. The local pointer keeps the request alive when the pre-result hook takes it off
        // the pending list.
        if (auto operation = pending_.getOperationById(*properties.correlationId);
            operation && !operation->isListener()) {
            auto request = std::static_pointer_cast<Request>(operation);
            request->setTimeResponse(runtime_.millisecondsSinceStart());
            replies_.deserialize(*request, properties.headers, body);
            return;
        }
    }
    const std::int32_t key = pushKeyOf(properties.headers);
    bool delivered = false;
    // One push can reach two listeners, the one for the key alone and the one for the key with its
    // topic. The second is looked up after the first has run, so changes made by the first one's
    // callbacks count.
    if (auto listener = pending_.getListenerById(Listener::correlationIdFor(key))) {
        // Means that a listener was found, not that it could decode the body: a push that fails
        // there is not stored.
        delivered = true;
        deliverPush(*listener, properties, body);
    }
    if (routing && StringUtil::isTextValid(*routing)) {
        if (auto listener = pending_.getListenerById(Listener::correlationIdFor(key, *routing))) {
            delivered = true;
            deliverPush(*listener, properties, body);
        }
    }
    if (delivered) {
        return;
    }
    logger_->warn("operation not found, props: {0}, body: {1}, routing: {2}", properties.toJson(),
                  JSONSerializer::printable(body), routing ? routing->c_str() : "null");
    // Key 0 stands for both a missing and an unreadable method name. Only a message that has the
    // header is stored, so an unreadable one is kept under 0 and one without it is just logged.
    if (properties.headers.has(SendHeaders::METHOD_NAME)) {
        storage_.addMessage(Message{properties, std::string(body), routing, key});
    }
}

// Used for live and replayed pushes alike, so both are decoded in the same way.
void Provider::deliverPush(Listener& listener, const MessageProperties& properties, std::string_view body) {
    // The listener stays alive through callbacks that destroy it.
    const auto keep = listener.shared_from_this();
    pushes_.deserialize(listener, properties.headers, body);
}

void Provider::disconnect() {
    // Emptied first, so a listener started from an error callback cannot replay pushes of the old
    // connection.
    storage_.removeAll();
    pending_.disconnect();
}

void Provider::onOperationDestroy(Operation& operation) {
    // removeOperation() throws for an operation it does not hold, so one that was never executed
    // or is already taken out is passed over here.
    if (pending_.hasOperation(&operation)) {
        pending_.removeOperation(&operation, true);
    }
}

void Provider::takeOutIfDisposable(Operation& operation) {
    if (operation.isListener()) {
        return;
    }
    auto& request = static_cast<Request&>(operation);
    // Taken out without disposal, because the callbacks have yet to run; the post hook disposes.
    // The list's reference ends here, so the caller must hold its own. A request that is not
    // disposable stays pending.
    if (request.disposable() && pending_.hasOperation(&operation)) {
        pending_.removeOperation(&operation, false);
    }
}

void Provider::disposeIfDisposable(Operation& operation) {
    if (operation.isListener()) {
        return;
    }
    auto& request = static_cast<Request&>(operation);
    // The pending list is not consulted, since the pre hook has already taken the request out.
    if (request.disposable()) {
        request.dispose();
    }
}

void Provider::onRequestError(const OperationError& error) {
    if (error.errorID() == OperationError::NOT_CONNECTED) {
        logger_->info("operation error: {0}", error.toString());
    } else {
        logger_->warn("operation error: {0}", error.toString());
    }
    // The listener is a raw pointer that the provider does not own; it must be reset to null
    // before its target is destroyed.
    if (errorListener_ != nullptr) {
        errorListener_->onOperationError(error);
    }
}

void Provider::onOperationCallbackFailed(const std::string& operation, const std::string& what) {
    logger_->error("a callback of {0} threw: {1}", operation, what);
    if (errorListener_ != nullptr) {
        errorListener_->onOperationError(OperationError(OperationError::ERROR_PROCESSOR, what));
    }
}

void Provider::onListenerFailed(Operation& operation, const OperationError& error) {
    // disconnect() gives this error to each pending listener it fails, so it is logged only at
    // debug level. Listener failures are logged but not passed to errorListener_.
    if (error.errorID() == OperationError::NOT_CONNECTED) {
        logger_->debug("listener {0}: {1}", operation.correlationID(), error.message());
        return;
    }
    logger_->warn("push for {0} not delivered: {1}", operation.correlationID(), error.toString());
}

}  // namespace qx::server
