#pragma once

#include <optional>
#include <string>

#include "core/errors/Error.h"
#include "server/headers/Headers.h"

namespace qx::server {

// The error of a server operation: an id from 1 to 8, a message, and the
// headers and body text of the message that caused it, when one did.
class OperationError : public Error {
public:
    static constexpr int UNKNOWN_ERROR = 1;
    static constexpr int NOT_CONNECTED = 2;
    static constexpr int FAIL_PARSE_DATA = 3;
    static constexpr int INVALID_SESSION = 4;
    static constexpr int ERROR_STATUS = 5;
    static constexpr int ERROR_PROCESSOR = 6;
    static constexpr int ERROR_SUBSCRIBE = 7;
    static constexpr int ALREADY_SUBSCRIBE = 8;

    static constexpr const char* SERVICE_NOT_CONNECTED = "Service not connected";
    static constexpr const char* DISCONNECT_FROM_SERVER = "Disconnect from server";
    static constexpr const char* OPERATION_ERROR = "Operation error";

    // Throws ArgumentError "Invalid error id: " and the id outside 1 to 8.
    explicit OperationError(int id, const std::string& message = {},
                            std::optional<Headers> headers = std::nullopt, std::string body = {});

    static bool isValidErrorId(int id) { return id >= 1 && id <= 8; }
    // Not connected (2) or invalid session (4): callers take it for a lost connection.
    bool isConnectionError() const { return errorID() == NOT_CONNECTED || errorID() == INVALID_SESSION; }

    const std::optional<Headers>& headers() const { return headers_; }
    const std::string& body() const { return body_; }

    // "errorID: 3, message: …, headers: {…} or null, body: …"
    std::string toString() const;

private:
    std::optional<Headers> headers_;
    std::string body_;
};

}  // namespace qx::server
