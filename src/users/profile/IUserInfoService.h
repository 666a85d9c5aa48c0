#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/IResponder.h"

namespace qx {

// The requests about users. Every failure goes to the caller's responder; the
// callers decide on retries.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;
    // socialProfile: the player's social profile record as its JSON object.
    virtual void createUser(std::shared_ptr<server::IResponder> responder, double timeOut,
                            const nlohmann::json& socialProfile, bool anonymous) = 0;
    // The reply is a GetMyUserInfoContract with isPaid completed.
    virtual void getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string& realm,
                               const std::string& mobileOS, const std::optional<std::string>& email,
                               double timeOut) = 0;
    virtual void updateTutorialStep() = 0;
    virtual void getUserAvatar(std::shared_ptr<server::IResponder> responder, const std::string& globalUserId,
                               double timeOut) = 0;
    virtual void getUserProfile(std::shared_ptr<server::IResponder> responder,
                                const std::string& globalUserId, double timeOut) = 0;
    virtual void getUserStatistics(std::shared_ptr<server::IResponder> responder, double timeOut) = 0;
    // The reply is true when the list was there and has been applied to the users.
    virtual void getUsersAvatarList(std::shared_ptr<server::IResponder> responder,
                                    const std::string& joinedIds, double timeOut) = 0;
    virtual void unlockUserSocial(std::shared_ptr<server::IResponder> responder,
                                  const std::string& globalUserId, double timeOut) = 0;
    virtual void getUsersOnlineList(std::shared_ptr<server::IResponder> responder,
                                    const std::string& joinedIds, double timeOut) = 0;
    virtual void updateSocialProfile(std::shared_ptr<server::IResponder> responder,
                                     const nlohmann::json& socialProfile, double timeOut) = 0;
    virtual void joinSocialGroup() = 0;
};

// The signed-in player's own changes and four pushes for the player.
class IUserApplicationService {
public:
    virtual ~IUserApplicationService() = default;
    virtual void changeNickName(std::shared_ptr<server::IResponder> responder, const std::string& newNickName,
                                double timeOut) = 0;
    virtual void changeAnonymity(std::shared_ptr<server::IResponder> responder, bool anonymous,
                                 double timeOut) = 0;
    virtual void subscribeOnOurSocialProfileUnlocked() = 0;
    // The next three deliver, once each, the pushes that came before they were first called.
    virtual void subscribeOnVisitBonus() = 0;
    virtual void subscribeOnMobileInstallAward() = 0;
    virtual void addOfferWallAwardListener() = 0;
};

}  // namespace qx
