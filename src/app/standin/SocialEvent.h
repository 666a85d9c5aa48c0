#pragma once

#include "core/events/DataEvent.h"

namespace qx::app {

// Stand-in of the sign-in's event class, for the sign-out request.
class SocialEvent : public DataEvent {
public:
    static constexpr const char* ON_USER_LOGOUT = "on_user_logout";
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<SocialEvent>(); }
};

}  // namespace qx::app
