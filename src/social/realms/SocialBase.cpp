#include "social/realms/SocialBase.h"

#include <cmath>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"

namespace qx::social {

SocialBase::SocialBase(inject::Injector& injector)
    : logger_(injector.getInstance<logging::ILogger>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      random_(injector.getInstance<Random>()) {}

SocialBase::~SocialBase() = default;

server::AuthData SocialBase::authData() const {
    server::AuthData data;
    data.realm = realm();
    if (authSocialData_) {
        data.socialId = authSocialData_->userId.value_or("");
        data.authKey = authSocialData_->token.value_or("");
    }
    return data;
}

bool SocialBase::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    return record && record->realm && StringUtil::isTextValid(*record->realm);
}

bool SocialBase::isValidUserModel(const std::optional<UserSocialModel>& profile) const {
    return profile && profile->userIdSocial && StringUtil::isTextValid(*profile->userIdSocial);
}

std::string SocialBase::getDeviceLanguage() const {
    return runtime_->platform().language;
}

bool SocialBase::isShortNickname(const std::string& nickName) {
    return StringUtil::length(nickName) <= SHORT_NICKNAME;
}

std::string SocialBase::gamerNickname() {
    return GAMER + std::to_string(random_->getInt(GAMER_MIN, GAMER_MAX));
}

void SocialBase::setSocialAuthData(const AuthSocialData& record) {
    if (!isValidAuthSocialData(record)) {
        throw SocialDataError(INVALID_AUTH_SOCIAL_DATA);
    }
    authSocialData_ = record;
}

void SocialBase::setUserModel(UserSocialModel profile) {
    if (!isValidUserModel(profile)) {
        throw SocialDataError(INVALID_USER_MODEL);
    }
    profile.nickName = StringUtil::trimWhitespace(profile.nickName);
    if (isShortNickname(profile.nickName)) {
        profile.nickName = gamerNickname();
    }
    userSocialModel_ = std::move(profile);
}

void SocialBase::setFriendsIds(const std::optional<std::vector<std::string>>& ids) {
    if (!ids) {
        throw SocialDataError(INVALID_FRIENDS_DATA);
    }
    // Emptied and filled in place: a list read earlier through friendsIds() follows.
    friendsIds_.assign(ids->begin(), ids->end());
}

UserSocialModel SocialBase::createBaseSocialUserModel(const std::string& socialNetType) const {
    UserSocialModel profile;
    profile.socialNetType = socialNetType;
    profile.locale = getDeviceLanguage();
    profile.gender = 0;
    return profile;
}

double SocialBase::tokenSecondsTimeLeft(const AuthSocialData& record) const {
    if (!record.storedTimeSeconds || !record.expiresInSeconds) {
        return std::nan("");
    }
    return *record.storedTimeSeconds + *record.expiresInSeconds - clock_->getClientUTCDateTimeSeconds();
}

bool SocialBase::isValidToken(const AuthSocialData& record) const {
    if (!record.token || !StringUtil::isTextValid(*record.token)) {
        return false;
    }
    // NaN (no lifetime or no stored time) fails the comparison.
    return tokenSecondsTimeLeft(record) >= -1.0 ||
           (record.expiresInSeconds && *record.expiresInSeconds == -1.0);
}

}  // namespace qx::social
