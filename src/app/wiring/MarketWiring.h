#pragma once

#include "platform/inject/Injector.h"

namespace qx::app {

// The market: the store manager of the platform, the currencies, the market and
// VIP services, their commands and the start-up's VIP configuration step; the
// neighbours the market calls (notifications, the respects purchase).
void mapMarketWiring(inject::Injector& injector);

}  // namespace qx::app
