/*
 * Names the events the server connection raises and defines the data sent along when a message
 * finds no provider; clone() goes through cloneAs, so a copied event is still a ConnectionEvent.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/events/connection/DataEvent.h"
#include "server/provider/Message.h"

namespace qx::server {

// The events of the server connection.
class ConnectionEvent : public connection::DataEvent {
public:
    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* CONNECTION_TIME_OUT = "connection_time_out";
    static constexpr const char* CONNECTION_ERROR = "connection_error";
    static constexpr const char* CONNECTION_CLOSE = "connection_close";
    static constexpr const char* PROVIDER_NOT_FOUND = "provider_not_found";
    static constexpr const char* OPERATION_ERROR = "operation_error";

    using connection::DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ConnectionEvent>(); }
};

// The data of "provider_not_found": the message that no provider took.
struct ProviderNotFound {
    std::string providerName;
    MessageProperties properties;
    std::string stream;  // the body
    std::optional<std::string> routing;

    // Leaves the body out and prints a missing routing as null. The replace handler puts a
    // substitute character for invalid UTF-8; with the default one dump() would throw.
    std::string toString() const {
        return "{providerName: " + providerName + ", properties: " +
               properties.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
               ", routing: " + routing.value_or("null") + "}";
    }
};

}  // namespace qx::server
