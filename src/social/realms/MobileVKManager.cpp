#include "social/realms/MobileVKManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/sdk/VKSignInKit.h"
#include "social/realms/VKEvent.h"

namespace qx::social {

namespace {

std::vector<std::string> permissionsOf(const std::string& scope) {
    std::vector<std::string> permissions;
    for (std::size_t start = 0; start <= scope.size();) {
        const std::size_t comma = std::min(scope.find(',', start), scope.size());
        permissions.push_back(scope.substr(start, comma - start));
        start = comma + 1;
    }
    return permissions;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

MobileVKManager::MobileVKManager(Settings settings, std::shared_ptr<sdk::IVKSignInKit> kit,
                                 net::IHttpClient& http, CurrentDateTimeUtil& clock,
                                 logging::LoggerPtr logger)
    : ConnectedManager(std::move(kit), http, clock, std::move(logger)), settings_(std::move(settings)) {}

MobileVKManager::~MobileVKManager() = default;

void MobileVKManager::makeConnector(const std::string& token) {
    connector_ =
        std::make_unique<VKAPIConnector>(http_, token, settings_.requestURI, settings_.apiVersion, logger_);
}

void MobileVKManager::init() {
    std::string failure;
    try {
        kit_->initialize(std::to_string(settings_.appId), true);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Raised outside the guard: what the listeners throw is theirs.
    if (failure.empty()) {
        raise<VKEvent>(ManagerAnswer::InitSuccess);
    } else {
        raise<VKEvent>(ManagerAnswer::InitError, failure);
    }
}

void MobileVKManager::initFromStoredData(const AuthSocialData& record) {
    makeConnector(record.token.value_or(""));
    init();
}

void MobileVKManager::login() {
    authorized_ =
        kit_->authorized.connect([this](const std::optional<std::string>& error) { onAuthorized(error); });
    kit_->authorize(permissionsOf(settings_.scope));
}

void MobileVKManager::onAuthorized(const std::optional<std::string>& error) {
    // The kit answers each authorization once.
    authorized_.disconnect();
    const bool hasError = error && !error->empty();
    const std::optional<sdk::VKAccessToken> token = hasError ? std::nullopt : kit_->accessToken();
    // A blank token is no token: the API would refuse every call made with it.
    if (token && StringUtil::isTextValid(token->accessToken)) {
        AuthSocialData record;
        record.userId = token->userId;
        record.token = token->accessToken;
        record.expiresInSeconds = token->expiresInSeconds;
        record.storedTimeSeconds = clock_.getClientUTCDateTimeSeconds();
        makeConnector(token->accessToken);
        raise<VKEvent>(ManagerAnswer::LoginSuccess, record);
        return;
    }
    if (hasError && lowerCase(*error).find(lowerCase(USER_DENIED)) != std::string::npos) {
        raise<VKEvent>(ManagerAnswer::LoginCanceled, *error);
        return;
    }
    raise<VKEvent>(ManagerAnswer::LoginError, hasError ? EventData(*error) : EventData());
}

void MobileVKManager::logout() {
    authorized_.disconnect();
    tokenUpdated_ = kit_->accessTokenUpdated.connect([this] { onTokenUpdated(); });
    kit_->logout();
}

void MobileVKManager::onTokenUpdated() {
    tokenUpdated_.disconnect();
    connector_.reset();
    raise<VKEvent>(kit_->isLoggedIn() ? ManagerAnswer::LogoutError : ManagerAnswer::LogoutSuccess);
}

}  // namespace qx::social
