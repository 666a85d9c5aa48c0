#pragma once

#include <memory>

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::profile {

struct ProfileServices;

// The services the profile screens read, from what the run maps; the avatars'
// environment is left to the caller.
ProfileServices profileServicesOf(inject::Injector& injector);

// Maps the services and the mediators of the profile popup, its pages and popups.
void mapProfileViews(inject::Injector& injector, inject::MediatorMap& mediators,
                     std::shared_ptr<ProfileServices> services);

}  // namespace qx::profile
