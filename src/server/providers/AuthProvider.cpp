/*
 * Builds the sign-in, session and presence requests by handing a method name and, where needed, a
 * JSON body to Provider; registration and keep-alive put the user id in extra headers and leave
 * the body an empty object.
 */
#include "server/providers/AuthProvider.h"

namespace qx::server {

using nlohmann::json;

RequestBuilder AuthProvider::authUser(const AuthData& authData) {
    return request("authUser", records::toJson(authData));
}

RequestBuilder AuthProvider::logout() {
    return request("logout");
}

RequestBuilder AuthProvider::registerUser(const std::string& globalUserId,
                                          const std::optional<std::string>& referSocialId) {
    // A local passed by address: the pointer must not be used after this method returns.
    SendHeaders extra;
    extra.globalUserId(globalUserId);
    extra.messageType(SendHeaders::MSG_TYPE_REGISTER);
    // Without a referSocialId the header is still added, with a JSON null as its value.
    extra.addHeader(SendHeaders::REQUEST_KEY, referSocialId ? json(*referSocialId) : json(nullptr));
    return request("register", json::object(), &extra);
}

RequestBuilder AuthProvider::keepAlive(const std::string& globalUserId) {
    SendHeaders extra;
    extra.globalUserId(globalUserId);
    extra.messageType(SendHeaders::MSG_TYPE_KEEP_ALIVE);
    return request("keepAlive", json::object(), &extra);
}

RequestBuilder AuthProvider::isUserOnline(const std::string& globalUserId) {
    return request("isUserOnline", {{"friendGlobalId", globalUserId}});
}

RequestBuilder AuthProvider::getUsersOnlineList(const std::string& globalUserIds) {
    return request("getUsersOnlineList", {{"globalUserIds", globalUserIds}});
}

}  // namespace qx::server
