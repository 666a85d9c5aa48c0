#pragma once

#include <memory>
#include <string>

#include "platform/inject/InjectFwd.h"
#include "server/IResponder.h"
#include "server/providers/AuthData.h"

namespace qx::server {

class IConnectionService;

// The sign-in and the registration of the auth provider, executed at once.
class AuthService {
public:
    explicit AuthService(inject::Injector& injector);

    // "authUser"; the reply is read as AuthContract.
    void auth(const AuthData& authData, std::shared_ptr<IResponder> responder, double timeOutSeconds);
    // "register" without a referrer; the reply is not typed.
    void registerUser(const std::string& globalUserId, std::shared_ptr<IResponder> responder,
                      double timeOutSeconds);

private:
    std::shared_ptr<IConnectionService> connection_;
};

}  // namespace qx::server
