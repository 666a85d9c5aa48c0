/*
 * Builds the parameter lists of REST calls, signs them and queues them as requests that the caller
 * still has to execute. Each public request method names its REST method and its own parameters;
 * makeRequest adds the common ones and the signature and attaches an OKResponseDataParser.
 */
#include "social/network/OKAPIConnector.h"

#include <algorithm>
#include <cctype>

#include "social/network/Md5.h"
#include "social/network/OKResponseDataParser.h"

namespace qx::social {

namespace {

constexpr const char* kFormat = "json";

// The unsigned char parameters matter: std::tolower is undefined for negative values, which a
// plain char may hold.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

}  // namespace

OKAPIConnector::OKAPIConnector(net::IHttpClient& http, std::string restEndpoint, std::string publicKey,
                               std::string accessToken, std::string sessionSecretKey,
                               logging::LoggerPtr logger)
    : http_(http),
      restEndpoint_(std::move(restEndpoint)),
      publicKey_(std::move(publicKey)),
      accessToken_(std::move(accessToken)),
      sessionSecretKey_(std::move(sessionSecretKey)),
      logger_(std::move(logger)) {}

// The pairs come by value, so sorting them leaves the caller's list as it was. For getCurrentUser
// the order becomes application_key, fields, format, method, with each value running straight into
// the next name.
std::string OKAPIConnector::signature(Request::Variables signedPairs, const std::string& sessionSecretKey) {
    std::stable_sort(signedPairs.begin(), signedPairs.end(),
                     [](const auto& a, const auto& b) { return lessIgnoringCase(a.first, b.first); });
    std::string text;
    for (const auto& [name, value] : signedPairs) {
        text += name + "=" + value;
    }
    return md5Hex(text + sessionSecretKey);
}

std::shared_ptr<Request> OKAPIConnector::makeRequest(const std::string& method,
                                                     const Request::Variables& own) {
    // access_token and sig are sent but not signed. Any other parameter has to go into both lists,
    // or the signature no longer covers what is sent.
    Request::Variables signedPairs{{"application_key", publicKey_}, {"method", method}, {"format", kFormat}};
    signedPairs.insert(signedPairs.end(), own.begin(), own.end());
    Request::Variables variables{{"application_key", publicKey_},
                                 {"method", method},
                                 {"access_token", accessToken_},
                                 {"sig", signature(signedPairs, sessionSecretKey_)},
                                 {"format", kFormat}};
    variables.insert(variables.end(), own.begin(), own.end());
    return requests_.makeRequest(http_, restEndpoint_, std::move(variables),
                                 std::make_shared<OKResponseDataParser>(), logger_);
}

std::shared_ptr<Request> OKAPIConnector::getCurrentUser(const std::string& fields) {
    return makeRequest("users.getCurrentUser", {{"fields", fields}});
}

std::shared_ptr<Request> OKAPIConnector::friends_getAppUsers() {
    return makeRequest("friends.getAppUsers", {});
}

std::shared_ptr<Request> OKAPIConnector::group_getUserGroupsByIds(const std::string& groupId,
                                                                  const std::string& userId) {
    return makeRequest("group.getUserGroupsByIds", {{"group_id", groupId}, {"uids", userId}});
}

}  // namespace qx::social
