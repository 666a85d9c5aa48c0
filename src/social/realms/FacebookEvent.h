#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"
#include "social/realms/ManagerAnswer.h"

namespace qx::social {

// The Facebook managers' answers, sent on the manager. A login success carries the
// new record (AuthSocialData); the desktop's login failure carries its text.
class FacebookEvent : public DataEvent {
public:
    static constexpr const char* INIT_SUCCESS = "init_success";
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* LOGIN_SUCCESS = "login_success";
    static constexpr const char* LOGIN_ERROR = "login_error";
    static constexpr const char* LOGIN_CANCELED = "login_canceled";
    static constexpr const char* LOGOUT_SUCCESS = "logout_success";
    static constexpr const char* LOGOUT_ERROR = "logout_error";
    static constexpr const char* TEXT_NAME = "SocialFBEvent";

    explicit FacebookEvent(std::string type, EventData data = {}, bool bubbles = false,
                           bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<FacebookEvent>(); }
    // "[SocialFBEvent type=… data=… bubbles=… cancelable=… eventPhase=…]".
    std::string toString() const override;

    static const char* typeOf(ManagerAnswer answer);
};

}  // namespace qx::social
