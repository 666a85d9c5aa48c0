#pragma once

#include <memory>

#include "server/IResponder.h"
#include "social/model/UserSocialModel.h"

namespace qx::social {

// The user data's requests that the sign-in sends.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;
    // "updateSocialProfile" with {user}; the responder gets the reply, the error or the time-out.
    virtual void updateSocialProfile(std::shared_ptr<server::IResponder> responder,
                                     const UserSocialModel& user, int timeOutSeconds) = 0;
    // "joinSocialGroup" with an empty body; nothing awaited.
    virtual void joinSocialGroup() = 0;
};

}  // namespace qx::social
