/*
 * Makes the development sign-in from the device id and a configured key, and a profile whose id
 * and names are all the account's user name.
 */
#include "social/realms/SocialLocal.h"

#include "base/ApplicationProperties.h"
#include "platform/inject/Injector.h"

namespace qx::social {

SocialLocal::SocialLocal(inject::Injector& injector)
    : NamedRealm(injector), properties_(injector.getInstance<ApplicationProperties>()) {}

AuthSocialData SocialLocal::makeRecord() {
    AuthSocialData record;
    record.userId = accountManager().getDeviceId();
    record.realm = REALM;
    record.token = properties_->getProperty(LOCAL_AUTH_KEY);
    record.expiresInSeconds = -1;
    return record;
}

UserSocialModel SocialLocal::makeProfile() {
    // No sign-in record is needed here. The profile's id is this name, whereas the record's user
    // id is the device id; without a name the fields are empty strings.
    const std::string name = accountManager().getUserName().value_or("");
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = name;
    profile.nickName = name;
    profile.firstName = name;
    profile.lastName = name;
    profile.birthDate = BIRTH_DATE;
    return profile;
}

}  // namespace qx::social
