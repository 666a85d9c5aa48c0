#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "server/provider/IProvider.h"

namespace qx::server {

// Creation of the server's user and a friend's user information; "user_provider".
class IUserProvider : public virtual IProvider {
public:
    // user: the social profile record as its JSON object (records::toJson).
    virtual RequestBuilder createUser(const nlohmann::json& user, bool anonymous) = 0;
    virtual RequestBuilder getFriendUserInfo(const std::string& globalUserId) = 0;
};

}  // namespace qx::server
