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

// Odnoklassniki's requests behind a manager's reads.
struct OKReads {
    using Connector = OKAPIConnector;
    static std::shared_ptr<Request> profile(Connector& api, const std::string& fields) {
        return api.getCurrentUser(fields);
    }
    static std::shared_ptr<Request> friends(Connector& api) { return api.friends_getAppUsers(); }
    static std::shared_ptr<Request> groupMember(Connector& api, const std::string& groupId,
                                                const std::string& userId) {
        return api.group_getUserGroupsByIds(groupId, userId);
    }
};

}  // namespace qx::social
