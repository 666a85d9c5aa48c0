#include "users/profile/UserInfoService.h"

#include "core/utils/StringUtil.h"
#include "users/profile/UserBaseModel.h"
#include "users/records/UserContracts.h"
#include "users/profile/UserService.h"

namespace qx {

server::Result GetMyUserInfoResultProcessor::apply(const server::Result& value) {
    const auto* record = value.get<GetMyUserInfoContract>();
    if (record == nullptr) {
        return value;
    }
    GetMyUserInfoContract out = *record;
    if (out.profile && !out.isPaid) {
        out.isPaid = out.profile->spentMoney > 0;
    }
    return out;
}

server::Result GetUsersAvatarListResultProcessor::apply(const server::Result& value) {
    const auto* record = value.get<UsersAvatarListContract>();
    if (record == nullptr || !record->users) {
        log_->error("Result data is not valid: {0}", value.toString());
        return false;
    }
    for (const UserAvatarContract& avatar : *record->users) {
        try {
            if (!avatar.globalUserId) {
                continue;
            }
            if (const auto user = users_->getOrCreateUserBaseModel(*avatar.globalUserId)) {
                user->profile().onGetUserAvatarComplete(&avatar);
            }
        } catch (const std::exception& e) {
            log_->error("Invalid parse data: {0}, error: {1}", *record, e.what());
        }
    }
    return true;
}

UserInfoService::UserInfoService(inject::Injector& injector)
    : injector_(injector),
      pokerUser_(injector.getInstance<server::IPokerUserProvider>()),
      user_(injector.getInstance<server::IUserProvider>()),
      auth_(injector.getInstance<server::IAuthProvider>()) {}

void UserInfoService::createUser(std::shared_ptr<server::IResponder> responder, double timeOut,
                                 const nlohmann::json& socialProfile, bool anonymous) {
    user_->createUser(socialProfile, anonymous).addResponder(std::move(responder)).timeOut(timeOut).execute();
}

void UserInfoService::getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string& realm,
                                    const std::string& mobileOS, const std::optional<std::string>& email,
                                    double timeOut) {
    pokerUser_->getMyUserInfo(realm, true, mobileOS, 0, std::nullopt, email)
        .addResponder(std::move(responder))
        .setResultClassType<GetMyUserInfoContract>()
        .setResultProcessor(std::make_shared<GetMyUserInfoResultProcessor>())
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::updateTutorialStep() {
    pokerUser_->updateTutorialStep(4).execute();
}

void UserInfoService::getUserAvatar(std::shared_ptr<server::IResponder> responder,
                                    const std::string& globalUserId, double timeOut) {
    pokerUser_->getUserAvatar(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UserAvatarContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUserProfile(std::shared_ptr<server::IResponder> responder,
                                     const std::string& globalUserId, double timeOut) {
    pokerUser_->getUserProfile(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UserProfileContractWrapper>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUserStatistics(std::shared_ptr<server::IResponder> responder, double timeOut) {
    pokerUser_->getUserStatistics()
        .addResponder(std::move(responder))
        .setResultClassType<UserStatisticsContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUsersAvatarList(std::shared_ptr<server::IResponder> responder,
                                         const std::string& joinedIds, double timeOut) {
    pokerUser_->getUsersAvatarList(joinedIds)
        .addResponder(std::move(responder))
        .setResultClassType<UsersAvatarListContract>()
        .setResultProcessor(std::make_shared<GetUsersAvatarListResultProcessor>(
            injector_.getInstance<UserService>(), injector_.getInstance<logging::ILogger>()))
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::unlockUserSocial(std::shared_ptr<server::IResponder> responder,
                                       const std::string& globalUserId, double timeOut) {
    pokerUser_->unlockUserSocial(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UnlockSocialContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUsersOnlineList(std::shared_ptr<server::IResponder> responder,
                                         const std::string& joinedIds, double timeOut) {
    auth_->getUsersOnlineList(joinedIds)
        .addResponder(std::move(responder))
        .setResultClassType<UsersListOnlineWrapperContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::updateSocialProfile(std::shared_ptr<server::IResponder> responder,
                                          const nlohmann::json& socialProfile, double timeOut) {
    pokerUser_->updateSocialProfile(socialProfile)
        .addResponder(std::move(responder))
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::joinSocialGroup() {
    pokerUser_->joinSocialGroup().execute();
}

}  // namespace qx
