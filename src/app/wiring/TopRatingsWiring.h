#pragma once

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// The top ratings popup: mediated whenever it reaches the stage, with the popups and
// the market page that its rows open. It opens, with no data, through the popup
// manager: showPopup(PopupClass::of<PopupTopView>()).
void mapTopRatingsWiring(inject::Injector& injector, inject::MediatorMap& mediators);

}  // namespace qx::app
