#pragma once

#include "social/realms/DeviceRealmSocial.h"
#include "social/realms/NamedRealm.h"

namespace qx::social {

// The guest: the device is the identity, with an empty token that never expires.
class SocialGuestMobile final : public NamedRealm<SocialGuestMobile, DeviceRealmSocial> {
public:
    static constexpr const char* REALM = "GUEST";
    static constexpr const char* SOCIAL_NET_TYPE = "GUEST";
    static constexpr const char* INVALID_AUTH = "Invalid auth";

    using NamedRealm::NamedRealm;

protected:
    AuthSocialData makeRecord() override;
    UserSocialModel makeProfile() override;
    const char* authErrorText() const override { return INVALID_AUTH; }
    const char* storedErrorText() const override { return INVALID_AUTH; }
};

}  // namespace qx::social
