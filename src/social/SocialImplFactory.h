#pragma once

#include <memory>
#include <string>

#include "social/ISocial.h"

namespace qx::inject {
class Injector;
}

namespace qx::social {

// Makes the adapter of a realm, with its injections given.
class SocialImplFactory {
public:
    static constexpr const char* REALM_NOT_VALID = "Social realm is not valid: ";
    static constexpr const char* REALM_NOT_AVAILABLE = "Social realm is not available on this build: ";

    explicit SocialImplFactory(inject::Injector& injector) : injector_(injector) {}

    // Throws for a realm without an adapter; the message ends with the realm.
    std::unique_ptr<ISocial> getSocialInstanceByRealm(const std::string& realm);

private:
    inject::Injector& injector_;
};

}  // namespace qx::social
