#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"
#include "social/realms/ManagerAnswer.h"

namespace qx::social {

// The Odnoklassniki managers' answers, sent on the manager. A login success carries
// the new record (AuthSocialData), a failure the extension's text or the error code.
class OKEvent : public DataEvent {
public:
    static constexpr const char* INIT_SUCCESS = "init_success";
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* ON_LOGIN_SUCCESS = "on_login_success";
    static constexpr const char* ON_LOGIN_ERROR = "on_login_error";
    static constexpr const char* ON_LOGIN_CANCELED = "on_login_canceled";
    static constexpr const char* LOGOUT_SUCCESS = "logout_success";
    static constexpr const char* LOGOUT_ERROR = "logout_error";

    explicit OKEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<OKEvent>(); }

    static const char* typeOf(ManagerAnswer answer);
};

}  // namespace qx::social
