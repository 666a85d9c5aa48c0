#pragma once

namespace qx::theme {

// The sign-out the session notices lead to: the application raises the social
// service's "on_user_logout", which ends the game, signs out and starts the start-up
// again in its after-logout form.
class IUserLogout {
public:
    virtual ~IUserLogout() = default;
    virtual void logout() = 0;
};

}  // namespace qx::theme
