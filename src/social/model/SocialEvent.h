#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"

namespace qx::social {

// The sign-in events, sent on the social service; the logout travels on the
// application-wide dispatcher.
class SocialEvent : public DataEvent {
public:
    static constexpr const char* ON_AUTH_COMPLETE = "on_auth_complete";
    static constexpr const char* ON_AUTH_ERROR = "on_auth_error";
    static constexpr const char* ON_AUTH_CANCEL = "on_auth_cancel";
    static constexpr const char* ON_AUTH_FROM_STORED_COMPLETE = "on_auth_from_stored_complete";
    static constexpr const char* ON_AUTH_FROM_STORED_ERROR = "on_auth_from_stored_error";
    static constexpr const char* ON_USER_LOGOUT = "on_user_logout";
    static constexpr const char* ON_USER_SOCIAL_MODEL_RESULT = "on_user_social_model_result";
    static constexpr const char* ON_USER_SOCIAL_MODEL_ERROR = "on_user_social_model_error";
    static constexpr const char* ON_USER_FRIENDS_RESULT = "on_user_friends_result";
    static constexpr const char* ON_USER_FRIENDS_ERROR = "on_user_friends_error";

    explicit SocialEvent(std::string type, EventData data = {}, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<SocialEvent>(); }
};

}  // namespace qx::social
