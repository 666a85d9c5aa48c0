#pragma once

#include <memory>
#include <string>

#include "social/realms/NamedRealm.h"
#include "social/realms/NetworkSocial.h"

namespace qx::social {

// The Odnoklassniki realm over its manager (the web dialog, or the extension on Android).
class SocialOKMobile final : public NamedRealm<SocialOKMobile, NetworkSocial> {
public:
    static constexpr const char* REALM = "OK_MOBILE";
    static constexpr const char* SOCIAL_NET_TYPE = "OK";
    static constexpr const char* GROUP_ID = "53953271037992";
    static constexpr const char* PROFILE_FIELDS =
        "UID,FIRST_NAME,LAST_NAME,GENDER,PIC_1,PIC_3,PIC_4,BIRTHDAY";
    static constexpr const char* PROFILE_PATH = "/profile/";

    // webHost is the network's web host, the root of the profile pages.
    SocialOKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager, std::string webHost);

    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;
    server::AuthData authData() const override;

    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

    // The profile by the realm's mapping; throws when it cannot be read.
    UserSocialModel profileFrom(const nlohmann::json& user) const;
    // The first entry's status decides; anything but a list with a member status is no.
    static bool isMemberStatus(const nlohmann::json& reply);

private:
    std::string webHost_;
};

}  // namespace qx::social
