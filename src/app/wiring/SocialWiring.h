#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The social sign-in of the run: the realms' model, the store of the sign-in record,
// the social service and its adapters' factory with what the web dialogs take (the
// stage's orientation flag), the service as the session and the user data see it,
// the panel's mediator, the commands of a realm's choice and of the logout, and the
// logout's steps above the sign-in. The profile requests the sign-in sends go to the
// user data's service, which the server's wiring maps. The device's identity is the platform's: the
// development properties on the desktop, the device extension on Android, the device's
// identifier facility on iOS.
// Called once by the service configuration.
void mapSocialWiring(inject::Injector& injector);

}  // namespace qx::app
