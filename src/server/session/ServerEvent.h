/*
 * Names the events that tie the session code together: the keep-alive results finish
 * StartSendKeepAliveCommand, "invalid_session" starts a reconnect while its trigger is armed, and
 * "destroy_session" follows the server's invalid-session push.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"

namespace qx::server {

// The session's events on the application dispatcher.
class ServerEvent : public DataEvent {
public:
    static constexpr const char* KEEP_ALIVE_RESPONSE = "keep_alive_response";
    static constexpr const char* KEEP_ALIVE_ERROR = "keep_alive_error";
    static constexpr const char* KEEP_ALIVE_TIME_OUT = "keep_alive_time_out";
    static constexpr const char* INVALID_SESSION = "invalid_session";
    static constexpr const char* DESTROY_SESSION = "destroy_session";

    explicit ServerEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    // Keeps the copy a ServerEvent instead of its base type.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ServerEvent>(); }
};

}  // namespace qx::server
