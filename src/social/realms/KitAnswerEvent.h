#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"
#include "social/realms/ManagerAnswer.h"

namespace qx::social {

// The answers of a manager whose kit names its login events "on_login_…", sent on the
// manager; each realm keeps an event class of its own. A login success carries the
// new record (AuthSocialData), a failure its text or the error code.
template <class Self>
class KitAnswerEvent : public DataEvent {
public:
    static constexpr const char* INIT_SUCCESS = "init_success";
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* ON_LOGIN_SUCCESS = "on_login_success";
    static constexpr const char* ON_LOGIN_ERROR = "on_login_error";
    static constexpr const char* ON_LOGIN_CANCELED = "on_login_canceled";
    static constexpr const char* LOGOUT_SUCCESS = "logout_success";
    static constexpr const char* LOGOUT_ERROR = "logout_error";

    explicit KitAnswerEvent(std::string type, EventData data = {}, bool bubbles = false,
                            bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return this->template cloneAs<Self>(); }

    static const char* typeOf(ManagerAnswer answer) {
        return answerType(answer, {INIT_SUCCESS, INIT_ERROR, ON_LOGIN_SUCCESS, ON_LOGIN_ERROR,
                                   ON_LOGIN_CANCELED, LOGOUT_SUCCESS, LOGOUT_ERROR});
    }
};

}  // namespace qx::social
