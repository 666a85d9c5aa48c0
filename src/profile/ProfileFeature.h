#pragma once

#include <functional>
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
// The services are gathered when a profile view is first mediated (complete adds what
// the run alone knows), so mapping needs none of them yet.
void mapProfileViews(inject::Injector& injector, inject::MediatorMap& mediators,
                     std::function<void(inject::Injector&, ProfileServices&)> complete);

}  // namespace qx::profile
