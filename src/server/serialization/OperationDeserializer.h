#pragma once

#include <string_view>

#include "core/logging/ILogger.h"
#include "server/headers/Headers.h"
#include "server/operations/Listener.h"
#include "server/operations/Request.h"

namespace qx::server {

// Reads a body into the operation's result: UTF-8 text, JSON when it is longer
// than two characters, then the record of the operation's result type. Every
// failure is error 3 to the operation; fields the record could not take are
// logged as a warning and keep their defaults.
class OperationDeserializer {
public:
    explicit OperationDeserializer(logging::LoggerPtr logger);
    void setLogger(logging::LoggerPtr logger);

protected:
    void readBody(Operation& operation, const Headers& headers, std::string_view body);

private:
    logging::LoggerPtr logger_;
};

// Replies: the "status" header must be there and not "error" in any case.
class RequestDeserializer final : public OperationDeserializer {
public:
    using OperationDeserializer::OperationDeserializer;
    void deserialize(Request& request, const Headers& headers, std::string_view body);
};

// Pushes have no status.
class ListenerDeserializer final : public OperationDeserializer {
public:
    using OperationDeserializer::OperationDeserializer;
    void deserialize(Listener& listener, const Headers& headers, std::string_view body) {
        readBody(listener, headers, body);
    }
};

}  // namespace qx::server
