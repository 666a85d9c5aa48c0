#pragma once

#include <memory>
#include <string>

#include "social/accounts/IAccountManager.h"
#include "social/realms/SocialBase.h"

namespace qx::social {

// A realm whose identity is the device's own (the guest, the local test realm):
// every answer comes inside the call, no network is asked.
class DeviceRealmSocial : public SocialBase {
public:
    static constexpr const char* INVALID_GET_USER_PROFILE = "Invalid get user profile";

    explicit DeviceRealmSocial(inject::Injector& injector);

    void auth(ISocialAuthListener& listener) override;
    void authFromStoredData(const AuthSocialData& record, ISocialAuthFromStoredListener& listener) override;
    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;

    // The base test, a valid user id, and that id equal to the device's id now.
    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

protected:
    IAccountManager& accountManager() const { return *accountManager_; }
    // The record of a new sign-in; its user id is the device's id.
    virtual AuthSocialData makeRecord() = 0;
    // The profile before the nickname rule; throws when it cannot be read.
    virtual UserSocialModel makeProfile() = 0;
    virtual const char* authErrorText() const = 0;
    virtual const char* storedErrorText() const = 0;

private:
    std::shared_ptr<IAccountManager> accountManager_;
};

}  // namespace qx::social
