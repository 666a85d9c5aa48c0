#include "social/realms/SocialService.h"

#include <exception>
#include <stdexcept>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/utils/Random.h"
#include "platform/inject/Injector.h"
#include "social/model/LocalStorageService.h"
#include "social/model/SocialEvent.h"
#include "social/realms/SocialBase.h"
#include "social/realms/SocialImplFactory.h"

#ifndef QX_APPLICATION_ID
#error "QX_APPLICATION_ID names the application"
#endif

namespace qx::social {

SocialService::SocialService(inject::Injector& injector)
    : injector_(injector),
      storage_(injector.getInstance<LocalStorageService>()),
      logger_(injector.getInstance<logging::ILogger>()),
      storageKey_(std::string(STORAGE_KEY_PREFIX) + QX_APPLICATION_ID),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()) {}

SocialService::~SocialService() = default;

ISocial& SocialService::social() const {
    if (!social_) {
        throw std::logic_error(SOCIAL_NULL);
    }
    return *social_;
}

void SocialService::send(const char* type) {
    dispatchEventClassWith<SocialEvent>(type);
}

bool SocialService::chooseSocial(const std::string& realm) {
    if (social_ && social_->realm() == realm) {
        return true;
    }
    if (social_) {
        dropped_.push_back(std::move(social_));
    }
    std::shared_ptr<SocialImplFactory> factory =
        injector_.hasMapping<SocialImplFactory>()
            ? injector_.getInstance<SocialImplFactory>()
            : std::shared_ptr<SocialImplFactory>(injector_.instantiate<SocialImplFactory>());
    try {
        social_ = factory->getSocialInstanceByRealm(realm);
    } catch (const std::exception& error) {
        logger_->error("No adapter for the realm: {0}", error.what());
        social_.reset();
    }
    return social_ != nullptr;
}

void SocialService::removeRecord() {
    try {
        storage_->removeData(storageKey_);
    } catch (const std::exception& error) {
        logger_->warn("Non critical error: {0}", error.what());
    }
}

void SocialService::auth(const std::string& realm) {
    if (!chooseSocial(realm)) {
        send(SocialEvent::ON_AUTH_ERROR);
        return;
    }
    social_->auth(*this);
}

void SocialService::authFromStoredData() {
    std::optional<AuthSocialData> record;
    try {
        record = storage_->getRecord(storageKey_);
    } catch (const std::exception& error) {
        logger_->error("Stored sign-in record unreadable: {0}", error.what());
    }
    if (!record || !chooseSocial(record->realm.value_or(""))) {
        send(SocialEvent::ON_AUTH_FROM_STORED_ERROR);
        return;
    }
    social_->authFromStoredData(*record, *this);
}

void SocialService::getMyUserModel() {
    social().getMyUserModel(*this);
}

void SocialService::getMyFriends() {
    social().getMyFriends(*this);
}

void SocialService::groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) {
    social().groupIsMember(userId, listener);
}

void SocialService::logout() {
    logger_->info("logout, realm: {0}", social().realm());
    social().logout();
    dropped_.push_back(std::move(social_));
    removeRecord();
}

bool SocialService::isAuthorized() const {
    return social_ && social_->isAuthorized();
}

server::AuthData SocialService::authData() const {
    server::AuthData data = social().authData();
    data.isMobile = true;
    return data;
}

std::string SocialService::realm() const {
    return social().realm();
}

std::string SocialService::socialNetType() const {
    return social().socialNetType();
}

const std::optional<UserSocialModel>& SocialService::userSocialModel() const {
    return social().userSocialModel();
}

std::vector<std::string>& SocialService::friendsIds() const {
    return social().friendsIds();
}

std::string SocialService::userIdSocial() const {
    const std::optional<UserSocialModel>& profile = social().userSocialModel();
    if (!profile || !profile->userIdSocial) {
        throw std::logic_error("The social profile has not been read");
    }
    return *profile->userIdSocial;
}

void SocialService::onAuthCompleteHandler(ISocial& social, const AuthSocialData& /*record*/) {
    try {
        if (social.authSocialData()) {
            storage_->setData(storageKey_, social.authSocialData()->toJson());
        }
    } catch (const std::exception& error) {
        logger_->error("Sign-in record not stored: {0}", error.what());
    }
    send(SocialEvent::ON_AUTH_COMPLETE);
}

void SocialService::onAuthErrorHandler(ISocial& social, const SocialFailure& error) {
    // Names the record's kind only: adapters' texts never carry tokens, records do.
    logger_->error("On auth error: {0}, realm: {1}, record: {2}", error.message, social.realm(),
                   social.authSocialData() ? social.authSocialData()->describe() : std::string("null"));
    send(SocialEvent::ON_AUTH_ERROR);
}

void SocialService::onAuthCancelHandler(ISocial& /*social*/) {
    send(SocialEvent::ON_AUTH_CANCEL);
}

void SocialService::onUserAuthFromStoredCompleteHandler(ISocial& /*social*/,
                                                        const AuthSocialData& /*record*/) {
    send(SocialEvent::ON_AUTH_FROM_STORED_COMPLETE);
}

void SocialService::onUserAuthFromStoredErrorHandler(ISocial& social, const SocialFailure& error) {
    logger_->warn("Stored sign-in refused: {0}, realm: {1}", error.message, social.realm());
    removeRecord();
    send(SocialEvent::ON_AUTH_FROM_STORED_ERROR);
}

void SocialService::onGetMyUserSocialModelResultHandler(ISocial& /*social*/, UserSocialModel& profile) {
    if (SocialBase::isShortNickname(profile.nickName)) {
        profile.nickName = SocialBase::GAMER + std::to_string(injector_.getInstance<Random>()->getInt(
                                                   SocialBase::GAMER_MIN, SocialBase::GAMER_MAX));
    } else {
        profile.nickName = cutToUtf16Units(profile.nickName, NICKNAME_UNITS);
    }
    send(SocialEvent::ON_USER_SOCIAL_MODEL_RESULT);
}

void SocialService::onGetMyUserSocialModelErrorHandler(ISocial& /*social*/, const SocialFailure& error) {
    logger_->error("Social profile not read: {0}", error.message);
    send(SocialEvent::ON_USER_SOCIAL_MODEL_ERROR);
}

void SocialService::onGetMyFriendsSocialModelResultHandler(ISocial& /*social*/,
                                                           const std::vector<std::string>& /*ids*/) {
    send(SocialEvent::ON_USER_FRIENDS_RESULT);
}

void SocialService::onGetMyFriendsSocialModelErrorHandler(ISocial& /*social*/, const SocialFailure& error) {
    logger_->error("Social friends not read: {0}", error.message);
    send(SocialEvent::ON_USER_FRIENDS_ERROR);
}

std::string SocialService::cutToUtf16Units(const std::string& text, std::size_t units) {
    std::size_t used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t cost = length == 4 ? 2 : 1;
        if (used + cost > units) {
            break;
        }
        used += cost;
        at = std::min(text.size(), at + length);
    }
    return text.substr(0, at);
}

std::optional<std::string> SocialService::composeSocialURL(const SocialAttributesContract& contract) {
    if (contract.link) {
        return contract.link;
    }
    if (!contract.socialId || contract.socialId->empty() || !contract.socialType ||
        contract.socialType->empty()) {
        return std::nullopt;
    }
    static const std::pair<const char*, const char*> kPrefixes[] = {
        {"FB", "https://www.facebook.com/app_scoped_user_id/"},
        {"VK", "http://vk.com/id"},
        {"OK", "http://ok.ru/profile/"},
        {"MIR", "http://my.mail.ru/mail/"},
        {"FS", "http://fotostrana.ru/user/"},
        {"GOOGLE_PLAY", "https://plus.google.com/"},
    };
    for (const auto& [type, prefix] : kPrefixes) {
        if (*contract.socialType == type) {
            return prefix + *contract.socialId;
        }
    }
    throw std::invalid_argument(UNSUPPORTED_SOCIAL_TYPE + *contract.socialType);
}

}  // namespace qx::social
