#pragma once

#include "market/MarketFeature.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// The setting that holds the application's public key of the Play store (Base64).
inline constexpr const char* STORE_PUBLIC_KEY = market::STORE_PUBLIC_KEY;

// The market (market::mapFeature) with what it reaches above it: the scene's view layer
// and the shell's rewarded-video view behind its neighbour interfaces, the start-up's VIP
// configuration step, and the lobby's offer popups over the market's popups.
void mapMarketWiring(inject::Injector& injector);

// The market screen's view services and mediators, with the other screens' mediators.
void mapMarketViewsWiring(inject::Injector& injector);

}  // namespace qx::app
