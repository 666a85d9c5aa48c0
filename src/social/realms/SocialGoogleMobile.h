#pragma once

#include <memory>
#include <string>

#include "social/accounts/GoogleIdentityManager.h"
#include "social/realms/NamedRealm.h"
#include "social/realms/SocialBase.h"

namespace qx::social {

// The Google realm on the phones: the device's account signs in; the server gets
// the Google user id and the ID token.
class SocialGoogleMobile final : public NamedRealm<SocialGoogleMobile, SocialBase> {
public:
    static constexpr const char* REALM = "GOOGLE_PLAY";
    static constexpr const char* SOCIAL_NET_TYPE = "GOOGLE_PLAY";
    static constexpr const char* PREFIX_LINK = "https://plus.google.com/";
    static constexpr const char* INVALID_AUTH_DATA = "Invalid auth data";

    SocialGoogleMobile(inject::Injector& injector, std::unique_ptr<IGoogleManager> manager);
    ~SocialGoogleMobile() override;

    void auth(ISocialAuthListener& listener) override;
    void authFromStoredData(const AuthSocialData& record, ISocialAuthFromStoredListener& listener) override;
    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;
    void logout() override;

    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

private:
    // The signed-in record with its realm and stored time, adopted when valid.
    bool complete(AuthSocialData& record);
    UserSocialModel profileFrom(const sdk::GoogleUser& user) const;
    static std::string textOf(const std::exception_ptr& error);

    std::unique_ptr<IGoogleManager> manager_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::social
