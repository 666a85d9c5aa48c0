/*
 * Supplies the VK specifics to the shared web sign-in: the dialog's addresses and grant, the
 * reading of a redirect into a record, and the connector for VK's API. Unlike the Facebook one,
 * the record takes its user id straight from the redirect, so no profile read is needed to learn
 * it.
 */
#include "social/realms/LocalVKManager.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"

namespace qx::social {

namespace {

WebSignInManager::Dialog dialogOf(const LocalVKManager::Settings& s) {
    return {s.oauthHost + LocalVKManager::AUTH_PATH,
            s.oauthHost + LocalVKManager::TOKEN_PATH,
            sdk::ImplicitGrant{std::to_string(s.appId),
                               s.oauthHost + LocalVKManager::REDIRECT_PATH,
                               s.scope,
                               {{"display", "mobile"}}},
            LocalVKManager::DENIED_MARKER,
            s.stage,
            "VK"};
}

}  // namespace

LocalVKManager::LocalVKManager(const Settings& settings, net::IHttpClient& http, sdk::WebViewFactory webViews,
                               PriorityKeyDownEventDispatcher* keys, CurrentDateTimeUtil& clock,
                               logging::LoggerPtr logger)
    : ConnectedManager(dialogOf(settings), http, std::move(webViews), keys, clock, std::move(logger)),
      requestURI_(settings.requestURI),
      apiVersion_(settings.apiVersion) {}

LocalVKManager::~LocalVKManager() = default;

AuthSocialData LocalVKManager::readRecord(const sdk::AccessTokenResult& result) {
    AuthSocialData record;
    // All three parameters are required: at() throws for a missing one, and std::stod for a
    // lifetime that doesn't start with a number. "86400" is stored as 86400 seconds.
    const std::string& token = result.parameters.at("access_token");
    if (!StringUtil::isTextValid(token)) {
        throw std::runtime_error("blank access token");
    }
    record.token = token;
    record.userId = result.parameters.at("user_id");
    record.expiresInSeconds = std::stod(result.parameters.at("expires_in"));
    record.storedTimeSeconds = clientSeconds();
    return record;
}

void LocalVKManager::makeConnector(const AuthSocialData& record) {
    // The new connector is built before the old one is released, so if its constructor throws, the
    // earlier one stays in place.
    connector_ = std::make_unique<VKAPIConnector>(http(), record.token.value_or(""), requestURI_, apiVersion_,
                                                  logger());
}

void LocalVKManager::dropConnector() {
    connector_.reset();
}

}  // namespace qx::social
