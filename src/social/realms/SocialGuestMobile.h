#pragma once

#include "social/realms/DeviceRealmSocial.h"

namespace qx::social {

// The guest: the device is the identity, with an empty token that never expires.
class SocialGuestMobile final : public DeviceRealmSocial {
public:
    static constexpr const char* REALM = "GUEST";
    static constexpr const char* SOCIAL_NET_TYPE = "GUEST";
    static constexpr const char* INVALID_AUTH = "Invalid auth";

    using DeviceRealmSocial::DeviceRealmSocial;

    std::string realm() const override { return REALM; }
    std::string socialNetType() const override { return SOCIAL_NET_TYPE; }

protected:
    AuthSocialData makeRecord() override;
    UserSocialModel makeProfile() override;
    const char* authErrorText() const override { return INVALID_AUTH; }
    const char* storedErrorText() const override { return INVALID_AUTH; }
};

}  // namespace qx::social
