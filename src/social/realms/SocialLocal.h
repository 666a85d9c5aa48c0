#pragma once

#include <memory>
#include <string>

#include "social/realms/DeviceRealmSocial.h"
#include "social/realms/NamedRealm.h"

namespace qx {
class ApplicationProperties;
}

namespace qx::social {

// The desktop development sign-in: the configured identity and the shared test key.
class SocialLocal final : public NamedRealm<SocialLocal, DeviceRealmSocial> {
public:
    static constexpr const char* REALM = "LOCAL_MOBILE";
    static constexpr const char* SOCIAL_NET_TYPE = "LOCAL";
    static constexpr const char* INVALID_AUTH = "Invalid auth";
    static constexpr const char* INVALID_AUTH_DATA = "Invalid auth data";
    static constexpr const char* BIRTH_DATE = "0000-01-01T00:00:00Z";
    // The property beside "localNickName" that holds the test key.
    static constexpr const char* LOCAL_AUTH_KEY = "localAuthKey";

    explicit SocialLocal(inject::Injector& injector);

protected:
    AuthSocialData makeRecord() override;
    UserSocialModel makeProfile() override;
    const char* authErrorText() const override { return INVALID_AUTH; }
    const char* storedErrorText() const override { return INVALID_AUTH_DATA; }

private:
    std::shared_ptr<ApplicationProperties> properties_;
};

}  // namespace qx::social
