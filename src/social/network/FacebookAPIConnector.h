#pragma once

#include <memory>
#include <string>

#include "social/network/Request.h"

namespace qx::social {

// The Graph API calls of the realm; neither the root nor the token may be blank.
class FacebookAPIConnector {
public:
    static constexpr const char* VALUE_NOT_VALID = "Value is not valid";
    static constexpr const char* FRIENDS_LIMIT = "100";

    FacebookAPIConnector(net::IHttpClient& http, std::string requestURI, std::string accessToken,
                         logging::LoggerPtr logger);

    std::shared_ptr<Request> getMyUser(const std::string& fields);
    // The first page of the friends who use the application, at most 100.
    std::shared_ptr<Request> getAppFriends();

private:
    net::IHttpClient& http_;
    std::string requestURI_;
    std::string accessToken_;
    logging::LoggerPtr logger_;
    APIManager requests_;
};

// The Graph API's requests behind a manager's reads; Facebook has no group test.
struct FBReads {
    using Connector = FacebookAPIConnector;
    static std::shared_ptr<Request> profile(Connector& api, const std::string& fields) {
        return api.getMyUser(fields);
    }
    static std::shared_ptr<Request> friends(Connector& api) { return api.getAppFriends(); }
};

}  // namespace qx::social
