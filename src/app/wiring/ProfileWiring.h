#pragma once

#include "platform/inject/Injector.h"

namespace qx::inject {
class MediatorMap;
}

namespace qx::app {

// The profile popup with its pages and the friend popups, mediated whenever they
// reach the stage; the seats' and the table session's profile openers open it.
void mapProfileWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
