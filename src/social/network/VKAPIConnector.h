/*
 * Offers three VK calls and a static adapter over them; each call returns a request that is queued
 * in the connector but not started.
 */
#pragma once

#include <memory>
#include <string>

#include "social/network/Request.h"

namespace qx::social {

// VK's web API methods with the token and the API version added to every call.
class VKAPIConnector {
public:
    // The token comes before the address here, while FacebookAPIConnector takes them the other way
    // round; both are strings, so swapped arguments still compile.
    VKAPIConnector(net::IHttpClient& http, std::string accessToken, std::string requestURI,
                   std::string apiVersion, logging::LoggerPtr logger);

    std::shared_ptr<Request> usersGet(const std::string& fields);
    std::shared_ptr<Request> friendsGetAppUsers();
    std::shared_ptr<Request> groupsIsMember(const std::string& groupId, const std::string& userId);

private:
    std::shared_ptr<Request> makeRequest(const std::string& method, Request::Variables variables);

    // Held by reference, so the client has to outlive the connector and its requests.
    net::IHttpClient& http_;
    std::string accessToken_;
    std::string requestURI_;
    std::string apiVersion_;
    logging::LoggerPtr logger_;
    APIManager requests_;
};

// VK's requests behind a manager's reads.
struct VKReads {
    using Connector = VKAPIConnector;
    // These names and parameters match those of OKReads, so code written against one can take the
    // other by its type.
    static std::shared_ptr<Request> profile(Connector& api, const std::string& fields) {
        return api.usersGet(fields);
    }
    static std::shared_ptr<Request> friends(Connector& api) { return api.friendsGetAppUsers(); }
    static std::shared_ptr<Request> groupMember(Connector& api, const std::string& groupId,
                                                const std::string& userId) {
        return api.groupsIsMember(groupId, userId);
    }
};

}  // namespace qx::social
