#pragma once

#include "platform/inject/InjectFwd.h"

namespace qx::app {

// The profile feature, and the table session's entry points opening its popup.
void mapProfileWiring(inject::Injector& injector);

}  // namespace qx::app
