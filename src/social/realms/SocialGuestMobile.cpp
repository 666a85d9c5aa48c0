/*
 * Builds the guest's record and profile from the account manager; makeProfile takes its user id
 * from the adopted record and throws when there is none.
 */
#include "social/realms/SocialGuestMobile.h"

namespace qx::social {

AuthSocialData SocialGuestMobile::makeRecord() {
    AuthSocialData record;
    record.userId = accountManager().getDeviceId();
    record.realm = REALM;
    record.token = "";
    record.expiresInSeconds = -1;
    return record;
}

UserSocialModel SocialGuestMobile::makeProfile() {
    if (!authSocialData()) {
        throw SocialDataError("No sign-in record");
    }
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = authSocialData()->userId;
    // Without a user name the nickname is empty.
    profile.nickName = accountManager().getUserName().value_or("");
    return profile;
}

}  // namespace qx::social
