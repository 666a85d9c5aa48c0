#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IUserProvider.h"

namespace qx::server {

class UserProvider final : public Provider, public IUserProvider {
public:
    static constexpr const char* NAME = "UserProvider";
    static constexpr const char* DESTINATION = "user_provider";

    explicit UserProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    explicit UserProvider(inject::Injector& injector)
        : UserProvider(*injector.getInstance<runtime::IRuntime>()) {}

    RequestBuilder createUser(const nlohmann::json& user, bool anonymous) override {
        return request("createUser", {{"user", user}, {"anonymous", anonymous}});
    }
    RequestBuilder getFriendUserInfo(const std::string& globalUserId) override {
        return request("getFriendUserInfo", {{"friendGlobalId", globalUserId}});
    }
};

}  // namespace qx::server
