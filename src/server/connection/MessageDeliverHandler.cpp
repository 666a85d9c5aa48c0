/*
 * Turns a raw broker delivery into message properties and hands it to the provider named in its
 * headers, or raises an event when there is none. onMessageDeliverHandler is the entry and stops
 * exceptions, while deliver() does the work and may throw freely.
 */
#include "server/connection/MessageDeliverHandler.h"

#include <exception>

#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "server/connection/AmqpHeaders.h"
#include "server/connection/ConnectionEvent.h"
#include "server/headers/SendHeaders.h"
#include "server/serialization/JSONSerializer.h"

namespace qx::server {

MessageDeliverHandler::MessageDeliverHandler(ProviderManager& registry, events::IEventDispatcher& eventTarget)
    : registry_(registry), eventTarget_(eventTarget), logger_(logging::NullLogger::shared()) {}

void MessageDeliverHandler::setLogger(logging::LoggerPtr logger) {
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void MessageDeliverHandler::onMessageDeliverHandler(const amqp::BasicProperties& properties,
                                                    std::string_view body,
                                                    const std::optional<std::string>& routing) {
    try {
        deliver(properties, body, routing);
    } catch (const std::exception& e) {
        logger_->error("a delivery failed and was dropped: {0}", e.what());
    } catch (...) {
        // Catches what does not derive from std::exception.
        logger_->error("a delivery failed and was dropped");
    }
}

void MessageDeliverHandler::deliver(const amqp::BasicProperties& properties, std::string_view body,
                                    const std::optional<std::string>& routing) {
    MessageProperties props;
    // Headers are optional; without them props.headers keeps its default and the lookup below runs
    // on that.
    if (properties.headers) {
        props.headers = fromFieldTable(*properties.headers);
    }
    if (properties.correlationId) {
        // Cleaned the same way as text headers, while contentType and replyTo are passed on
        // unchanged.
        props.correlationId = StringUtil::trim(JSONSerializer::printable(*properties.correlationId));
    }
    props.contentType = properties.contentType;
    props.replyTo = properties.replyTo;

    const std::string providerName = props.headers.getText(SendHeaders::PROVIDER_NAME);
    // The copied shared pointer keeps the provider alive through onMessage, even if the registry
    // lets go of it meanwhile.
    if (auto provider = registry_.getProvider(providerName)) {
        // Tested out here because toJson and printable would otherwise do their work for each
        // message, logged or not.
        if (debug_) {
            logger_->debug("onMessageDeliver, providerName: {0}, props: {1}, body: {2}, routing: {3}",
                           providerName, props.toJson(), JSONSerializer::printable(body),
                           routing ? routing->c_str() : "null");
        }
        // The provider gets the raw bytes; the cleaned text is for the logs and the event.
        provider->onMessage(props, body, routing);
        return;
    }
    const std::string text = JSONSerializer::printable(body);
    logger_->fatal("Provider not found. props: {0}, stream: {1}", props.toJson(), text);
    ConnectionEvent event(ConnectionEvent::PROVIDER_NOT_FOUND,
                          ProviderNotFound{providerName, props, text, routing});
    eventTarget_.dispatchEvent(event);
}

}  // namespace qx::server
