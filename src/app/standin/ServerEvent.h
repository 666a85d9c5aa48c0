#pragma once

#include "core/events/DataEvent.h"

namespace qx::app {

// Stand-in of the session's event class, for the reconnect trigger "invalid_session".
class ServerEvent : public DataEvent {
public:
    static constexpr const char* INVALID_SESSION = "invalid_session";
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ServerEvent>(); }
};

}  // namespace qx::app
