#pragma once

#include <memory>
#include <string>

#include "social/realms/NamedRealm.h"
#include "social/realms/NetworkSocial.h"

namespace qx::social {

// The VK realm over its manager (the web dialog on the desktop).
class SocialVKMobile final : public NamedRealm<SocialVKMobile, NetworkSocial> {
public:
    static constexpr const char* REALM = "VK_MOBILE";
    static constexpr const char* SOCIAL_NET_TYPE = "VK";
    static constexpr const char* GROUP_ID = "98174723";
    static constexpr const char* PROFILE_FIELDS =
        "id,first_name,last_name,photo_50,photo_200_orig,sex,domain,bdate";

    SocialVKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager);

    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;

    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

    // VK's profile record by the mapping of the realm; throws when it cannot be read.
    UserSocialModel profileFrom(const nlohmann::json& response) const;
};

}  // namespace qx::social
