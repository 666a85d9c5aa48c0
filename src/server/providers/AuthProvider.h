/*
 * Declares the provider for sign-in and presence calls, which joins the shared request code of
 * Provider to IAuthProvider and is built from a runtime or from an injector that supplies one.
 */
#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IAuthProvider.h"

namespace qx::server {

class AuthProvider final : public Provider, public IAuthProvider {
public:
    static constexpr const char* NAME = "AuthProvider";
    static constexpr const char* DESTINATION = "auth_provider";

    explicit AuthProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    // The runtime is dereferenced at once, so the injector must be able to supply it by then.
    explicit AuthProvider(inject::Injector& injector)
        : AuthProvider(*injector.getInstance<runtime::IRuntime>()) {}

    RequestBuilder authUser(const AuthData& authData) override;
    RequestBuilder logout() override;
    // Default arguments follow the static type: a call through IAuthProvider uses the default
    // declared there, not this one.
    RequestBuilder registerUser(const std::string& globalUserId,
                                const std::optional<std::string>& referSocialId = std::nullopt) override;
    RequestBuilder keepAlive(const std::string& globalUserId) override;
    RequestBuilder isUserOnline(const std::string& globalUserId) override;
    RequestBuilder getUsersOnlineList(const std::string& globalUserIds) override;
};

}  // namespace qx::server
