#pragma once

#include <memory>
#include <string>

#include "social/network/Request.h"

namespace qx::social {

// Odnoklassniki's REST methods, each signed with the session secret key.
class OKAPIConnector {
public:
    OKAPIConnector(net::IHttpClient& http, std::string restEndpoint, std::string publicKey,
                   std::string accessToken, std::string sessionSecretKey, logging::LoggerPtr logger);

    std::shared_ptr<Request> getCurrentUser(const std::string& fields);
    std::shared_ptr<Request> friends_getAppUsers();
    std::shared_ptr<Request> group_getUserGroupsByIds(const std::string& groupId, const std::string& userId);

    // The signature of the signed pairs: sorted by name ignoring case, written as
    // name=value one after another, the secret appended, MD5 in lower-case hex.
    static std::string signature(Request::Variables signedPairs, const std::string& sessionSecretKey);

private:
    std::shared_ptr<Request> makeRequest(const std::string& method, const Request::Variables& own);

    net::IHttpClient& http_;
    std::string restEndpoint_;
    std::string publicKey_;
    std::string accessToken_;
    std::string sessionSecretKey_;
    logging::LoggerPtr logger_;
    APIManager requests_;
};

// A manager's reads: a call of its connector, or "No access token" to the handler
// while it has none.
struct OKReads {
    static void getProfile(OKAPIConnector* connector, const std::string& fields,
                           Handler<nlohmann::json> handler);
    static void getFriends(OKAPIConnector* connector, Handler<nlohmann::json> handler);
    static void groupsIsMember(OKAPIConnector* connector, const std::string& groupId,
                               const std::string& userId, Handler<nlohmann::json> handler);
};

}  // namespace qx::social
