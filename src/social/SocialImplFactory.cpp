#include "social/SocialImplFactory.h"

#include "platform/inject/Injector.h"
#include "social/SocialBase.h"
#include "social/SocialGuestMobile.h"
#include "social/SocialLocal.h"
#include "social/SocialModel.h"

namespace qx::social {

std::unique_ptr<ISocial> SocialImplFactory::getSocialInstanceByRealm(const std::string& realm) {
    if (realm == SocialGuestMobile::REALM) {
        return injector_.instantiate<SocialGuestMobile>();
    }
    if (realm == SocialLocal::REALM) {
        return injector_.instantiate<SocialLocal>();
    }
    if (realm == SocialModel::VK_MOBILE || realm == SocialModel::OK_MOBILE ||
        realm == SocialModel::FB_MOBILE || realm == SocialModel::GOOGLE_PLAY) {
        throw SocialDataError(REALM_NOT_AVAILABLE + realm);
    }
    throw SocialDataError(REALM_NOT_VALID + realm);
}

}  // namespace qx::social
