#pragma once

#include <memory>
#include <string>

#include "social/realms/NamedRealm.h"
#include "social/realms/NetworkSocial.h"

namespace qx::social {

// The Facebook realm over its manager (the web dialog on the desktop). The user id
// comes from the profile; there is no group test.
class SocialFBMobile final : public NamedRealm<SocialFBMobile, NetworkSocial> {
public:
    static constexpr const char* REALM = "FB_MOBILE";
    static constexpr const char* SOCIAL_NET_TYPE = "FB";
    static constexpr const char* PROFILE_FIELDS =
        "id,first_name,last_name,gender,link,picture,birthday,email";

    SocialFBMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager);

    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;

    // The base test and a token that is not blank; no user id is needed.
    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

    // The Graph API's profile by the realm's mapping; throws when it cannot be read.
    UserSocialModel profileFrom(const nlohmann::json& me) const;
};

}  // namespace qx::social
