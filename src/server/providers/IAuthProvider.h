#pragma once

#include <optional>
#include <string>

#include "server/provider/IProvider.h"
#include "server/providers/AuthData.h"

namespace qx::server {

// Sign-in, registration, keep-alive, logout and online status; "auth_provider".
class IAuthProvider : public virtual IProvider {
public:
    virtual RequestBuilder authUser(const AuthData& authData) = 0;
    virtual RequestBuilder logout() = 0;
    // The server's "register" (a C++ keyword): message type 1, the user's global
    // id, and "request_key" with the referrer, void when there is none.
    virtual RequestBuilder registerUser(const std::string& globalUserId,
                                        const std::optional<std::string>& referSocialId = std::nullopt) = 0;
    // Message type 4 and the user's global id.
    virtual RequestBuilder keepAlive(const std::string& globalUserId) = 0;
    virtual RequestBuilder isUserOnline(const std::string& globalUserId) = 0;
    // The global ids joined with commas.
    virtual RequestBuilder getUsersOnlineList(const std::string& globalUserIds) = 0;
};

}  // namespace qx::server
