#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/errors/Handler.h"
#include "social/model/AuthSocialData.h"

namespace qx::social {

// What a network's manager answers to init, login and logout.
struct NetworkEvent {
    static constexpr const char* INIT_SUCCESS = "init_success";
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* ON_LOGIN_SUCCESS = "on_login_success";
    static constexpr const char* ON_LOGIN_ERROR = "on_login_error";
    static constexpr const char* ON_LOGIN_CANCELED = "on_login_canceled";
    static constexpr const char* LOGOUT_SUCCESS = "logout_success";
    static constexpr const char* LOGOUT_ERROR = "logout_error";

    std::string type;
    std::optional<AuthSocialData> record;  // with ON_LOGIN_SUCCESS
    std::string data;                      // a failure's text; never a token
};

class INetworkManager {
public:
    using Listener = std::function<void(const NetworkEvent&)>;

    virtual ~INetworkManager() = default;
    // The one listener of init, login and logout answers (it may answer inside the call).
    virtual void setListener(Listener listener) = 0;
    virtual void init() = 0;
    virtual void initFromStoredData(const AuthSocialData& record) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) = 0;
    virtual void getFriendsAsync(Handler<nlohmann::json> handler) = 0;
    virtual void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                                     Handler<nlohmann::json> handler) = 0;
};

}  // namespace qx::social
