/*
 * Writes each header into the inherited table and returns the same object, so setters chain. Only
 * messageType checks its argument; the others store the text as given, even when empty.
 */
#include "server/headers/SendHeaders.h"

#include "core/errors/ArgumentError.h"

namespace qx::server {

SendHeaders& SendHeaders::messageType(std::uint32_t type) {
    // Not a range check: 3 lies between the accepted 2 and 4 yet throws, and the table is still
    // unchanged then.
    if (type != MSG_TYPE_REGISTER && type != MSG_TYPE_REQUEST && type != MSG_TYPE_KEEP_ALIVE) {
        throw ArgumentError("Invalid message type: " + std::to_string(type));
    }
    addHeader(MESSAGE_TYPE, static_cast<std::int32_t>(type));
    return *this;
}

SendHeaders& SendHeaders::methodName(const std::string& name) {
    addHeader(METHOD_NAME, name);
    return *this;
}

SendHeaders& SendHeaders::socialNetType(const std::string& realm) {
    addHeader(SOCIAL_NET_TYPE, realm);
    return *this;
}

SendHeaders& SendHeaders::sessionId(const std::string& id) {
    addHeader(SESSION_ID, id);
    return *this;
}

SendHeaders& SendHeaders::globalUserId(const std::string& id) {
    addHeader(GLOBAL_USER_ID, id);
    return *this;
}

SendHeaders& SendHeaders::magicId(const std::string& token) {
    addHeader(MAGIC, token);
    return *this;
}

SendHeaders& SendHeaders::correlationID(const std::string& id) {
    addHeader(CORRELATION_ID, id);
    return *this;
}

}  // namespace qx::server
