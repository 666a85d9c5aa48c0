#pragma once

#include <functional>

#include "platform/inject/InjectFwd.h"

namespace qx::profile {

struct ProfileServices;

// Maps the profile popup, its pages and popups: their services (gathered when a profile
// view is first mediated), their mediators and the popups the pages open outside it.
void mapFeature(inject::Injector& injector);

// The same over the caller's mediator map, with complete adding what the caller alone
// knows (textures and avatars); maps nothing of the outside popups.
void mapFeature(inject::Injector& injector, inject::MediatorMap& mediators,
                std::function<void(inject::Injector&, ProfileServices&)> complete);

}  // namespace qx::profile
