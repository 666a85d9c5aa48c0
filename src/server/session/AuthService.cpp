/*
 * Starts the sign-in and registration requests: each call fetches the auth provider from the
 * connection, sets up the request it returns and executes it. The outcome goes to the responder,
 * not to the caller.
 */
#include "server/session/AuthService.h"

#include <stdexcept>

#include "platform/inject/Injector.h"
#include "server/connection/IConnectionService.h"
#include "server/providers/AuthProvider.h"
#include "server/session/AuthContract.h"

namespace qx::server {

namespace {

// Looked up for each call instead of being kept, so the provider need not be registered when
// AuthService is constructed. If it is missing at the call, the caller gets the logic_error and no
// request is made.
std::shared_ptr<IAuthProvider> authProvider(const IConnectionService& connection) {
    auto provider = connection.getProviderAs<IAuthProvider>(AuthProvider::NAME);
    if (!provider) {
        throw std::logic_error("AuthProvider is not registered");
    }
    return provider;
}

}  // namespace

AuthService::AuthService(inject::Injector& injector)
    : connection_(injector.getInstance<IConnectionService>()) {}

void AuthService::auth(const AuthData& authData, std::shared_ptr<IResponder> responder,
                       double timeOutSeconds) {
    authProvider(*connection_)
        ->authUser(authData)
        .setResultClassType<AuthContract>()
        .addResponder(std::move(responder))
        .timeOut(timeOutSeconds)
        .execute();
}

void AuthService::registerUser(const std::string& globalUserId, std::shared_ptr<IResponder> responder,
                               double timeOutSeconds) {
    authProvider(*connection_)
        ->registerUser(globalUserId)
        .addResponder(std::move(responder))
        .timeOut(timeOutSeconds)
        .execute();
}

}  // namespace qx::server
