#pragma once

#include <memory>
#include <string>

#include "social/ISocial.h"

namespace qx::inject {
class Injector;
}

namespace qx::social {

// Makes the adapter of a realm, with its injections given. The social service takes
// a mapped factory when there is one (a new one per adapter), else makes this one.
class SocialImplFactory {
public:
    static constexpr const char* REALM_NOT_VALID = "Social realm is not valid: ";
    static constexpr const char* REALM_NOT_AVAILABLE = "Social realm is not available on this build: ";

    explicit SocialImplFactory(inject::Injector& injector) : injector_(injector) {}
    virtual ~SocialImplFactory() = default;

    // Throws for a realm without an adapter; the message ends with the realm.
    virtual std::unique_ptr<ISocial> getSocialInstanceByRealm(const std::string& realm);

protected:
    inject::Injector& injector() const { return injector_; }

private:
    // The desktop's VK: the web dialog; its hosts may be set by "vk.oauthHost" and "vk.apiHost".
    std::unique_ptr<ISocial> makeVK();

    inject::Injector& injector_;
};

}  // namespace qx::social
