/*
 * Turns each user-information call into one provider request, built as a chain that ends in
 * execute(). A caller's responder is moved into the request, so the answer arrives there and not
 * as a return value. Where a chain names a contract, that is the type its result is to be read as.
 * Two chains add a processor: one fills in isPaid, the other applies a list of avatars to user
 * models and leaves a plain bool.
 */
#include "users/profile/UserInfoService.h"

#include "core/utils/StringUtil.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/records/UserContracts.h"

namespace qx {

// A value of another type goes back unchanged, as there is no profile to look at.
server::Result GetMyUserInfoResultProcessor::apply(const server::Result& value) {
    const auto* record = value.get<GetMyUserInfoContract>();
    if (record == nullptr) {
        return value;
    }
    // The input is const, so the change is made on a copy.
    GetMyUserInfoContract out = *record;
    // The flag is only ever raised: false with spentMoney 5 becomes true, false with 0 stays
    // false, and true is kept without looking at the profile.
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
        // Caught per avatar, so one bad entry is logged and the rest are still applied.
        try {
            if (!avatar.globalUserId) {
                continue;
            }
            // A null user is skipped. The avatar is passed as a pointer into the record, so it is
            // valid only as long as that result.
            if (const auto user = users_->getOrCreateUserBaseModel(*avatar.globalUserId)) {
                user->profile().onGetUserAvatarComplete(&avatar);
            }
        } catch (const std::exception& e) {
            log_->error("Invalid parse data: {0}, error: {1}", *record, e.what());
        }
    }
    // Means the list was present, not that each entry was applied: with one entry lacking an id
    // and another throwing, the answer is still true.
    return true;
}

UserInfoService::UserInfoService(Services services) : services_(std::move(services)) {}

// Goes through the user provider, not the poker user one, and names no result type.
void UserInfoService::createUser(std::shared_ptr<server::IResponder> responder, double timeOut,
                                 const nlohmann::json& socialProfile, bool anonymous) {
    services_.user->createUser(socialProfile, anonymous)
        .addResponder(std::move(responder))
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string& realm,
                                    const std::string& mobileOS, const std::optional<std::string>& email,
                                    double timeOut) {
    services_.pokerUser->getMyUserInfo(realm, true, mobileOS, 0, std::nullopt, email)
        .addResponder(std::move(responder))
        .setResultClassType<GetMyUserInfoContract>()
        .setResultProcessor(std::make_shared<GetMyUserInfoResultProcessor>())
        .timeOut(timeOut)
        .execute();
}

// Sent without a responder or a time limit, so the caller learns nothing of the outcome;
// joinSocialGroup() works the same way.
void UserInfoService::updateTutorialStep() {
    services_.pokerUser->updateTutorialStep(4).execute();
}

void UserInfoService::getUserAvatar(std::shared_ptr<server::IResponder> responder,
                                    const std::string& globalUserId, double timeOut) {
    services_.pokerUser->getUserAvatar(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UserAvatarContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUserProfile(std::shared_ptr<server::IResponder> responder,
                                     const std::string& globalUserId, double timeOut) {
    services_.pokerUser->getUserProfile(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UserProfileContractWrapper>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::getUserStatistics(std::shared_ptr<server::IResponder> responder, double timeOut) {
    services_.pokerUser->getUserStatistics()
        .addResponder(std::move(responder))
        .setResultClassType<UserStatisticsContract>()
        .timeOut(timeOut)
        .execute();
}

// The processor shares ownership of the registry, so the registry lasts as long as the processor
// does, even if this service goes first.
void UserInfoService::getUsersAvatarList(std::shared_ptr<server::IResponder> responder,
                                         const std::string& joinedIds, double timeOut) {
    services_.pokerUser->getUsersAvatarList(joinedIds)
        .addResponder(std::move(responder))
        .setResultClassType<UsersAvatarListContract>()
        .setResultProcessor(
            std::make_shared<GetUsersAvatarListResultProcessor>(services_.users, services_.log))
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::unlockUserSocial(std::shared_ptr<server::IResponder> responder,
                                       const std::string& globalUserId, double timeOut) {
    services_.pokerUser->unlockUserSocial(globalUserId)
        .addResponder(std::move(responder))
        .setResultClassType<UnlockSocialContract>()
        .timeOut(timeOut)
        .execute();
}

// Asks the auth provider, with the same request that UserOnlineStatusService repeats on its timer.
void UserInfoService::getUsersOnlineList(std::shared_ptr<server::IResponder> responder,
                                         const std::string& joinedIds, double timeOut) {
    services_.auth->getUsersOnlineList(joinedIds)
        .addResponder(std::move(responder))
        .setResultClassType<UsersListOnlineWrapperContract>()
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::updateSocialProfile(std::shared_ptr<server::IResponder> responder,
                                          const nlohmann::json& socialProfile, double timeOut) {
    services_.pokerUser->updateSocialProfile(socialProfile)
        .addResponder(std::move(responder))
        .timeOut(timeOut)
        .execute();
}

void UserInfoService::joinSocialGroup() {
    services_.pokerUser->joinSocialGroup().execute();
}

}  // namespace qx
