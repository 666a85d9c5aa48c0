/*
 * Turns each VK method into a queued request whose address is the base address plus the method
 * name.
 */
#include "social/network/VKAPIConnector.h"

#include "social/network/VKResponseDataParser.h"

namespace qx::social {

// An empty apiVersion falls back to "3.0", so the v parameter is never sent blank.
VKAPIConnector::VKAPIConnector(net::IHttpClient& http, std::string accessToken, std::string requestURI,
                               std::string apiVersion, logging::LoggerPtr logger)
    : http_(http),
      accessToken_(std::move(accessToken)),
      requestURI_(std::move(requestURI)),
      apiVersion_(apiVersion.empty() ? std::string("3.0") : std::move(apiVersion)),
      logger_(std::move(logger)) {}

// requestURI_ is joined to the method without a separator, so it has to end in one: "method/" and
// "users.get" give "method/users.get". The list comes by value because the token and version are
// appended to it.
std::shared_ptr<Request> VKAPIConnector::makeRequest(const std::string& method,
                                                     Request::Variables variables) {
    variables.emplace_back("access_token", accessToken_);
    variables.emplace_back("v", apiVersion_);
    return requests_.makeRequest(http_, requestURI_ + method, std::move(variables),
                                 std::make_shared<VKResponseDataParser>(), logger_);
}

std::shared_ptr<Request> VKAPIConnector::usersGet(const std::string& fields) {
    return makeRequest("users.get", {{"fields", fields}});
}

std::shared_ptr<Request> VKAPIConnector::friendsGetAppUsers() {
    return makeRequest("friends.getAppUsers", {});
}

std::shared_ptr<Request> VKAPIConnector::groupsIsMember(const std::string& groupId,
                                                        const std::string& userId) {
    return makeRequest("groups.isMember", {{"group_id", groupId}, {"user_id", userId}});
}

}  // namespace qx::social
