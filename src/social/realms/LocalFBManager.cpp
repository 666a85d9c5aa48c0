/*
 * Supplies the Facebook specifics to the shared web sign-in: the dialog's addresses and grant, the
 * reading of the redirect's parameters into a record, and the connector for the Graph API. The
 * record made from a sign-in is what the connector is later built from, through its token.
 */
#include "social/realms/LocalFBManager.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"

namespace qx::social {

namespace {

// A free function because its result goes to the base constructor, before this class's own members
// exist.
WebSignInManager::Dialog dialogOf(const LocalFBManager::Settings& s) {
    std::string scope;
    for (const std::string& permission : s.readPermissions) {
        // The comma goes before each permission but the first: "email" and "user_friends" give
        // "email,user_friends", and an empty list gives an empty scope.
        scope += (scope.empty() ? "" : ",") + permission;
    }
    return {s.webHost + LocalFBManager::AUTH_PATH,
            s.graphRoot + LocalFBManager::TOKEN_PATH,
            sdk::ImplicitGrant{s.appId, s.redirectURI, scope, {}},
            std::string(),
            s.stage,
            "Facebook"};
}

}  // namespace

LocalFBManager::LocalFBManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                               PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                               logging::LoggerPtr logger)
    : ConnectedManager(dialogOf(settings), http, std::move(webViews), keys, clock, std::move(logger)),
      graphRoot_(settings.graphRoot) {}

LocalFBManager::~LocalFBManager() = default;

AuthSocialData LocalFBManager::readRecord(const sdk::AccessTokenResult& result) {
    AuthSocialData record;
    // Both at() calls throw when the parameter is absent, and std::stod throws on text that is no
    // number, so no half-filled record is returned.
    const std::string& token = result.parameters.at("access_token");
    if (!StringUtil::isTextValid(token)) {
        throw std::runtime_error("blank access token");
    }
    record.token = token;
    record.expiresInSeconds = std::stod(result.parameters.at("expires_in"));
    record.storedTimeSeconds = clientSeconds();
    return record;
}

void LocalFBManager::makeConnector(const AuthSocialData& record) {
    const std::string token = record.token.value_or("");
    try {
        connector_ = std::make_unique<FacebookAPIConnector>(http(), graphRoot_, token, logger());
    } catch (const std::invalid_argument&) {
        connector_.reset();  // a blank token: the API answers "No access token"
    }
}

void LocalFBManager::dropConnector() {
    connector_.reset();
}

}  // namespace qx::social
