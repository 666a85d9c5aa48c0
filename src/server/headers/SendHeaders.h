/*
 * Extends the general header table with fixed wire names, the accepted message types and chainable
 * setters. Entries live in the base class, so whatever a setter writes can also be read, replaced
 * or removed by name through Headers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/headers/Headers.h"

namespace qx::server {

// The headers of outgoing requests, with one setter per header the client sets.
class SendHeaders : public Headers {
public:
    static constexpr const char* METHOD_NAME = "method_name";
    static constexpr const char* MESSAGE_TYPE = "message_type_prop";
    static constexpr const char* CORRELATION_ID = "correlation_id";
    static constexpr const char* SESSION_ID = "session_id";
    static constexpr const char* SOCIAL_NET_TYPE = "social_net_type";
    static constexpr const char* MAGIC = "magic_prop";
    static constexpr const char* GLOBAL_USER_ID = "global_user_id_prop";
    // This name and the two after it have no setter here; addHeader can still store them.
    static constexpr const char* REQUEST_KEY = "request_key";
    static constexpr const char* PROVIDER_NAME = "providerName";
    static constexpr const char* STATUS = "status";

    static constexpr std::uint32_t MSG_TYPE_REGISTER = 1;
    static constexpr std::uint32_t MSG_TYPE_REQUEST = 2;
    static constexpr std::uint32_t MSG_TYPE_KEEP_ALIVE = 4;

    SendHeaders() = default;
    // Copies the entries as they are: a message type already in the source does not pass through
    // the check in messageType.
    explicit SendHeaders(const Headers& headers) : Headers(headers) {}

    // Only 1, 2 and 4; any other value throws "Invalid message type: " and the value.
    SendHeaders& messageType(std::uint32_t type);
    SendHeaders& methodName(const std::string& name);
    SendHeaders& socialNetType(const std::string& realm);
    SendHeaders& sessionId(const std::string& id);
    SendHeaders& globalUserId(const std::string& id);
    SendHeaders& magicId(const std::string& token);
    SendHeaders& correlationID(const std::string& id);

    // Without this override, cloning through a Headers pointer would give a plain Headers with the
    // same entries.
    std::unique_ptr<Headers> clone() const override { return std::make_unique<SendHeaders>(*this); }
};

}  // namespace qx::server
